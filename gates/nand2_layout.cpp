#include "gates/layouts.h"

namespace {

using namespace gatelayout;

constexpr TControlRow kControls[] = {
    {"Shape12", Shape, 8, 176, 600, 536},
    //: Title of the window, bold 20 px, left at the top; it names the window for
    //: screen readers too (without the full stop). Its box is 312 px wide and may
    //: grow to the right only.
    {"stTitle", StaticText, 8, 5, 312, 38, title(QT_TRANSLATE_NOOP("TGateForm", "MOSFET (CMOS) NAND gate."))},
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
     captionText(QT_TRANSLATE_NOOP(
                     "TGateForm",
                     "When input A or input B is low, one at least of the two P-channel MOSFETs in "
                     "parallel M3 and M4 is turned on and the output voltage is pulled high. "
                     "Otherwise, it is pulled low via the N-channel MOSFETs M1 and M2. Thus, when "
                     "both inputs A and B are high, the output voltage is pulled low; else it is high."),
                 3)},
    {"shLed1", Shape, 209, 485, 61, 60, lamp(bsBDiagonal)},
    {"Shape18", Shape, 108, 514, 102, 3, wire(clBackground, InA)},
    {"shSwitch1H", Shape, 84, 498, 36, 3, wire(clBackground)},
    {"shSwitch1V", Shape, 101, 480, 3, 20, wire(clBackground)},
    {"Shape21", Shape, 37, 514, 50, 3, wire(clBackground, High)},
    {"Shape22", Shape, 86, 510, 12, 12, dot(High)},
    {"Shape23", Shape, 106, 510, 12, 12, dot(InA)},
    {"imSwitch1", Image, 65, 472, 70, 34, ClickArea(On<&TGateForm::imSwitch1Click>)},
    {"sgTruthTable", StringGrid, 654, 212, 153, 139, truthGrid(kNandTruthTable)},
    {"StaticText1", StaticText, 654, 176, 153, 21, truthHeading()},
    {"Image1", Image, 295, 440, 100, 120, shownPicture(NChannelPicture)},
    {"Image2", Image, 295, 560, 100, 120, shownPicture(NChannelPicture)},
    {"Shape6", Shape, 271, 514, 57, 3, wire(clBackground, InA)},
    {"shLed2", Shape, 209, 605, 61, 60, lamp(bsBDiagonal)},
    {"Shape13", Shape, 271, 634, 57, 3, wire(clBackground, InB)},
    {"Shape19", Shape, 108, 634, 102, 3, wire(clBackground, InB)},
    {"shSwitch2H", Shape, 84, 618, 36, 3, wire(clBackground)},
    {"shSwitch2V", Shape, 101, 600, 3, 20, wire(clBackground)},
    {"Shape35", Shape, 37, 634, 50, 3, wire(clBackground, High)},
    {"Shape36", Shape, 86, 630, 12, 12, dot(High)},
    {"Shape37", Shape, 106, 630, 12, 12, dot(InB)},
    {"imSwitch2", Image, 65, 592, 70, 34, ClickArea(On<&TGateForm::imSwitch2Click>)},
    {"Shape26", Shape, 360, 429, 102, 3, wire(clBackground, Out)},
    {"shLed3", Shape, 461, 401, 61, 60, lamp(bsSolid)},
    {"Shape27", Shape, 522, 429, 40, 3, wire(clBackground, Out)},
    {"Shape39", Shape, 353, 425, 12, 12, dot(Out)},
    {"Shape3", Shape, 358, 646, 3, 58, wire(clBlack, Low)},
    {"laM1Status", Label, 368, 523, 45, 20, status(QT_TRANSLATE_NOOP("TGateForm", " off "), clRed)},
    {"laM2Status", Label, 368, 643, 45, 20, status(QT_TRANSLATE_NOOP("TGateForm", " off "), clRed)},
    {"laM1", Label, 368, 456, 26, 25, caption("M1")},
    {"laM2", Label, 368, 576, 26, 25, caption("M2")},
    {"Label1", Label, 18, 622, 10, 25, caption("B")},
    {"Label2", Label, 16, 502, 12, 25, caption("A")},
    //: The output of the gate, 18 px, at the right end of the wire from the output
    //: lamp, before the frame: 38 px, about 3 letters. Where the word is longer, the
    //: letter the textbooks give the output (S, U, Y ...).
    {"Label3", Label, 570, 416, 30, 25, caption(QT_TRANSLATE_NOOP("TGateForm", "Out"))},
    {"Shape1", Shape, 358, 191, 3, 28, wire(clBlack, High)},
    {"Label4", Label, 317, 184, 33, 25, caption("+5V")},
    {"Label5", Label, 329, 680, 21, 25, caption("0V")},
    {"Image3", Image, 195, 248, 100, 120, shownPicture(PChannelPicture)},
    {"Image4", Image, 395, 248, 100, 120, shownPicture(PChannelPicture)},
    {"Shape28", Shape, 261, 219, 202, 3, wire(clBackground, High)},
    {"Shape29", Shape, 261, 392, 202, 3, wire(clBackground, Out)},
    {"Shape2", Shape, 260, 219, 3, 62, wire(clBlack, High)},
    {"Shape4", Shape, 260, 326, 3, 67, wire(clBlack, Out)},
    {"Shape5", Shape, 460, 219, 3, 62, wire(clBlack, High)},
    {"Shape7", Shape, 460, 328, 3, 65, wire(clBlack, Out)},
    {"Shape8", Shape, 358, 392, 3, 80, wire(clBlack, Out)},
    {"Shape38", Shape, 353, 215, 12, 12, dot(High)},
    {"Shape40", Shape, 353, 388, 12, 12, dot(Out)},
    {"Shape9", Shape, 152, 321, 3, 195, wire(clBlack, InA)},
    {"Shape10", Shape, 324, 320, 3, 111, wire(clBlack, InB)},
    {"Shape11", Shape, 176, 429, 3, 207, wire(clBlack, InB)},
    {"Shape30", Shape, 176, 429, 149, 3, wire(clBackground, InB)},
    {"Shape41", Shape, 147, 510, 12, 12, dot(InA)},
    {"Shape42", Shape, 171, 630, 12, 12, dot(InB)},
    {"Shape31", Shape, 152, 320, 80, 3, wire(clBackground, InA)},
    {"Shape32", Shape, 324, 320, 106, 3, wire(clBackground, InB)},
    {"laM3", Label, 270, 261, 26, 25, caption("M3")},
    {"laM4", Label, 469, 261, 26, 25, caption("M4")},
    //: State of a transistor when the window is first drawn: conducting. The same
    //: word as "on", in the same black box; keep the blank before and after a word
    //: of up to 3 letters, drop them for a longer one.
    {"laM3Status", Label, 270, 331, 36, 20, status(QT_TRANSLATE_NOOP("TGateForm", " on "), clLime)},
    {"laM4Status", Label, 470, 331, 36, 20, status(QT_TRANSLATE_NOOP("TGateForm", " on "), clLime)},
    {"Shape14", Shape, 358, 528, 3, 68, wire(clBlack, Mid)},
};
}  // namespace

const TFormSpec kNand2Layout = gateFrame("fNand2", 400, 25, 814, 718, kControls);
