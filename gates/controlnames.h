// The designed controls of the gate windows that code names, by their
// names in the layouts. Each is bound once, to a pointer, when its window
// is made; one that is missing stops the program with a line naming the
// window and the control.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace gatecontrol {

inline constexpr char Title[] = "stTitle";
inline constexpr char TruthTable[] = "sgTruthTable";
inline constexpr char TruthHeading[] = "StaticText1";
inline constexpr char MosfetText[] = "edMosfet";
inline constexpr char Switch1H[] = "shSwitch1H";
inline constexpr char Switch1V[] = "shSwitch1V";
inline constexpr char Switch1Area[] = "imSwitch1";
inline constexpr char Switch2H[] = "shSwitch2H";
inline constexpr char Switch2V[] = "shSwitch2V";
inline constexpr char Switch2Area[] = "imSwitch2";
inline constexpr char LampA[] = "shLed1";
inline constexpr char LampB[] = "shLed2";
inline constexpr char LampOut[] = "shLed3";
// Transistor Mk's name and status, k = 1 .. 4.
inline constexpr std::array<const char*, 4> MosfetName{"laM1", "laM2", "laM3", "laM4"};
inline constexpr std::array<const char*, 4> MosfetStatus{"laM1Status", "laM2Status", "laM3Status",
                                                         "laM4Status"};

}  // namespace gatecontrol

struct TFormSpec;

// The names of those that the layout lacks (empty: every one is there).
std::vector<const char*> missingControls(const TFormSpec& layout, std::span<const char* const> names);
