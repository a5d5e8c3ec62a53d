#include "why/whygeometry.h"

#include "circuit/netlist.h"

namespace {

using enum TWhyDirection;

// The resistor NAND: everything in series down column 359.
constexpr TWhyArrow kNand1R1[] = {{"Shape1", 0.5, Down}};
constexpr TWhyArrow kNand1M1[] = {{"Shape5", 0.75, Down}};
constexpr TWhyArrow kNand1M2[] = {{"Shape4", 0.5, Down}, {"Shape3", 0.5, Down}};
constexpr TWhyElement kNand1Elements[] = {
    {"R1", "Image3", kNand1R1}, {"M1", "Image1", kNand1M1}, {"M2", "Image2", kNand1M2}};
constexpr TWhyNodeLabel kNand1Labels[] = {
    {kNodeA, 256, 368}, {kNodeB, 256, 488}, {kNodeOut, 524, 304}, {kFirstInternalNode, 366, 428}};

// The resistor NOR: the current parts at the output node to the two
// transistors in parallel and meets again on the 0V rail.
constexpr TWhyArrow kNor1R1[] = {{"Shape1", 0.5, Down}, {"Shape8", 0.5, Down}};
// M1's path runs down past B's gate wire and along the 0V rail.
constexpr TWhyArrow kNor1M1[] = {
    {"Shape28", 0.25, Left}, {"Shape5", 0.5, Down}, {"Shape10", 0.8, Down}, {"Shape30", 0.35, Right}};
constexpr TWhyArrow kNor1M2[] = {
    {"Shape28", 0.75, Right}, {"Shape7", 0.5, Down}, {"Shape3", 0.6, Down}, {"Shape30", 0.85, Right}};
constexpr TWhyElement kNor1Elements[] = {
    {"R1", "Image3", kNor1R1}, {"M1", "Image1", kNor1M1}, {"M2", "Image2", kNor1M2}};
constexpr TWhyNodeLabel kNor1Labels[] = {{kNodeA, 258, 418}, {kNodeB, 262, 538}, {kNodeOut, 626, 300}};

// The CMOS NAND: P channel in parallel at the top, N channel in series.
constexpr TWhyArrow kNand2M3[] = {
    {"Shape28", 0.25, Left}, {"Shape2", 0.5, Down}, {"Shape4", 0.5, Down}, {"Shape29", 0.25, Right}};
constexpr TWhyArrow kNand2M4[] = {
    {"Shape28", 0.75, Right}, {"Shape5", 0.5, Down}, {"Shape7", 0.5, Down}, {"Shape29", 0.75, Left}};
constexpr TWhyArrow kNand2M1[] = {{"Shape8", 0.7, Down}};
constexpr TWhyArrow kNand2M2[] = {{"Shape14", 0.5, Down}, {"Shape3", 0.5, Down}};
constexpr TWhyElement kNand2Elements[] = {{"M1", "Image1", kNand2M1},
                                          {"M2", "Image2", kNand2M2},
                                          {"M3", "Image3", kNand2M3},
                                          {"M4", "Image4", kNand2M4}};
constexpr TWhyNodeLabel kNand2Labels[] = {
    {kNodeA, 273, 497}, {kNodeB, 273, 617}, {kNodeOut, 524, 437}, {kFirstInternalNode, 366, 557}};

// The CMOS NOR: P channel in series at the top, N channel in parallel.
// A's voltage stands between its switch and its gate wire, clear of B's.
constexpr TWhyArrow kNor2M3[] = {{"Shape16", 0.5, Down}, {"Shape17", 0.5, Down}};
constexpr TWhyArrow kNor2M4[] = {{"Shape8", 0.5, Down}};
constexpr TWhyArrow kNor2M1[] = {
    {"Shape28", 0.25, Left}, {"Shape5", 0.5, Down}, {"Shape10", 0.8, Down}, {"Shape30", 0.35, Right}};
constexpr TWhyArrow kNor2M2[] = {
    {"Shape28", 0.75, Right}, {"Shape7", 0.5, Down}, {"Shape3", 0.6, Down}, {"Shape30", 0.85, Right}};
constexpr TWhyElement kNor2Elements[] = {{"M1", "Image1", kNor2M1},
                                         {"M2", "Image2", kNor2M2},
                                         {"M3", "Image4", kNor2M3},
                                         {"M4", "Image5", kNor2M4}};
constexpr TWhyNodeLabel kNor2Labels[] = {
    {kNodeA, 124, 547}, {kNodeB, 290, 666}, {kNodeOut, 627, 428}, {kFirstInternalNode, 486, 278}};

// In every layout the same two wires lead from +5V to switch A and B.
constexpr const char* kInputSupplies[] = {"Shape21", "Shape35"};

const TWhyGeometry kGeometries[] = {
    {"fNand1", kNand1Elements, kNand1Labels, QRect(340, 230, 66, 55), QRect(302, 320, 140, 228),
     QRect(176, 222, 146, 34), true, QRect(140, 428, 146, 34), true, 366, 200, kInputSupplies},
    {"fNor1", kNor1Elements, kNor1Labels, QRect(445, 226, 66, 55), QRect(306, 372, 342, 107),
     QRect(284, 214, 146, 34), true, QRect(144, 360, 146, 34), true, 472, 196, kInputSupplies},
    {"fNand2", kNand2Elements, kNand2Labels, QRect(200, 250, 325, 120), QRect(302, 452, 130, 222),
     QRect(266, 226, 188, 17), false, QRect(438, 590, 166, 34), false, 366, 193, kInputSupplies},
    {"fNor2", kNor2Elements, kNor2Labels, QRect(396, 200, 150, 187), QRect(306, 500, 342, 108),
     QRect(200, 206, 192, 34), true, QRect(198, 456, 94, 40), true, 520, 190, kInputSupplies},
};

}  // namespace

const TWhyGeometry* whyGeometryOf(std::string_view role) {
  for (const TWhyGeometry& g : kGeometries)
    if (role == g.role) return &g;
  return nullptr;
}
