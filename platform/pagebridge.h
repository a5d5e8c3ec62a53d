// The way to the page around the program (Qt for WebAssembly); a build
// for a desktop has none, and these do nothing there.
#pragma once

#include <QByteArray>

// Hands the page the program's accessibility tree (JSON, pageaccessibility.h).
void handAccessibleTreeToPage(const QByteArray& json);

// From now on the page's presses on a node's element (by its id) go to
// `press`.
void listenForPressesFromPage(bool (*press)(unsigned id));
