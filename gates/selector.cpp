#include "gates/selector.h"

#include "gates/gateform.h"
#include "gates/gatemode.h"
#include "gates/gateregistry.h"
#include "gates/nand1.h"
#include "gates/nand2.h"
#include "gates/nor1.h"
#include "gates/nor2.h"
#include "platform/platform.h"
#include "shell/keys.h"

#include <QAction>
#include <QDate>
#include <QLocale>
#include <QMenu>

TfQuorvel* fQuorvel = nullptr;

//: Title bar of the About box; keep the program's name as it is.
const char* const AboutCaption = QT_TRANSLATE_NOOP("TfQuorvel", "About \"Quorvel\"");
// The lines of the About text, translated one by one and joined with
// CR LF, an empty line before the version.
const char* const AboutLines[3] = {
    //: First line of the About box.
    QT_TRANSLATE_NOOP("TfQuorvel", "Basic logic gates circuits:"),
    //: Second line of the About box, after an empty line comes the version.
    QT_TRANSLATE_NOOP("TfQuorvel", "MOSFET NAND and NOR gates."),
    //: Last line of the About box: the version number and the month it was made.
    //: %1 is the version (1.0), %2 the month's name as the calendar of your language
    //: names it on its own (September, septiembre, wrzesień), %3 the year (2022).
    QT_TRANSLATE_NOOP("TfQuorvel", "Version %1, %2 %3"),
};

namespace {

// clang-format off
constexpr TControlRow kControls[] = {
    {"stTitle", TControlKind::StaticText, 45, 16, 220, 38,
     //: Bold 20-px heading at the top of the selector, centred in a box of 220 px
     //: (it may grow evenly on both sides up to 300 px).
     {.caption = QT_TRANSLATE_NOOP("TfQuorvel", "MOSFET logic gates."), .font = {.height = -20, .bold = true},
      .alignment = taCenter, .tabOrder = 0}},
    //: A gate in the selector's list of radio buttons, 18 px; keep the blank before
    //: it. The window is 310 px wide: at most about 28 letters fit after the button.
    {"rbGate1", TControlKind::RadioButton, 16, 112, 290, 29,
     {.caption = QT_TRANSLATE_NOOP("TfQuorvel", " MOSFET and resistor NAND gate"), .tabOrder = 4, .OnChange = On<&TfQuorvel::rbGate1Change>}},
    //: A gate in the selector's list, as the first one (keep the leading blank).
    {"rbGate2", TControlKind::RadioButton, 16, 154, 277, 29,
     {.caption = QT_TRANSLATE_NOOP("TfQuorvel", " MOSFET and resistor NOR gate"), .tabOrder = 1, .OnChange = On<&TfQuorvel::rbGate2Change>}},
    //: A gate in the selector's list, as the first one (keep the leading blank).
    {"rbGate3", TControlKind::RadioButton, 16, 196, 258, 29,
     {.caption = QT_TRANSLATE_NOOP("TfQuorvel", " MOSFET (CMOS) NAND gate"), .tabOrder = 2, .OnChange = On<&TfQuorvel::rbGate3Change>}},
    //: A gate in the selector's list, as the first one (keep the leading blank).
    {"rbGate4", TControlKind::RadioButton, 16, 238, 245, 29,
     {.caption = QT_TRANSLATE_NOOP("TfQuorvel", " MOSFET (CMOS) NOR gate"), .tabOrder = 3, .OnChange = On<&TfQuorvel::rbGate4Change>}},
    {"Label1", TControlKind::Label, 16, 72, 164, 23,
     //: Underlined 17-px label above the list of gates, left in the selector; up to
     //: about 270 px (the window is 310 px wide).
     {.caption = QT_TRANSLATE_NOOP("TfQuorvel", "Gate to be simulated:"), .font = {.height = -17, .underline = true}}},
};

constexpr TMenuRow kMenu[] = {
    //: Menu on the selector's menu bar, 15 px; its one item ends the program.
    {"mGate", 0, QT_TRANSLATE_NOOP("TfQuorvel", "Gate")},
    //: Item of the Gate menu: ends the program.
    {"mGateExit", 1, QT_TRANSLATE_NOOP("TfQuorvel", "Exit"), On<&TfQuorvel::mGateExitClick>},
    //: Menu on the selector's menu bar, beside Gate.
    {"mHelp", 0, QT_TRANSLATE_NOOP("TfQuorvel", "Help")},
    //: Item of the Help menu: shows the program's version.
    {"mHelpAbout", 1, QT_TRANSLATE_NOOP("TfQuorvel", "About"), On<&TfQuorvel::mHelpAboutClick>},
};
// clang-format on

constexpr TFormSpec kQuorvelLayout{
    .name = "fQuorvel",
    //: Title bar of the selector window.
    .caption = QT_TRANSLATE_NOOP("TfQuorvel", "MOSFET logic gates"),
    .left = 79,
    .Top = 25,
    .clientWidth = 310,
    .clientHeight = 276,
    .fontHeight = -18,
    .color = clWindow,
    .visible = true,
    .OnCreate = On<&TfQuorvel::FormCreate>,
    .controls = kControls,
    .menuName = "mLogic",
    .menu = kMenu,
    .trContext = "TfQuorvel",
};

}  // namespace

