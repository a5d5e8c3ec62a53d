// Start-up: the windows built as the program builds them, checked before
// any of them is shown for what the creation handlers must have done, and
// each gate window, once shown, against a twin whose deferred work (label
// sizes, text layout, row heights, style polish) was all done the moment it
// was created.
#include "support/gatewindows.h"

#include "shell/styles/programstyle.h"

#include <QAbstractTextDocumentLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextLayout>

#include <functional>

namespace {

QByteArray numbered(const char* pattern, int k) { return QString::fromLatin1(pattern).arg(k).toLatin1(); }

// A gate window of the given kind, made and loaded as CreateForm does, but
// not registered as the program's window of that kind.
std::unique_ptr<TGateForm> newGateWindow(int gate) {
  std::unique_ptr<TGateForm> w;
  switch (gate) {
    case 0: w = std::make_unique<TfNand1>(); break;
    case 1: w = std::make_unique<TfNor1>(); break;
    case 2: w = std::make_unique<TfNand2>(); break;
    default: w = std::make_unique<TfNor2>(); break;
  }
  w->loaded(false);
  return w;
}

}  // namespace

class TestStartup : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void creationHandlersBeforeAnyShow_data();
  void creationHandlersBeforeAnyShow();
  void firstShowAsIfBuiltAtCreation_data();
  void firstShowAsIfBuiltAtCreation();
  void memoFollowsItsFontAndLaysOutAtFirstShow();
  void hiddenWindowsPolishedAtFirstShow();
  void extensionArrowDrawnByTheStyle();

private:
  std::unique_ptr<TApplication> app_;
};

void TestStartup::init() {
  // The start-up order, without running the event loop: nothing is shown.
  app_ = std::make_unique<TApplication>();
  createForms(*app_);
}

void TestStartup::cleanup() { app_.reset(); }

void TestStartup::creationHandlersBeforeAnyShow_data() { addGateRows(); }

void TestStartup::creationHandlersBeforeAnyShow() {
  QFETCH(int, gate);
  for (QWidget* top : QApplication::topLevelWidgets())
    QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
  QCOMPARE(fQuorvel->CurrentGate(), -1);
  TGateForm* w = gateWindow(gate);
  QVERIFY(w != nullptr);
  const int n = transistorCount(gate);

  // Transistor names and the explanation carry subscript digits; nothing
  // else was touched.
  for (int k = 1; k <= n; ++k) {
    auto* name = w->control<TLabel>(numbered("laM%1", k).constData());
    QCOMPARE(name->text(), QStringLiteral("M") + QChar(0x2080 + k));
  }
  const QString stored = QString::fromUtf8(designedRow(gate, "edMosfet").set.caption);
  const QString memo = w->control<TMemo>("edMosfet")->toPlainText();
  QCOMPARE(memo.size(), stored.size());
  for (qsizetype i = 0; i < stored.size(); ++i) {
    const int digit = stored[i].digitValue();
    const QChar expected = digit >= 1 && digit <= n ? QChar(0x2080 + digit) : stored[i];
    QCOMPARE(memo[i], expected);
  }
  QCOMPARE(w->control<TMemo>("edGate")->toPlainText(),
           QString::fromUtf8(designedRow(gate, "edGate").set.caption));
  for (const TControlRow& r : layoutOf(gate).controls) {
    const bool transistorName = qstrlen(r.name) == 4 && qstrncmp(r.name, "laM", 3) == 0;
    if (r.kind == TControlKind::Label && !transistorName)
      QCOMPARE(w->control<TLabel>(r.name)->text(), QString::fromUtf8(r.set.caption));
  }

  // The element records are bound to the window's own controls, at rest.
  const struct {
    const TSwitch& sw;
    const char *h, *v, *area;
  } switches[] = {{w->Switch1, "shSwitch1H", "shSwitch1V", "imSwitch1"},
                  {w->Switch2, "shSwitch2H", "shSwitch2V", "imSwitch2"}};
  for (const auto& s : switches) {
    QCOMPARE(s.sw.BarH, static_cast<TViewShape*>(w->control<TShape>(s.h)));
    QCOMPARE(s.sw.BarV, static_cast<TViewShape*>(w->control<TShape>(s.v)));
    QCOMPARE(s.sw.ClickArea, static_cast<TViewControl*>(w->control<TImage>(s.area)));
    QCOMPARE(s.sw.RestTopH, designedRow(gate, s.h).Top);
    QCOMPARE(s.sw.RestTopV, designedRow(gate, s.v).Top);
    QVERIFY(!s.sw.Closed);
  }
  QCOMPARE(w->LedA.Shape, static_cast<TViewShape*>(w->control<TShape>("shLed1")));
  QCOMPARE(w->LedB.Shape, static_cast<TViewShape*>(w->control<TShape>("shLed2")));
  QCOMPARE(w->LedOut.Shape, static_cast<TViewShape*>(w->control<TShape>("shLed3")));
  const TMosfet* mosfets[] = {&w->M1, &w->M2, &w->M3, &w->M4};
  for (int k = 1; k <= 4; ++k) {
    const TMosfet& m = *mosfets[k - 1];
    if (k > n) {
      QCOMPARE(m.StatusLabel, static_cast<TViewLabel*>(nullptr));
      continue;
    }
    QCOMPARE(m.StatusLabel,
             static_cast<TViewLabel*>(w->control<TLabel>(numbered("laM%1Status", k).constData())));
    QCOMPARE(m.Channel, k <= 2 ? 'N' : 'P');
  }

  // The designed state, as the window will first show it before its
  // activation resets it, and what assistive technology is told of it.
  QCOMPARE(w->control<TShape>("shLed1")->brushStyle(), bsBDiagonal);
  QCOMPARE(w->control<TShape>("shLed2")->brushStyle(), bsBDiagonal);
  QCOMPARE(w->control<TShape>("shLed3")->brushStyle(), bsSolid);
  QCOMPARE(w->control<TImage>("imSwitch1")->accessibleName(), QStringLiteral("Switch A, open"));
  QCOMPARE(w->control<TImage>("imSwitch2")->accessibleName(), QStringLiteral("Switch B, open"));
  QCOMPARE(w->control<TShape>("shLed1")->accessibleName(), QStringLiteral("Lamp A, dark"));
  QCOMPARE(w->control<TShape>("shLed3")->accessibleName(), QStringLiteral("Output lamp, lit"));
  for (int k = 1; k <= n; ++k) {
    const QByteArray name = numbered("laM%1Status", k);
    auto* status = w->control<TLabel>(name.constData());
    const QString caption = QString::fromLatin1(designedRow(gate, name.constData()).set.caption);
    QCOMPARE(status->text(), caption);
    QCOMPARE(status->fontColor(), k <= 2 ? clRed : clLime);
    // Heard in whole words, as the designed caption shows it (M3, M4 "on").
    const QString spoken =
        caption.trimmed() == u"on" ? QStringLiteral("conducts") : QStringLiteral("does not conduct");
    QCOMPARE(status->accessibleName(), QStringLiteral("M") + QChar(0x2080 + k) + u' ' + spoken);
  }
  // The truth table is filled.
  auto* grid = w->control<TStringGrid>("sgTruthTable");
  QCOMPARE(grid->rowCount(), 5);
  QCOMPARE(grid->cell(2, 0), QStringLiteral("  Out"));
  QVERIFY(grid->item(0, 0)->font().bold());
}

