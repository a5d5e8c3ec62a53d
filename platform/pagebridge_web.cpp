// The page around the program: window.quorvelAccessibleTree(json), which
// start.js defines, receives the tree; Module.quorvelPress(id) is how the
// page works a control.
#include "platform/pagebridge.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

bool (*pressHandler)(unsigned) = nullptr;

bool pressFromPage(unsigned id) { return pressHandler != nullptr && pressHandler(id); }

}  // namespace

void handAccessibleTreeToPage(const QByteArray& json) {
  const emscripten::val receiver = emscripten::val::global("quorvelAccessibleTree");
  if (receiver.typeOf().as<std::string>() == "function") receiver(json.toStdString());
}

void listenForPressesFromPage(bool (*press)(unsigned)) { pressHandler = press; }

EMSCRIPTEN_BINDINGS(quorvel_page) { emscripten::function("quorvelPress", &pressFromPage); }