TfQuorvel::TfQuorvel() : TForm(kQuorvelLayout) {}

void TfQuorvel::FormCreate() {
  const char* const buttons[] = {"rbGate1", "rbGate2", "rbGate3", "rbGate4"};
  for (std::size_t i = 0; i < gateButtons_.size(); ++i) {
    gateButtons_[i] = control<TRadioButton>(buttons[i]);
    if (gateButtons_[i] == nullptr) qFatal("fQuorvel has no control %s", buttons[i]);
  }
  bindKeys();
  // The program-wide choices of the parts that are attached, above Exit.
  makeChoices(*this);
  auto* gateMenu = findChild<QMenu*>(QStringLiteral("mGate"));
  auto* exit = findChild<QAction*>(QStringLiteral("mGateExit"));
  if (gateMenu == nullptr || exit == nullptr) qFatal("fQuorvel has no menu mGate with mGateExit");
  for (QAction* choice : {whyChoice(), practiceChoice()})
    if (choice != nullptr) gateMenu->insertAction(exit, choice);
  // The lab, for the gate whose window is shown (the first gate where none is).
  if (const TLabAttachment* lab = labAttachment()) {
    auto* item = new QAction(lab->itemText(), this);
    item->setObjectName(QStringLiteral("mGateLab"));
    gateMenu->insertAction(exit, item);
    connect(item, &QAction::triggered, this, [this, lab] {
      if (CurrentGate_ < 0) chooseGate(0);
      if (TGateForm* w = gateWindow(CurrentGate_)) lab->open(*w);
    });
  }
  // P from every window of the program, as the item.
  if (QAction* practice = practiceChoice()) addApplicationKey(practice, QKeySequence(Qt::Key_P), this);
}

void TfQuorvel::bindKeys() {
  // Keys for the two menu items, from every window; the menu itself
  // shows no shortcut.
  const struct {
    const char* item;
    QKeySequence key;
  } keys[] = {{"mGateExit", QKeySequence(Qt::CTRL | Qt::Key_Q)}, {"mHelpAbout", QKeySequence(Qt::Key_F1)}};
  for (const auto& k : keys)
    if (auto* item = findChild<QAction*>(QString::fromLatin1(k.item))) addApplicationKey(item, k.key, this);
  // Where the program cannot end (a web page: only closing its tab does),
  // Exit, and Ctrl+Q with it, stay there but do nothing.
  if (!TPlatform::current().mainWindowMayClose())
    if (auto* exit = findChild<QAction*>(QStringLiteral("mGateExit"))) exit->setEnabled(false);
}

void TfQuorvel::gateChange(std::int32_t gate) {
  // (Not before the buttons are bound: none is checked then.)
  const TRadioButton* rb = gateButtons_[static_cast<std::size_t>(gate)];
  if (rb == nullptr || !rb->isChecked()) return;
  CloseGateWindow(CurrentGate_);
  if (TForm* w = gateWindow(gate)) w->showActivated();
  CurrentGate_ = gate;
}

void TfQuorvel::chooseGate(std::int32_t gate) {
  if (gate >= 0 && gate < static_cast<std::int32_t>(gateButtons_.size()))
    gateButtons_[static_cast<std::size_t>(gate)]->click();
}

void TfQuorvel::rbGate1Change() { gateChange(0); }
void TfQuorvel::rbGate2Change() { gateChange(1); }
void TfQuorvel::rbGate3Change() { gateChange(2); }
void TfQuorvel::rbGate4Change() { gateChange(3); }

void TfQuorvel::mGateExitClick() {
  CloseGateWindow(CurrentGate_);
  close();
}

QString aboutBoxText() {
  const QDate released = QDate::fromString(QStringLiteral(QUORVEL_RELEASE_DATE), Qt::ISODate);
  // The month in the language the program speaks, which need not be the
  // system's locale.
  const QString language = TApplication::languageShown();
  const QLocale locale(language.isEmpty() ? QStringLiteral("en") : language);
  const QString version =
      TfQuorvel::tr(AboutLines[2])
          .arg(QStringLiteral(QUORVEL_VERSION), locale.standaloneMonthName(released.month()),
               QString::number(released.year()));
  return TfQuorvel::tr(AboutLines[0]) + QStringLiteral("\r\n") + TfQuorvel::tr(AboutLines[1]) +
         QStringLiteral("\r\n\r\n") + version;
}

void TfQuorvel::mHelpAboutClick() {
  QString text = aboutBoxText();
  if (const TWhyAttachment* why = whyAttachment()) text += QStringLiteral("\r\n\r\n") + why->aboutText();
  if (const TLabAttachment* lab = labAttachment()) text += QStringLiteral("\r\n\r\n") + lab->aboutText();
  TMessageBox::information(this, tr(AboutCaption), text);
}

void createForms(TApplication& app) {
  app.createForm(fQuorvel);
  app.createForm(fNand1);
  app.createForm(fNor1);
  app.createForm(fNand2);
  app.createForm(fNor2);
}
