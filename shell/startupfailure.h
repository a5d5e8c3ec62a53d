// What the user is told when the program cannot show a window: while the
// toolkit starts, its messages are held back; if no window can be shown
// (no display, no screen, a missing platform plugin), the user gets one
// line that names the platform and the reason the toolkit gave, and the
// program ends with status 1 instead of an abort.
#pragma once

class QString;

// Holds the toolkit's messages from now on; argv gives the platform the
// user asked for ("-platform NAME" wins over QT_QPA_PLATFORM, as in Qt).
void HoldStartupMessages(int argc, char** argv);

// The toolkit has started with a screen: its held messages go out as they
// would have, and messages are no longer held.
void ReleaseStartupMessages();

// Prints the one line and ends the program with status 1; fatal is the
// toolkit's last word, if it gave one.
[[noreturn]] void FailToStart(const QString& fatal);
