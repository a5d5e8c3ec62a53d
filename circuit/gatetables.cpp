#include "circuit/gatetables.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Three decimals with a point, never "-0.000".
std::string threeDecimals(double value) {
  if (std::abs(value) < 0.0005) value = 0.0;
  char buffer[32];
#if defined(__cpp_lib_to_chars)
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3).ptr;
  return std::string(buffer, end);
#else
  // The web build's C++ library (emscripten's libc++ of LLVM 14) has no
  // to_chars for floating point; its C library knows only the "C"
  // locale, whose decimal point is a point.
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  return std::string(buffer);
#endif
}

std::string inputs(bool a, bool b) { return std::string{a ? '1' : '0', ',', b ? '1' : '0'}; }

// What a value reads where the model did not settle: no number passes
// for one it did not reach.
const std::string kUnsettled = "unsettled";

}  // namespace

std::string truthTableCsv(const GateDefinition& gate, int steps) {
  std::string csv = "A,B,Out\n";
  for (const bool a : {false, true})
    for (const bool b : {false, true}) {
      const GateSolution s = solveGate(gate, a, b, steps);
      csv += inputs(a, b) + ',' + (!s.settled ? kUnsettled : s.outputHigh ? "1" : "0") + '\n';
    }
  return csv;
}

std::string voltagesCsv(const GateDefinition& gate, int steps) {
  std::string csv = "A,B,Out (V)";
  for (std::size_t n = kFirstInternalNode; n < gate.nodes.size(); ++n)
    csv += ',' + std::string(gate.nodes[n]) + " (V)";
  csv += ",Current (mA),Power (mW)\n";
  for (const bool a : {false, true})
    for (const bool b : {false, true}) {
      const GateSolution s = solveGate(gate, a, b, steps);
      csv += inputs(a, b);
      if (!s.settled) {
        for (std::size_t n = kNodeOut; n < gate.nodes.size() + 2; ++n) csv += ',' + kUnsettled;
        csv += '\n';
        continue;
      }
      for (std::size_t n = kNodeOut; n < s.nodes.size(); ++n) {
        csv += ',';
        csv += s.nodes[n].drive == NodeDrive::Floating ? std::string("floating")
                                                       : threeDecimals(s.nodes[n].volts);
      }
      csv += ',' + threeDecimals(s.supplyAmps * 1000) + ',' + threeDecimals(s.supplyWatts * 1000) + '\n';
    }
  return csv;
}
