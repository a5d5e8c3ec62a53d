/*
 * Reduces a solved gate state to true answers, compares a student's answers with them and tallies
 * the result. The facts set how many transistor marks there are, and those marks set how much a
 * check adds to the round.
 */
#include "circuit/practicemarks.h"

#include <algorithm>
#include <cmath>

std::vector<OutputLevel> outputChoices(const GateDefinition&) {
  return {OutputLevel::High, OutputLevel::LowZero, OutputLevel::LowAbove};
}

PracticeFacts practiceFacts(const GateDefinition&, const GateSolution& solution) {
  PracticeFacts facts;
  for (const MosfetState& m : solution.mosfets) facts.conducts.push_back(m.conducts);
  facts.currentFlows = std::abs(solution.supplyAmps) > kNoCurrentAmps;
  if (solution.outputHigh) {
    facts.output = OutputLevel::High;
  } else {
    const NodeState& out = solution.nodes.at(kNodeOut);
    // A floating output also lands on LowZero, since the solver reports it as 0 V and not high.
    // With 100 Ohm below 10 kOhm at 5 V, Out is near 50 mV: LowAbove.
    facts.output = std::abs(out.volts) < kZeroVolts ? OutputLevel::LowZero : OutputLevel::LowAbove;
  }
  return facts;
}

namespace {

template <class T>
Mark markOf(const std::optional<T>& answer, const T& truth) {
  if (!answer.has_value()) return Mark::Open;
  return *answer == truth ? Mark::Right : Mark::Wrong;
}

}  // namespace

int PracticeMarks::right() const {
  const int transistors = static_cast<int>(std::count(conducts.begin(), conducts.end(), Mark::Right));
  return transistors + int(currentFlows == Mark::Right) + int(output == Mark::Right);
}

PracticeMarks checkAnswers(const PracticeFacts& facts, const PracticeAnswers& answers) {
  PracticeMarks marks;
  for (std::size_t k = 0; k < facts.conducts.size(); ++k) {
    // A missing answer counts as open; surplus answers are ignored.
    const std::optional<bool> answer = k < answers.conducts.size() ? answers.conducts[k] : std::nullopt;
    marks.conducts.push_back(markOf(answer, static_cast<bool>(facts.conducts[k])));
  }
  marks.currentFlows = markOf(answers.currentFlows, facts.currentFlows);
  marks.output = markOf(answers.output, facts.output);
  return marks;
}

void PracticeRound::record(bool a, bool b, const PracticeMarks& marks) {
  right_ += marks.right();
  asked_ += marks.questions();
  // A state once done stays done, even if a later check of it goes wrong.
  if (marks.allRight()) done_[index(a, b)] = true;
}

int PracticeRound::statesDone() const {
  return static_cast<int>(std::count(done_.begin(), done_.end(), true));
}
