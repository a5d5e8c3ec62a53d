// Practice: the questions a gate's state asks of a student, the answers
// they give, and which of them are right. The truth comes from the
// solver's state of the gate; nothing here stores a score or depends on a
// GUI library.
#pragma once

#include "circuit/solver.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What the output does. A CMOS gate's low is 0 V exactly; a gate with a
// pull-up resistor pulls its output low through conducting transistors,
// which leaves it a little above 0 V. Every gate asks which: that contrast
// is the lesson, and fewer choices for CMOS would give its answer away.
// Low alone is no answer of the question; it stays for what a sheet or a
// test may name.
enum class OutputLevel : std::uint8_t { High, Low, LowZero, LowAbove };

// The true answers for one state of one gate.
struct PracticeFacts {
  std::vector<bool> conducts;  // by transistor, as GateDefinition::mosfets
  bool currentFlows = false;   // from +5V to 0V
  OutputLevel output = OutputLevel::High;
};

// Below this the supply's current counts as none (the solver gives 0 for
// a broken path; a real path at 5 V through 10 kOhm gives about 0.5 mA).
inline constexpr double kNoCurrentAmps = 1e-9;
// An output closer to 0 V than this is 0 V exactly.
inline constexpr double kZeroVolts = 1e-6;

// The choices for the output, in the order they are offered: the same
// three for every gate.
std::vector<OutputLevel> outputChoices(const GateDefinition& gate);
PracticeFacts practiceFacts(const GateDefinition& gate, const GateSolution& solution);

// A student's answers; an empty optional is a question left open.
struct PracticeAnswers {
  std::vector<std::optional<bool>> conducts;  // by transistor
  std::optional<bool> currentFlows;
  std::optional<OutputLevel> output;
};

enum class Mark : std::uint8_t { Right, Wrong, Open };

// The marks of one check, each beside its answer.
struct PracticeMarks {
  std::vector<Mark> conducts;
  Mark currentFlows = Mark::Open;
  Mark output = Mark::Open;

  int questions() const { return static_cast<int>(conducts.size()) + 2; }
  int right() const;
  bool allRight() const { return right() == questions(); }
};

// An open question is marked open and counts as not right.
PracticeMarks checkAnswers(const PracticeFacts& facts, const PracticeAnswers& answers);

// One round of practice on a gate: every check adds its marks to the
// tally; the round is complete once each of the four input states has been
// answered right, every question of it, at least once.
class PracticeRound {
public:
  void record(bool a, bool b, const PracticeMarks& marks);
  int right() const { return right_; }
  int asked() const { return asked_; }
  bool stateDone(bool a, bool b) const { return done_[index(a, b)]; }
  int statesDone() const;
  bool complete() const { return statesDone() == static_cast<int>(done_.size()); }
  // A new round, after a complete one: the tally starts afresh.
  void restart() { *this = PracticeRound(); }

private:
  static int index(bool a, bool b) { return (a ? 2 : 0) + (b ? 1 : 0); }
  int right_ = 0;
  int asked_ = 0;
  std::array<bool, 4> done_{};
};
