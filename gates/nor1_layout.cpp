#include "gates/layouts.h"

namespace {

using namespace gatelayout;

constexpr TControlRow kControls[] = {
    {"Shape2", Shape, 10, 176, 700, 452},
    //: Title of the window, bold 20 px, left at the top; it names the window for
    //: screen readers too (without the full stop). Its box is 355 px wide and may
    //: grow to the right only.
    {"stTitle", StaticText, 10, 5, 355, 38,
     title(QT_TRANSLATE_NOOP("TGateForm", "MOSFET and resistor NOR gate."))},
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
                           "The pull-up resistor R1 makes the output high by default. The two N-channel "
                           "MOSFETs in parallel pull the output low for either M1 or M2 being turned on . "
                           "Thus, when either input A or B is high, the output voltage is pulled low; when "
                           "the two inputs are low, it is high."),
         3)},
    {"shLed1", Shape, 193, 407, 61, 60, lamp(bsBDiagonal)},
    {"Shape18", Shape, 112, 436, 82, 3, wire(clBackground, InA)},
    {"shSwitch1H", Shape, 88, 420, 36, 3, wire(clBackground)},
    {"shSwitch1V", Shape, 105, 402, 3, 20, wire(clBackground)},
    {"Shape21", Shape, 41, 436, 50, 3, wire(clBackground, High)},
    {"Shape22", Shape, 90, 432, 12, 12, dot(High)},
    {"Shape23", Shape, 110, 432, 12, 12, dot(InA)},
    {"imSwitch1", Image, 69, 394, 70, 34, ClickArea(On<&TGateForm::imSwitch1Click>)},
    {"sgTruthTable", StringGrid, 728, 213, 153, 139, truthGrid(kNorTruthTable)},
    {"StaticText1", StaticText, 728, 176, 153, 21, truthHeading()},
    {"Image1", Image, 299, 362, 100, 120, shownPicture(NChannelPicture)},
    {"Image2", Image, 499, 362, 100, 120, shownPicture(NChannelPicture)},
    {"Shape6", Shape, 255, 436, 77, 3, wire(clBackground, InA)},
    {"shLed2", Shape, 193, 527, 61, 60, lamp(bsBDiagonal)},
    {"Shape13", Shape, 468, 436, 63, 3, wire(clBackground, InB)},
    {"Shape19", Shape, 112, 556, 82, 3, wire(clBackground, InB)},
    {"shSwitch2H", Shape, 88, 540, 36, 3, wire(clBackground)},
    {"shSwitch2V", Shape, 105, 522, 3, 20, wire(clBackground)},
    {"Shape35", Shape, 41, 556, 50, 3, wire(clBackground, High)},
    {"Shape36", Shape, 90, 552, 12, 12, dot(High)},
    {"Shape37", Shape, 110, 552, 12, 12, dot(InB)},
    {"imSwitch2", Image, 69, 514, 70, 34, ClickArea(On<&TGateForm::imSwitch2Click>)},
    {"Image3", Image, 437, 188, 80, 120, shownPicture(ResistorPicture)},
    {"Shape1", Shape, 464, 188, 2, 44, wire(clBlack, High)},
    {"Shape26", Shape, 463, 292, 102, 3, wire(clBackground, Out)},
    {"shLed3", Shape, 564, 264, 61, 60, lamp(bsSolid)},
    {"Shape27", Shape, 625, 292, 40, 3, wire(clBackground, Out)},
    {"Shape39", Shape, 459, 340, 12, 12, dot(Out)},
    {"Shape3", Shape, 562, 448, 3, 168, wire(clBlack, Low)},
    {"laM1Status", Label, 384, 428, 45, 20, status(QT_TRANSLATE_NOOP("TGateForm", " off "), clRed)},
    {"laM2Status", Label, 584, 428, 45, 20, status(QT_TRANSLATE_NOOP("TGateForm", " off "), clRed)},
    {"Shape5", Shape, 362, 345, 3, 55, wire(clBlack, Out)},
    {"Shape7", Shape, 562, 345, 3, 55, wire(clBlack, Out)},
    {"Shape28", Shape, 362, 345, 202, 3, wire(clBackground, Out)},
    {"Shape8", Shape, 463, 273, 3, 74, wire(clBlack, Out)},
    {"Shape9", Shape, 468, 436, 3, 122, wire(clBlack, InB)},
    {"Shape29", Shape, 255, 556, 216, 3, wire(clBackground, InB)},
    {"Shape40", Shape, 459, 288, 12, 12, dot(Out)},
    {"Shape30", Shape, 363, 616, 300, 3, wire(clBackground, Low)},
    {"Shape10", Shape, 362, 448, 3, 170, wire(clBlack, Low)},
    {"Shape41", Shape, 558, 611, 12, 12, dot(Low)},
    {"laM1", Label, 376, 384, 26, 25, caption("M1")},
    {"laM2", Label, 576, 384, 26, 25, caption("M2")},
    {"Label1", Label, 20, 423, 12, 25, caption("A")},
    {"Label2", Label, 20, 543, 10, 25, caption("B")},
    //: The output of the gate, 18 px, at the right end of the wire from the output
    //: lamp, before the frame: 38 px, about 3 letters. Where the word is longer, the
    //: letter the textbooks give the output (S, U, Y ...).
    {"Label3", Label, 670, 280, 30, 25, caption(QT_TRANSLATE_NOOP("TGateForm", "Out"))},
    {"Label4", Label, 670, 603, 21, 25, caption("0V")},
    {"Label5", Label, 421, 181, 33, 25, caption("+5V")},
};
}  // namespace

const TFormSpec kNor1Layout = gateFrame("fNor1", 400, 25, 888, 634, kControls);
