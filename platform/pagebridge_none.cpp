// A desktop build has no page around it.
#include "platform/pagebridge.h"

void handAccessibleTreeToPage(const QByteArray&) {}

void listenForPressesFromPage(bool (*)(unsigned)) {}