void TestStartup::firstShowAsIfBuiltAtCreation_data() { addGateRows(); }

void TestStartup::firstShowAsIfBuiltAtCreation() {
  QFETCH(int, gate);
  // The twin does at once everything a hidden window leaves for later.
  std::unique_ptr<TGateForm> twin = newGateWindow(gate);
  QVERIFY(twin != nullptr);
  twin->ensurePolished();

  fQuorvel->show();
  QVERIFY(QTest::qWaitForWindowActive(fQuorvel));
  chooseGate(gate);
  TGateForm* w = gateWindow(gate);
  QVERIFY(QTest::qWaitForWindowActive(w));

  // Labels have their caption's size, at their designed left and top.
  QList<QSize> labelSizes;
  for (const TControlRow& r : layoutOf(gate).controls) {
    if (r.kind != TControlKind::Label) continue;
    auto* label = w->control<TLabel>(r.name);
    QCOMPARE(label->pos(), QPoint(r.left, r.Top));
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), r.name);
    labelSizes << label->size();
  }
  // The explanation is laid out, wrapped at the memo's width.
  QList<int> lineCounts;
  for (const char* name : {"edGate", "edMosfet"}) {
    auto* memo = w->control<TMemo>(name);
    const QTextLayout* layout = memo->document()->firstBlock().layout();
    QVERIFY2(layout->lineCount() > 0, name);
    for (int i = 0; i < layout->lineCount(); ++i)
      QVERIFY2(layout->lineAt(i).naturalTextWidth() <= memo->viewport()->width(), name);
    lineCounts << layout->lineCount();
  }
  QVERIFY(w->control<TMemo>("edMosfet")->document()->firstBlock().layout()->lineCount() > 1);
  // Rows high enough for the font, filling the grid.
  auto* grid = w->control<TStringGrid>("sgTruthTable");
  QList<int> rowHeights;
  for (int r = 0; r < grid->rowCount(); ++r) {
    QVERIFY(grid->rowHeight(r) >= grid->fontMetrics().height() + 6);
    rowHeights << grid->rowHeight(r);
  }

  // Pixel for pixel what the window shows once its texts are set and sized
  // again now, as they were when they were created.
  const QImage rest = clientPixels(w);
  for (const char* name : {"edGate", "edMosfet"}) {
    auto* memo = w->control<TMemo>(name);
    memo->setPlainText(memo->toPlainText());
  }
  for (TLabel* label : w->client()->findChildren<TLabel*>()) label->adjustSize();
  QCOMPARE(clientPixels(w), rest);
  // And what the twin shows, at rest and after a click.
  clickSwitch(w, 1);
  QCOMPARE(w->control<TShape>("shLed1")->brushStyle(), bsSolid);
  const QImage clicked = clientPixels(w);
  QVERIFY(rest != clicked);

  twin->showActivated();
  QVERIFY(QTest::qWaitForWindowActive(twin.get()));
  QList<QSize> twinLabelSizes;
  for (const TControlRow& r : layoutOf(gate).controls)
    if (r.kind == TControlKind::Label) twinLabelSizes << twin->control<TLabel>(r.name)->size();
  QCOMPARE(twinLabelSizes, labelSizes);
  QList<int> twinLineCounts;
  for (const char* name : {"edGate", "edMosfet"})
    twinLineCounts << twin->control<TMemo>(name)->document()->firstBlock().layout()->lineCount();
  QCOMPARE(twinLineCounts, lineCounts);
  QList<int> twinRowHeights;
  for (int r = 0; r < grid->rowCount(); ++r)
    twinRowHeights << twin->control<TStringGrid>("sgTruthTable")->rowHeight(r);
  QCOMPARE(twinRowHeights, rowHeights);
  QCOMPARE(clientPixels(twin.get()), rest);
  clickSwitch(twin.get(), 1);
  QCOMPARE(clientPixels(twin.get()), clicked);
}

