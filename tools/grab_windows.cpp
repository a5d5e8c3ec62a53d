// Saves what every window shows in every state, for comparing two builds
// pixel for pixel: the program started as at start-up, the selector shown,
// then each gate window chosen from the selector and clicked through the
// inputs 00, 10, 11, 01, 00. Each state is saved twice: as the widgets
// render it (QWidget::grab) and as the window system holds it
// (QScreen::grabWindow: on X, the server's pixels).
//
//   grab_windows <folder>
//
// The platform is QT_QPA_PLATFORM as set (offscreen where unset). Compare
// two folders with bench/compare_grabs.sh.
#include "app/program.h"
#include "gates/nand1.h"
#include "gates/nand2.h"
#include "gates/nor1.h"
#include "gates/nor2.h"
#include "gates/selector.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextStream>
#include <QWindow>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

namespace {

void settle() {
  for (int i = 0; i < 5; ++i) {
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    QTest::qWait(20);
  }
}

// Every widget of the window: class, name, geometry, size hint, text and
// accessible name, one line each.
bool saveWidgets(const QString& path, QWidget* window) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  QTextStream out(&f);
  QList<QWidget*> all{window};
  all += window->findChildren<QWidget*>();
  for (QWidget* c : all) {
    const QRect g = c->geometry();
    QString text;
    if (auto* label = qobject_cast<QLabel*>(c)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(c)) {
      text = button->text();
      // Where the style lets a click reach a radio button.
      QStyleOptionButton opt;
      opt.initFrom(button);
      opt.text = button->text();
      const QRect click = button->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &opt, button);
      text += QStringLiteral(" click %1,%2 %3x%4")
                  .arg(click.x())
                  .arg(click.y())
                  .arg(click.width())
                  .arg(click.height());
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(c)) text = memo->toPlainText();
    out << c->metaObject()->className() << ' ' << c->objectName() << ' ' << g.x() << ',' << g.y() << ' '
        << g.width() << 'x' << g.height() << " hint " << c->sizeHint().width() << 'x'
        << c->sizeHint().height() << (c->isVisible() ? " shown" : " hidden") << " [" << text << "] ["
        << c->accessibleName() << "]\n";
  }
  return true;
}

bool save(const QDir& dir, QWidget* w, const QString& state) {
  settle();
  const QString name = w->objectName() + QLatin1Char('-') + state;
  if (!saveWidgets(dir.filePath(name + QStringLiteral(".txt")), w)) return false;
  bool ok = w->grab().toImage().save(dir.filePath(name + QStringLiteral("-grab.png")));
  QScreen* screen = w->screen();
  if (screen != nullptr && w->windowHandle() != nullptr) {
    const QImage shot = screen->grabWindow(w->winId()).toImage();
    if (!shot.isNull()) ok = shot.save(dir.filePath(name + QStringLiteral("-screen.png"))) && ok;
  }
  return ok;
}

void clickOn(TGateForm* w, const char* area) {
  auto* image = w->control<TImage>(area);
  QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, image->mapTo(w, image->rect().center()));
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(QStringLiteral("."))) return 2;
  bool ok = true;
  // On an X server shared with other tests, with Wine, a window may take
  // longer than Qt's default five seconds to be shown.
  constexpr int kShowMs = 30000;
  {
    TApplication app;
    app.initialize(argc, argv);
    createProgram(app);
    fQuorvel->show();
    if (!QTest::qWaitForWindowExposed(fQuorvel, kShowMs)) return 1;
    ok = save(dir, fQuorvel, QStringLiteral("start")) && ok;
    // Keyboard focus on the first radio button in the tab order, then the
    // pointer over a radio button.
    QTest::keyClick(fQuorvel->windowHandle(), Qt::Key_Tab);
    ok = save(dir, fQuorvel, QStringLiteral("tab")) && ok;
    auto* first = fQuorvel->control<TRadioButton>("rbGate3");
    QTest::mouseMove(fQuorvel->windowHandle(), first->mapTo(fQuorvel, QPoint(10, first->height() / 2)));
    ok = save(dir, fQuorvel, QStringLiteral("hover")) && ok;
    for (int gate = 0; gate < 4; ++gate) {
      auto* rb =
          fQuorvel->control<TRadioButton>(QStringLiteral("rbGate%1").arg(gate + 1).toLatin1().constData());
      QTest::mouseClick(rb, Qt::LeftButton, {}, QPoint(10, rb->height() / 2));
      TGateForm* w = gateWindow(gate);
      if (!QTest::qWaitForWindowExposed(w, kShowMs)) return 1;
      ok = save(dir, w, QStringLiteral("00")) && ok;
      const struct {
        const char* area;
        const char* state;
      } steps[] = {{"imSwitch1", "10"}, {"imSwitch2", "11"}, {"imSwitch1", "01"}, {"imSwitch2", "00-again"}};
      for (const auto& s : steps) {
        clickOn(w, s.area);
        ok = save(dir, w, QString::fromLatin1(s.state)) && ok;
      }
      ok = save(dir, fQuorvel, QStringLiteral("gate%1-chosen").arg(gate + 1)) && ok;
    }
  }
  return ok ? 0 : 1;
}
