// Practice in a gate window: the student sets the switches as usual, but
// the results stay hidden (each transistor's state reads "?", the output
// lamp shows neither light nor hatching, the truth table is put away)
// until they have answered which transistors conduct, whether current
// flows from +5V to 0V and what the output does, and asked for a check.
// The check shows the true state and marks each answer; a tally of the
// round stays in the window while the program runs and is stored nowhere.
// The practice controls are made the first time practice is shown; the
// window's mode says when.
#pragma once

#include "circuit/practicesession.h"
#include "gates/gatemode.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <vector>

class QButtonGroup;
class QLabel;
class QPushButton;
class QWidget;
class TGateForm;
class TAnswerButton;
class TUnknownLamp;

// Attaches practice to every gate window made from now on, with its
// choice (Gate > Practice).
void attachPractice();

class TGatePractice : public QObject, public TPracticePart {
  Q_OBJECT
public:
  explicit TGatePractice(TGateForm& window);

  // How the practice controls are drawn: on screen, or for a printed
  // worksheet (boxes to write in, no tally, no button) or its answers.
  enum class TPaper { Screen, Worksheet, Answers };

  // The practice of a window, where it is attached.
  static TGatePractice* of(const TGateForm& window);

  // Where the question panel stands: beside the schematic's frame, in
  // the column of the truth table, which practice puts away.
  static QRect panelRect(const TGateForm& window);

  void showMode(GateMode mode, PaperSheet sheet) override;
  int questionsBottom() const override;
  void circuitChanged() override;

  // Whether the window practises now; whether its controls were made.
  bool active() const;
  bool built() const { return panel_ != nullptr; }
  PracticeSession::Phase phase() const { return session_.phase(); }

  // The student's answers, as the controls hold them.
  const PracticeAnswers& answers() const { return session_.answers(); }
  void setConducts(int transistor, std::optional<bool> conducts);
  void setCurrentFlows(std::optional<bool> flows);
  void setOutput(std::optional<OutputLevel> level);
  // One more press of the key of that answer: open, then the first
  // choice, then the next one round.
  void cycleConducts(int transistor);
  void cycleCurrent();
  void cycleOutput();
  // Checks the answers: marks them, adds them to the round, and has the
  // window show the truth. Does nothing once checked, until the next
  // question.
  void checkModel();

  const PracticeRound& round() const { return session_.round(); }
  const PracticeFacts& facts() const { return session_.facts(); }
  const PracticeMarks& marks() const { return session_.marks(); }
  // The texts the window shows, for the tests: the mark beside an answer
  // (transistor 0 .. n-1, then current, then output), the tally line.
  QString markText(int question) const;
  QString tallyText() const;
  QString roundText() const;

private:
  void build();
  void showAnswers();
  QString answerText(int question) const;
  QString spokenAnswerText(int question) const;
  QString questionName(int question) const;

  TGateForm& window_;
  PracticeSession session_;
  TPaper paper_ = TPaper::Screen;
  bool syncing_ = false;  // while ShowAnswers sets the choices

  // Over the schematic.
  std::vector<TAnswerButton*> answerButtons_;
  TUnknownLamp* lamp_ = nullptr;
  // The panel beside it.
  QWidget* panel_ = nullptr;
  std::vector<QLabel*> answerTexts_;  // the answer of each transistor, in the panel
  std::vector<QLabel*> markLabels_;
  QButtonGroup* current_ = nullptr;
  QButtonGroup* output_ = nullptr;
  QPushButton* check_ = nullptr;
  QLabel* result_ = nullptr;
  QLabel* tally_ = nullptr;
  QLabel* states_ = nullptr;
  QLabel* complete_ = nullptr;
  std::vector<QObject*> shortcuts_;
};
