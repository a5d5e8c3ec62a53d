/*
 * Takes one gate through question after question: opening one solves the gate and derives the
 * facts, the setters fill in answers, and check() marks them and feeds the round. The phase guards
 * this order, so answers cannot change after marking until another question is opened.
 */
#include "circuit/practicesession.h"

#include <algorithm>

PracticeSession::PracticeSession(const GateDefinition& gate)
    : gate_(gate), outputChoices_(::outputChoices(gate)) {
  // This must come before open(), which only clears existing entries; the size also serves as
  // transistors(). The gate is held by reference and must outlive the session.
  answers_.conducts.assign(static_cast<std::size_t>(gate.transistors()), std::nullopt);
  open(false, false);
}

void PracticeSession::open(bool a, bool b) {
  a_ = a;
  b_ = b;
  phase_ = Phase::Answering;
  std::fill(answers_.conducts.begin(), answers_.conducts.end(), std::nullopt);
  answers_.currentFlows.reset();
  answers_.output.reset();
  marks_ = {};
  solution_ = solveGate(gate_, a, b);
  facts_ = practiceFacts(gate_, solution_);
}

void PracticeSession::ask(bool a, bool b) {
  // Restarting here, not in check(), keeps a finished round's tally readable until the next
  // question.
  if (round_.complete()) round_.restart();
  open(a, b);
}

void PracticeSession::askAnswered(bool a, bool b) {
  // open() instead of ask() leaves even a complete round alone.
  open(a, b);
  for (std::size_t k = 0; k < facts_.conducts.size(); ++k) answers_.conducts[k] = facts_.conducts[k];
  answers_.currentFlows = facts_.currentFlows;
  answers_.output = facts_.output;
  marks_ = checkAnswers(facts_, answers_);
  phase_ = Phase::Checked;
}

bool PracticeSession::setConducts(int transistor, std::optional<bool> conducts) {
  if (phase_ != Phase::Answering || transistor < 0 || transistor >= transistors()) return false;
  answers_.conducts[static_cast<std::size_t>(transistor)] = conducts;
  return true;
}

bool PracticeSession::setCurrentFlows(std::optional<bool> flows) {
  if (phase_ != Phase::Answering) return false;
  answers_.currentFlows = flows;
  return true;
}

bool PracticeSession::setOutput(std::optional<OutputLevel> level) {
  if (phase_ != Phase::Answering) return false;
  if (level.has_value() &&
      std::find(outputChoices_.begin(), outputChoices_.end(), *level) == outputChoices_.end())
    return false;
  answers_.output = level;
  return true;
}

bool PracticeSession::cycleConducts(int transistor) {
  // The range is tested here too because the answer is read before setConducts() can refuse.
  if (transistor < 0 || transistor >= transistors()) return false;
  const auto& a = answers_.conducts[static_cast<std::size_t>(transistor)];
  return setConducts(transistor, !a.has_value() ? true : !*a);
}

bool PracticeSession::cycleCurrent() {
  return setCurrentFlows(!answers_.currentFlows.has_value() ? true : !*answers_.currentFlows);
}

bool PracticeSession::cycleOutput() {
  std::size_t next = 0;
  if (answers_.output.has_value()) {
    const auto at = std::find(outputChoices_.begin(), outputChoices_.end(), *answers_.output);
    // With three choices, the last one gives (2 + 1) % 3 = 0, back to the first.
    next = (static_cast<std::size_t>(at - outputChoices_.begin()) + 1) % outputChoices_.size();
  }
  return setOutput(outputChoices_[next]);
}

bool PracticeSession::check() {
  if (phase_ != Phase::Answering) return false;
  marks_ = checkAnswers(facts_, answers_);
  round_.record(a_, b_, marks_);
  phase_ = Phase::Checked;
  return true;
}

Mark PracticeSession::markOf(int question) const {
  if (phase_ != Phase::Checked) return Mark::Open;
  const int n = static_cast<int>(marks_.conducts.size());
  // With four transistors, 0 to 3 are theirs, 4 is the current and 5 the output.
  if (question < n) return marks_.conducts.at(static_cast<std::size_t>(question));
  return question == n ? marks_.currentFlows : marks_.output;
}
