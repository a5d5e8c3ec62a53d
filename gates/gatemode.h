// What a gate window shows beside its designed controls, and the parts
// that show it. The window owns its mode and tells its parts what to show;
// the parts are made by the libraries above (the why view, practice) and
// attached to every gate window as it is made.
#pragma once

#include <QString>

#include <cstdint>

class QAction;
class QWidget;
class TGateForm;

// One mode a window: as designed; with the why view; practice, its
// questions open (the results hidden) or checked (the truth shown with the
// why view); a page of a printed worksheet or of its answers.
enum class GateMode : std::uint8_t { Plain, Why, PracticeAsking, PracticeChecked, Paper };

// In the mode Paper: a worksheet (left blank) or its answers (filled in).
enum class PaperSheet : std::uint8_t { Worksheet, Answers };

// Where the why view puts its explanation: under the truth table, or, in
// practice, where the truth table's column meets the room the view adds
// (in place of its legend, since the questions stand under the table).
enum class WhyPanelPlace : std::uint8_t { UnderTruthTable, BesideTruthTable };

// The why view as its window drives it.
class TWhyPart {
public:
  virtual ~TWhyPart() = default;
  // Shown: the window grows to the view's size. Off, it is as designed.
  virtual void setShown(bool on) = 0;
  // Revealed: the levels, the current, the explanation and its key; not
  // revealed, the window keeps the view's size but shows none of them.
  virtual void setRevealed(bool on) = 0;
  // In practice, questionsBottom is the lowest client row the questions,
  // marks and results take beside the schematic: the room under them is
  // free for the explanation.
  virtual void setPanelPlace(WhyPanelPlace place, int questionsBottom) = 0;
  // After every change of the window's circuit.
  virtual void circuitChanged() = 0;
};

// Practice as its window drives it.
class TPracticePart {
public:
  virtual ~TPracticePart() = default;
  // Shows the questions as the mode asks (asking, checked or on paper);
  // in any other mode none of them.
  virtual void showMode(GateMode mode, PaperSheet sheet) = 0;
  // The lowest client row its questions, marks and results take while
  // shown; 0 while none is shown.
  virtual int questionsBottom() const = 0;
  // After every change of the window's circuit while practising: the
  // next question.
  virtual void circuitChanged() = 0;
};

// The parts every gate window gets when it is made, from the libraries
// that make them, attached once before the windows are made. Each part
// binds the designed controls it names as it is made and builds its
// widgets only when first shown. With a part comes its program-wide
// choice: a checkable item of the selector's Gate menu.
struct TWhyAttachment {
  TWhyPart* (*make)(TGateForm& window);
  QString (*choiceText)();  // the menu item's caption
  QString (*aboutText)();   // what the About box says of the view
};
struct TPracticeAttachment {
  TPracticePart* (*make)(TGateForm& window);
  QString (*choiceText)();
};
void attachWhyParts(const TWhyAttachment& why);
void attachPracticeParts(const TPracticeAttachment& practice);
const TWhyAttachment* whyAttachment();
const TPracticeAttachment* practiceAttachment();

// The lab, a window of its own that shows a gate between 0 and 5 V: opened
// for a gate window by its key L and by the selector's Gate menu, where
// the lab is attached.
struct TLabAttachment {
  void (*open)(TGateForm& window);
  QString (*itemText)();   // the selector's menu item's caption
  QString (*aboutText)();  // what the About box says of the lab
};
void attachLabWindow(const TLabAttachment& lab);
const TLabAttachment* labAttachment();

// The program-wide choices, each one checkable action that holds its
// state, used by the selector's menu and by every gate window's key (V,
// P); made with the selector where their part is attached, none before.
QAction* whyChoice();
QAction* practiceChoice();
// Made by the selector as it is made: its own children.
void makeChoices(QWidget& selector);
