#include "gates/layouts.h"

namespace {

using namespace gatelayout;

constexpr TControlRow kControls[] = {
    {"Shape2", Shape, 10, 176, 702, 580},
    {"Image4", Image, 401, 187, 100, 120, shownPicture(PChannelPicture)},
    //: Title of the window, bold 20 px, left at the top; it names the window for
    //: screen readers too (without the full stop). Its box is 295 px wide and may
    //: grow to the right only.
    {"stTitle", StaticText, 10, 5, 295, 38, title(QT_TRANSLATE_NOOP("TGateForm", "MOSFET (CMOS) NOR gate."))},
    //: What the gate does: 15-px text under the title, ONE line of at most 863 px
    //: (the box holds no second line).
    {"edGate", Memo, 10, 45, 871, 30,
     captionText(QT_TRANSLATE_NOOP("TGateForm", "The output of an NOR gate is low when any input is high."),
                 2)},
    //: How the transistors make the gate work: 15-px text under the line above, at
    //: most three lines of 863 px (a fourth does not show). Keep the names R1, M1 ...
    //: as they are: their digits are shown as subscripts.
    {"edMosfet", Memo, 10, 85, 871, 70,
     captionText(
         QT_TRANSLATE_NOOP("TGateForm",
                           "When both input A and input B are low, the two P-channel MOSFETs in series "
                           "M3 and M4 are turned on and the output voltage is pulled high. Otherwise, it "
                           "is pulled low via the N-channel MOSFETs M1 and/or M2. Thus, when the two "
                           "inputs A and B are low, the output voltage is pulled high; else it is low."),
         3)},
    {"shLed1", Shape, 223, 535, 61, 60, lamp(bsBDiagonal)},
    {"Shape18", Shape, 112, 564, 112, 3, wire(clBackground, InA)},
    {"shSwitch1H", Shape, 88, 548, 36, 3, wire(clBackground)},
    {"shSwitch1V", Shape, 105, 530, 3, 20, wire(clBackground)},
    {"Shape21", Shape, 41, 564, 50, 3, wire(clBackground, High)},
    {"Shape22", Shape, 90, 560, 12, 12, dot(High)},
    {"Shape23", Shape, 110, 560, 12, 12, dot(InA)},
    {"imSwitch1", Image, 69, 522, 70, 34, ClickArea(On<&TGateForm::imSwitch1Click>)},
    {"sgTruthTable", StringGrid, 728, 213, 153, 139, truthGrid(kNorTruthTable)},
    {"StaticText1", StaticText, 728, 176, 153, 21, truthHeading()},
    {"Image1", Image, 299, 490, 100, 120, shownPicture(NChannelPicture)},
    {"Image2", Image, 499, 490, 100, 120, shownPicture(NChannelPicture)},
    {"Shape6", Shape, 285, 564, 47, 3, wire(clBackground, InA)},
    {"shLed2", Shape, 223, 655, 61, 60, lamp(bsBDiagonal)},
    {"Shape13", Shape, 468, 564, 63, 3, wire(clBackground, InB)},
    {"Shape19", Shape, 112, 684, 112, 3, wire(clBackground, InB)},
    {"shSwitch2H", Shape, 88, 668, 36, 3, wire(clBackground)},
    {"shSwitch2V", Shape, 105, 650, 3, 20, wire(clBackground)},
    {"Shape35", Shape, 41, 684, 50, 3, wire(clBackground, High)},
    {"Shape36", Shape, 90, 680, 12, 12, dot(High)},
    {"Shape37", Shape, 110, 680, 12, 12, dot(InB)},
    {"imSwitch2", Image, 69, 642, 70, 34, ClickArea(On<&TGateForm::imSwitch2Click>)},
    {"Shape26", Shape, 463, 420, 102, 3, wire(clBackground, Out)},
    {"shLed3", Shape, 564, 392, 61, 60, lamp(bsSolid)},
    {"Shape27", Shape, 625, 420, 40, 3, wire(clBackground, Out)},
    {"Shape39", Shape, 460, 468, 12, 12, dot(Out)},
    {"Shape3", Shape, 562, 576, 3, 168, wire(clBlack, Low)},
    {"laM1Status", Label, 384, 556, 45, 20, status(QT_TRANSLATE_NOOP("TGateForm", " off "), clRed)},
    {"laM2Status", Label, 584, 556, 45, 20, status(QT_TRANSLATE_NOOP("TGateForm", " off "), clRed)},
    {"Shape5", Shape, 362, 473, 3, 55, wire(clBlack, Out)},
    {"Shape7", Shape, 562, 473, 3, 55, wire(clBlack, Out)},
    {"Shape28", Shape, 362, 473, 202, 3, wire(clBackground, Out)},
    {"Shape8", Shape, 464, 401, 3, 74, wire(clBlack, Out)},
    {"Shape9", Shape, 468, 564, 3, 122, wire(clBlack, InB)},
    {"Shape29", Shape, 285, 684, 186, 3, wire(clBackground, InB)},
    {"Shape40", Shape, 460, 416, 12, 12, dot(Out)},
    {"Shape30", Shape, 363, 744, 300, 3, wire(clBackground, Low)},
    {"Shape10", Shape, 362, 576, 3, 170, wire(clBlack, Low)},
    {"Shape41", Shape, 558, 739, 12, 12, dot(Low)},
    {"laM1", Label, 376, 512, 26, 25, caption("M1")},
    {"laM2", Label, 576, 512, 26, 25, caption("M2")},
    {"Label1", Label, 20, 551, 12, 25, caption("A")},
    {"Label2", Label, 20, 671, 10, 25, caption("B")},
    //: The output of the gate, 18 px, at the right end of the wire from the output
    //: lamp, before the frame: 38 px, about 3 letters. Where the word is longer, the
    //: letter the textbooks give the output (S, U, Y ...).
    {"Label3", Label, 670, 408, 30, 25, caption(QT_TRANSLATE_NOOP("TGateForm", "Out"))},
    {"Label4", Label, 670, 731, 21, 25, caption("0V")},
    {"Label6", Label, 421, 180, 33, 25, caption("+5V")},
    {"Image5", Image, 401, 284, 100, 120, shownPicture(PChannelPicture)},
    {"Shape11", Shape, 168, 261, 266, 3, wire(clBackground, InA)},
    {"Shape14", Shape, 192, 358, 242, 3, wire(clBackground, InB)},
    {"Shape4", Shape, 464, 370, 3, 58, wire(clBlack, Out)},
    {"laM3Status", Label, 486, 253, 36, 20, status(QT_TRANSLATE_NOOP("TGateForm", " on "), clLime)},
    {"laM4Status", Label, 486, 354, 36, 20, status(QT_TRANSLATE_NOOP("TGateForm", " on "), clLime)},
    {"laM3", Label, 474, 203, 26, 25, caption("M3")},
    {"laM4", Label, 474, 300, 26, 25, caption("M4")},
    {"Shape12", Shape, 168, 261, 3, 306, wire(clBlack, InA)},
    {"Shape15", Shape, 192, 358, 3, 329, wire(clBlack, InB)},
    {"Shape38", Shape, 187, 680, 12, 12, dot(InB)},
    {"Shape42", Shape, 163, 560, 12, 12, dot(InA)},
    {"Shape16", Shape, 464, 187, 3, 34, wire(clBlack, High)},
    {"Shape17", Shape, 463, 272, 3, 58, wire(clBlack, Mid)},
};
}  // namespace

const TFormSpec kNor2Layout = gateFrame("fNor2", 399, 25, 888, 761, kControls);
