// Practice in a gate window: the student sets the switches as usual, but
// the results stay hidden (each transistor's state reads "?", the output
// lamp shows neither light nor hatching, the truth table is put away)
// until they have answered which transistors conduct, whether current
// flows from +5V to 0V and what the output does, and asked for a check.
// The check shows the true state and marks each answer; a tally of the
// round stays in the window while the program runs and is stored nowhere.
// The practice controls are made the first time practice is turned on.
#pragma once

#include "circuit/practicemarks.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <vector>

class QAbstractButton;
class QAction;
class QButtonGroup;
class QLabel;
class QPushButton;
class QWidget;
class TForm;
class TGateForm;
class TAnswerButton;
class TUnknownLamp;

// Whether practice is on, for every gate window alike; it stays as chosen
// while the program runs.
bool PracticeOn();
void SetPracticeOn(bool on);
// The selector's Gate menu item (checkable) and the key P that turn it
// on and off; called once by the selector.
void AddPracticeMenuItem(TForm& selector);

class TGatePractice : public QObject {
  Q_OBJECT
public:
  // What the window shows: questions open, or the check's result.
  enum class TPhase { Answering, Checked };
  // How the practice controls are drawn: on screen, or for a printed
  // worksheet (boxes to write in, no tally, no button) or its answers.
  enum class TPaper { Screen, Worksheet, Answers };

  // The practice of that window, made on first use; Find gives none
  // where it was never made.
  static TGatePractice* Of(TGateForm& window);
  static TGatePractice* Find(const TGateForm& window);

  // Where the question panel stands: beside the schematic's frame, in
  // the column of the truth table, which practice puts away.
  static QRect PanelRect(const TGateForm& window);

  void SetActive(bool on);
  bool Active() const { return active_; }
  TPhase Phase() const { return phase_; }

  // The student's answers, as the controls hold them.
  const PracticeAnswers& Answers() const { return answers_; }
  void SetConducts(int transistor, std::optional<bool> conducts);
  void SetCurrentFlows(std::optional<bool> flows);
  void SetOutput(std::optional<OutputLevel> level);
  // One more press of the key of that answer: open, then the first
  // choice, then the next one round.
  void CycleConducts(int transistor);
  void CycleCurrent();
  void CycleOutput();
  // Checks the answers: marks them, adds them to the round, shows the
  // truth. Does nothing once checked, until the next question.
  void Check();

  const PracticeRound& Round() const { return round_; }
  const PracticeFacts& Facts() const { return facts_; }
  const PracticeMarks& Marks() const { return marks_; }
  // The texts the window shows, for the tests: the mark beside an answer
  // (transistor 0 .. n-1, then current, then output), the tally line.
  QString MarkText(int question) const;
  QString TallyText() const;
  QString RoundText() const;

  // For the worksheets: the controls drawn for paper; with Answers, the
  // true answers filled in and shown.
  void SetPaper(TPaper paper);

protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  explicit TGatePractice(TGateForm& window);
  void Build();
  void NewQuestion();
  void ShowPhase();
  void ShowAnswers();
  void ShowView();
  int Questions() const { return static_cast<int>(answers_.conducts.size()) + 2; }
  QString AnswerText(int question) const;
  QString SpokenAnswerText(int question) const;
  QString QuestionName(int question) const;

  TGateForm& window_;
  const GateDefinition* gate_ = nullptr;
  bool active_ = false;
  TPhase phase_ = TPhase::Answering;
  TPaper paper_ = TPaper::Screen;
  bool syncing_ = false;  // while ShowAnswers sets the choices
  bool viewWatched_ = false;
  bool applyingView_ = false;
  bool viewQueued_ = false;
  QRect viewPanelPlace_;            // where the view puts its explanation
  std::vector<QString> trueNames_;  // of the output lamp and the status labels, while hidden

  PracticeAnswers answers_;
  GateSolution solution_;
  PracticeFacts facts_;
  PracticeMarks marks_;
  PracticeRound round_;
  std::vector<OutputLevel> outputChoices_;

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
