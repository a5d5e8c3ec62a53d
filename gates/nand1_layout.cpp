#include "gates/layouts.h"

namespace {

using namespace gatelayout;

constexpr TControlRow kControls[] = {
    {"Shape2", Shape, 8, 176, 602, 409},
    {"stTitle", StaticText, 8, 5, 356, 38, Title("MOSFET and resistor NAND gate.")},
    {"edGate", Memo, 8, 45, 799, 30,
     Text("The output of a NAND gate is low only when all of the inputs are high.", 2)},
    {"edMosfet", Memo, 8, 85, 799, 70,
     Text("The pull-up resistor R1 makes the output high by default. The two N-channel "
          "MOSFETs in series require both M1 and M2 to be turned on to pull the output "
          "low. Thus, when both inputs A and B are high, the output voltage is pulled "
          "low; else it is high.",
          3)},
    {"shLed1", Shape, 189, 357, 61, 60, Lamp(bsBDiagonal)},
    {"Shape18", Shape, 108, 386, 82, 3, Wire(clBackground)},
    {"shSwitch1H", Shape, 84, 370, 36, 3, Wire(clBackground)},
    {"shSwitch1V", Shape, 101, 352, 3, 20, Wire(clBackground)},
    {"Shape21", Shape, 37, 386, 50, 3, Wire(clBackground)},
    {"Shape22", Shape, 86, 382, 12, 12, Dot()},
    {"Shape23", Shape, 106, 382, 12, 12, Dot()},
    {"imSwitch1", Image, 65, 344, 70, 34, ClickArea(On<&TGateForm::imSwitch1Click>)},
    {"sgTruthTable", StringGrid, 654, 212, 153, 139, TruthGrid(kNandTruthTable)},
    {"StaticText1", StaticText, 654, 176, 153, 21, TruthHeading()},
    {"Image1", Image, 295, 312, 100, 120, Picture(NChannelPicture)},
    {"Image2", Image, 295, 432, 100, 120, Picture(NChannelPicture)},
    {"Shape6", Shape, 251, 386, 77, 3, Wire(clBackground)},
    {"shLed2", Shape, 189, 477, 61, 60, Lamp(bsBDiagonal)},
    {"Shape13", Shape, 251, 506, 77, 3, Wire(clBackground)},
    {"Shape19", Shape, 108, 506, 82, 3, Wire(clBackground)},
    {"shSwitch2H", Shape, 84, 490, 36, 3, Wire(clBackground)},
    {"shSwitch2V", Shape, 101, 472, 3, 20, Wire(clBackground)},
    {"Shape35", Shape, 37, 506, 50, 3, Wire(clBackground)},
    {"Shape36", Shape, 86, 502, 12, 12, Dot()},
    {"Shape37", Shape, 106, 502, 12, 12, Dot()},
    {"imSwitch2", Image, 65, 464, 70, 34, ClickArea(On<&TGateForm::imSwitch2Click>)},
    {"Image3", Image, 332, 192, 80, 120, Picture(ResistorPicture)},
    {"Shape26", Shape, 360, 296, 102, 3, Wire(clBackground)},
    {"shLed3", Shape, 461, 268, 61, 60, Lamp(bsSolid)},
    {"Shape27", Shape, 522, 296, 40, 3, Wire(clBackground)},
    {"Shape39", Shape, 353, 292, 12, 12, Dot()},
    {"Shape3", Shape, 358, 518, 3, 58, Wire(clBlack)},
    {"laM1Status", Label, 380, 378, 45, 20, Status(" off ", clRed)},
    {"laM2Status", Label, 380, 502, 45, 20, Status(" off ", clRed)},
    {"laM1", Label, 368, 328, 26, 25, Caption("M1")},
    {"laM2", Label, 368, 448, 26, 25, Caption("M2")},
    {"Label1", Label, 18, 494, 10, 25, Caption("B")},
    {"Label2", Label, 16, 374, 12, 25, Caption("A")},
    {"Label3", Label, 570, 283, 30, 25, Caption("Out")},
    {"Shape1", Shape, 358, 188, 3, 48, Wire(clBlack)},
    {"Label4", Label, 317, 181, 33, 25, Caption("+5V")},
    {"Label5", Label, 329, 552, 21, 25, Caption("0V")},
    {"Shape4", Shape, 358, 400, 3, 66, Wire(clBlack)},
    {"Shape5", Shape, 358, 275, 3, 71, Wire(clBlack)},
};
}  // namespace

const TFormSpec kNand1Layout = GateFrame("fNand1", 400, 25, 813, 592, kControls);
