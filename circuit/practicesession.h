// One gate's practice, question by question: the student's answers for
// the state the switches are in, the check that marks them, and the tally
// of the round. What the window shows of it is the window's; this holds
// no text and needs no GUI library.
#pragma once

#include "circuit/practicemarks.h"

#include <optional>
#include <vector>

class PracticeSession {
public:
  // A question open to answers, or checked.
  enum class Phase : std::uint8_t { Answering, Checked };

  explicit PracticeSession(const GateDefinition& gate);

  // The next question, of the state with switch A closed (a) and B (b):
  // every answer open. After a complete round the tally starts afresh.
  void ask(bool a, bool b);
  // The same question with the true answers given and checked, as on the
  // answers to a worksheet; the round is left as it was.
  void askAnswered(bool a, bool b);

  // Each answer, while the question is open (false, and nothing changed,
  // once it is checked or for a transistor the gate has not).
  bool setConducts(int transistor, std::optional<bool> conducts);
  bool setCurrentFlows(std::optional<bool> flows);
  bool setOutput(std::optional<OutputLevel> level);
  // One more press of the key of that answer: from open to the first
  // choice, then to the next one round.
  bool cycleConducts(int transistor);
  bool cycleCurrent();
  bool cycleOutput();
  // Marks the answers and adds them to the round; false, and nothing
  // changed, once checked.
  bool check();

  Phase phase() const { return phase_; }
  int transistors() const { return static_cast<int>(answers_.conducts.size()); }
  // The questions: one a transistor, then the current, then the output.
  int questions() const { return transistors() + 2; }
  const PracticeAnswers& answers() const { return answers_; }
  const PracticeFacts& facts() const { return facts_; }
  const PracticeMarks& marks() const { return marks_; }
  const PracticeRound& round() const { return round_; }
  const GateSolution& solution() const { return solution_; }
  const std::vector<OutputLevel>& outputChoices() const { return outputChoices_; }
  // The mark of a question in the order above; open until checked.
  Mark markOf(int question) const;

private:
  void open(bool a, bool b);

  const GateDefinition& gate_;
  std::vector<OutputLevel> outputChoices_;
  Phase phase_ = Phase::Answering;
  bool a_ = false;
  bool b_ = false;
  PracticeAnswers answers_;
  GateSolution solution_;
  PracticeFacts facts_;
  PracticeMarks marks_;
  PracticeRound round_;
};
