// What the user is told when the program cannot show a window: while the
// toolkit starts, its messages are held back; if no window can be shown
// (no display, no screen, a missing platform plugin), the user gets one
// line that names the platform and the reason the toolkit gave, and the
// program ends with status 1 instead of an abort.
#pragma once

class QString;

// A text of the program in the user's language, from the program's own
// translation: the line may be written before the toolkit has its
// translations (TApplication::Translate).
using TStartupTranslate = QString (*)(const char* context, const char* source, const char* disambiguation);

// Holds the toolkit's messages from now on; argv gives the platform the
// user asked for ("-platform NAME" wins over QT_QPA_PLATFORM, as in Qt),
// translate the words of the line FailToStart writes.
void holdStartupMessages(int argc, char** argv, TStartupTranslate translate);

// The toolkit has started with a screen: its held messages go out as they
// would have, and messages are no longer held.
void releaseStartupMessages();

// Prints the one line and ends the program with status 1; fatal is the
// toolkit's last word, if it gave one.
[[noreturn]] void FailToStart(const QString& fatal);