// A memo's text is there from the start and laid out when the memo is
// first shown; its document follows the memo's font as a plain text
// edit's does.
void TestStartup::memoFollowsItsFontAndLaysOutAtFirstShow() {
  QWidget window;
  QFont big = window.font();
  big.setPixelSize(31);
  window.setFont(big);
  auto* memo = new TMemo(&window);
  QPlainTextEdit plain(&window);
  QCOMPARE(memo->font(), big);

  QFont own = window.font();
  own.setPixelSize(23);
  memo->setFont(own);
  plain.setFont(own);
  QCOMPARE(memo->document()->defaultFont(), plain.document()->defaultFont());
  memo->setPlainText(QStringLiteral("text"));
  QCOMPARE(memo->toPlainText(), QStringLiteral("text"));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCOMPARE(memo->document()->defaultFont(), plain.document()->defaultFont());
  QCOMPARE(memo->document()->firstBlock().layout()->lineCount(), 1);
  QCOMPARE(memo->toPlainText(), QStringLiteral("text"));
}

// The hidden gate windows let the event loop's first pass go by without
// being polished (their fonts, label sizes and text layouts wait), and
// are polished whole when first shown.
void TestStartup::hiddenWindowsPolishedAtFirstShow() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  TGateForm* w = gateWindow(0);
  QVERIFY(w != nullptr);
  // The layout's controls; parts Qt makes inside them (scroll bars) may
  // be polished sooner, by a size hint.
  QList<QWidget*> controls;
  for (const TControlRow& r : layoutOf(0).controls) controls << w->control<QWidget>(r.name);
  QVERIFY(!controls.isEmpty());
  for (const QWidget* c : controls)
    QVERIFY2(!c->testAttribute(Qt::WA_WState_Polished), qPrintable(c->objectName()));
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w));
  for (const QWidget* c : controls)
    QVERIFY2(c->testAttribute(Qt::WA_WState_Polished), qPrintable(c->objectName()));
  // Widgets made after the first show are polished as Qt polishes them.
  auto* later = new QWidget(w);
  later->show();
  QCoreApplication::sendPostedEvents();
  QTRY_VERIFY(later->testAttribute(Qt::WA_WState_Polished));
}

// The menu bar's extension button gets its arrow from the program's style,
// drawn where it is needed, rather than from an image file.
void TestStartup::extensionArrowDrawnByTheStyle() {
  TProgramStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
  for (const auto which :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QImage arrow = style.standardIcon(which).pixmap(16, 16).toImage();
    QVERIFY(!arrow.isNull());
    int inked = 0;
    for (int y = 0; y < arrow.height(); ++y)
      for (int x = 0; x < arrow.width(); ++x) inked += qAlpha(arrow.pixel(x, y)) > 128;
    QVERIFY2(inked > 10, qPrintable(QString::number(inked)));
  }
  // Every other icon is the base style's.
  QVERIFY(!style.standardIcon(QStyle::SP_MessageBoxInformation).isNull());
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
