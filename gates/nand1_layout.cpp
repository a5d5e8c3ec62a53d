#include "gates/layouts.h"

namespace {

using namespace gatelayout;

constexpr TControlRow kControls[] = {
    {"Shape2", Shape, 8, 176, 602, 409},
    //: Title of the window, bold 20 px, left at the top; it names the window for
    //: screen readers too (without the full stop). Its box is 356 px wide and may
    //: grow to the right only.
    {"stTitle", StaticText, 8, 5, 356, 38,
     title(QT_TRANSLATE_NOOP("TGateForm", "MOSFET and resistor NAND gate."))},
    //: What the gate does: 15-px text under the title, ONE line of at most 791 px
    //: (the box holds no second line).
    {"edGate", Memo, 8, 45, 799, 30,
     captionText(QT_TRANSLATE_NOOP("TGateForm",
                                   "The output of a NAND gate is low only when all of the inputs are high."),
                 2)},
    //: How the transistors make the gate work: 15-px text under the line above, at
    //: most three lines of 791 px (a fourth does not show). Keep the names R1, M1 ...
    //: as they are: their digits are shown as subscripts.
    {"edMosfet", Memo, 8, 85, 799, 70,
     captionText(
         QT_TRANSLATE_NOOP("TGateForm",
                           "The pull-up resistor R1 makes the output high by default. The two N-channel "
                           "MOSFETs in series require both M1 and M2 to be turned on to pull the output "
                           "low. Thus, when both inputs A and B are high, the output voltage is pulled "
                           "low; else it is high."),
         3)},
    {"shLed1", Shape, 189, 357, 61, 60, lamp(bsBDiagonal)},
    {"Shape18", Shape, 108, 386, 82, 3, wire(clBackground, InA)},
    {"shSwitch1H", Shape, 84, 370, 36, 3, wire(clBackground)},
    {"shSwitch1V", Shape, 101, 352, 3, 20, wire(clBackground)},
    {"Shape21", Shape, 37, 386, 50, 3, wire(clBackground, High)},
    {"Shape22", Shape, 86, 382, 12, 12, dot(High)},
    {"Shape23", Shape, 106, 382, 12, 12, dot(InA)},
    {"imSwitch1", Image, 65, 344, 70, 34, ClickArea(On<&TGateForm::imSwitch1Click>)},
    {"sgTruthTable", StringGrid, 654, 212, 153, 139, truthGrid(kNandTruthTable)},
    {"StaticText1", StaticText, 654, 176, 153, 21, truthHeading()},
    {"Image1", Image, 295, 312, 100, 120, shownPicture(NChannelPicture)},
    {"Image2", Image, 295, 432, 100, 120, shownPicture(NChannelPicture)},
    {"Shape6", Shape, 251, 386, 77, 3, wire(clBackground, InA)},
    {"shLed2", Shape, 189, 477, 61, 60, lamp(bsBDiagonal)},
    {"Shape13", Shape, 251, 506, 77, 3, wire(clBackground, InB)},
    {"Shape19", Shape, 108, 506, 82, 3, wire(clBackground, InB)},
    {"shSwitch2H", Shape, 84, 490, 36, 3, wire(clBackground)},
    {"shSwitch2V", Shape, 101, 472, 3, 20, wire(clBackground)},
    {"Shape35", Shape, 37, 506, 50, 3, wire(clBackground, High)},
    {"Shape36", Shape, 86, 502, 12, 12, dot(High)},
    {"Shape37", Shape, 106, 502, 12, 12, dot(InB)},
    {"imSwitch2", Image, 65, 464, 70, 34, ClickArea(On<&TGateForm::imSwitch2Click>)},
    {"Image3", Image, 332, 192, 80, 120, shownPicture(ResistorPicture)},
    {"Shape26", Shape, 360, 296, 102, 3, wire(clBackground, Out)},
    {"shLed3", Shape, 461, 268, 61, 60, lamp(bsSolid)},
    {"Shape27", Shape, 522, 296, 40, 3, wire(clBackground, Out)},
    {"Shape39", Shape, 353, 292, 12, 12, dot(Out)},
    {"Shape3", Shape, 358, 518, 3, 58, wire(clBlack, Low)},
    //: State of a transistor when the window is first drawn: not conducting. The
    //: same word as "off", in the same black box; keep the blank before and after a
    //: word of up to 3 letters, drop them for a longer one.
    {"laM1Status", Label, 380, 378, 45, 20, status(QT_TRANSLATE_NOOP("TGateForm", " off "), clRed)},
    {"laM2Status", Label, 380, 502, 45, 20, status(QT_TRANSLATE_NOOP("TGateForm", " off "), clRed)},
    {"laM1", Label, 368, 328, 26, 25, caption("M1")},
    {"laM2", Label, 368, 448, 26, 25, caption("M2")},
    {"Label1", Label, 18, 494, 10, 25, caption("B")},
    {"Label2", Label, 16, 374, 12, 25, caption("A")},
    //: The output of the gate, 18 px, at the right end of the wire from the output
    //: lamp, before the frame: 38 px, about 3 letters. Where the word is longer, the
    //: letter the textbooks give the output (S, U, Y ...).
    {"Label3", Label, 570, 283, 30, 25, caption(QT_TRANSLATE_NOOP("TGateForm", "Out"))},
    {"Shape1", Shape, 358, 188, 3, 48, wire(clBlack, High)},
    {"Label4", Label, 317, 181, 33, 25, caption("+5V")},
    {"Label5", Label, 329, 552, 21, 25, caption("0V")},
    {"Shape4", Shape, 358, 400, 3, 66, wire(clBlack, Mid)},
    {"Shape5", Shape, 358, 275, 3, 71, wire(clBlack, Out)},
};
}  // namespace

const TFormSpec kNand1Layout = gateFrame("fNand1", 400, 25, 813, 592, kControls);
