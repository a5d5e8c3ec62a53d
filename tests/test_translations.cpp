// The program in every language it ships: each window in each state
// checked from the widgets' geometry and from pixels (every label inside
// its window and clear of the schematic, memos without overflow, radio
// captions inside the selector, the truth table's titles inside their
// columns, the menu bar, the About box), every character drawn by a font
// that has it, and the choice of language from the desktop's list. A
// pseudo-translation (every text about 40 % longer, with accents) shows
// that the checks see an overflow and that every text goes through
// translation; it never ships.
#include "gates/gatemode.h"
#include "support/gatewindows.h"
#include "why/whyview.h"

#include "app/commandline.h"
#include "export/pictureformats.h"

#include "gates/pixelfont.h"
#include "lab/labschematic.h"
#include "lab/labwindow.h"
#include "practice/practicepanel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>

namespace {

// The languages the build ships, from its list of them.
const QStringList kShipped = QStringLiteral(QUORVEL_LANGUAGES).split(u',', Qt::SkipEmptyParts);

// A translation for the tests alone: every text the program marks for
// translation (those a shipped translation has) about 40 % longer, its
// letters accented, the blanks at its ends and the symbols in it (A, B,
// R1, M1, %1) kept, with a middle dot to show it passed through.
class TPseudoTranslator : public QTranslator {
public:
  TPseudoTranslator() { loaded_ = marked_.load(QStringLiteral(":/i18n/quorvel_de.qm")); }
  bool loaded() const { return loaded_; }
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override {
    if (marked_.translate(context, source, disambiguation, n).isNull()) return {};
    const QString text = QString::fromUtf8(source);
    const qsizetype lead =
        text.size() - QString(text).remove(QRegularExpression(QStringLiteral("^\\s+"))).size();
    const qsizetype trail =
        text.size() - QString(text).remove(QRegularExpression(QStringLiteral("\\s+$"))).size();
    const QString core = text.mid(lead, text.size() - lead - trail);
    static const QString plain = QStringLiteral("aeiouncyAEIOUNCY");
    static const QString accented = QStringLiteral("áéîõüñçÿÅÉÎÕÜÑÇŸ");
    // Symbols: a capital alone or before a digit, a placeholder.
    static const QRegularExpression symbol(QStringLiteral("\\b[A-Z]\\d?\\b|%\\d"));
    QString out = core;
    QList<bool> keep(core.size(), false);
    for (auto it = symbol.globalMatch(core); it.hasNext();) {
      const auto m = it.next();
      for (qsizetype i = m.capturedStart(); i < m.capturedEnd(); ++i) keep[i] = true;
    }
    for (qsizetype i = 0; i < out.size(); ++i) {
      const qsizetype k = plain.indexOf(out.at(i));
      if (!keep[i] && k >= 0) out[i] = accented.at(k);
    }
    const qsizetype pad = std::max<qsizetype>(1, (core.size() * 4 + 9) / 10);
    out += QStringLiteral(" \u00b7") + QString(pad - 1, u'~');
    return text.left(lead) + out + text.right(trail);
  }

private:
  QTranslator marked_;
  bool loaded_ = false;
};

// One message of a .ts file.
struct TMessage {
  QString context;
  QString source;
  QString translation;
  QString type;  // "unfinished", "vanished", "obsolete" or empty
};

// The language a .ts file names and its messages.
QList<TMessage> readTs(const QString& path, QString* language) {
  QList<TMessage> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return messages;
  QXmlStreamReader xml(&file);
  QString context;
  TMessage m;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("TS")) {
      if (language != nullptr) *language = xml.attributes().value(QLatin1String("language")).toString();
    } else if (name == QLatin1String("context")) {
      context.clear();
    } else if (name == QLatin1String("name") && context.isEmpty()) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      m = TMessage{context, {}, {}, {}};
    } else if (name == QLatin1String("source")) {
      m.source = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      m.type = xml.attributes().value(QLatin1String("type")).toString();
      m.translation = xml.readElementText();
      messages << m;
    }
  }
  return messages;
}

QString tsPath(const QString& lang) {
  return QStringLiteral(QUORVEL_TRANSLATIONS_DIR "/quorvel_%1.ts").arg(lang);
}

// Symbols shown as they are in every language; practice's open answer
// and its marks (tick, cross, dash) among them.
bool isSymbol(const QString& text) {
  static const QRegularExpression symbol(QStringLiteral(
      "^\\s*([AB01]|\\+5V|0V|M[\\x{2081}-\\x{2084}]( \\?)?|[?\\x{2713}\\x{2717}\\x{2013}])\\s*$"));
  return symbol.match(text).hasMatch();
}

QString where(const QWidget* w) {
  return QStringLiteral("%1.%2").arg(w->window()->objectName(), w->objectName());
}

// The fonts that draw a text: every glyph must come from a font that has it.
QStringList missingGlyphs(const QString& text, const QFont& font) {
  QStringList missing;
  QTextLayout layout(text, font);
  layout.beginLayout();
  while (layout.createLine().isValid()) {
  }
  layout.endLayout();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    if (run.glyphIndexes().contains(0)) {
      QString chars;
      for (QChar c : text)
        if (!c.isSpace() && !QRawFont::fromFont(font).supportsCharacter(c) &&
            !run.rawFont().supportsCharacter(c))
          chars += c;
      missing << QStringLiteral("'%1' in %2").arg(chars.isEmpty() ? text : chars, run.rawFont().familyName());
    }
  }
  return missing;
}

// What one window shows, checked: a list of what does not fit or is not
// drawn, empty when all is well.
class TFitCheck {
public:
  explicit TFitCheck(TForm* form) : form_(form) {}

  QStringList run() {
    checkLabels();
    for (auto* w : client()->findChildren<TStaticText*>(Qt::FindDirectChildrenOnly)) checkStaticText(w);
    for (auto* w : client()->findChildren<TMemo*>(Qt::FindDirectChildrenOnly)) checkMemo(w);
    for (auto* w : client()->findChildren<TRadioButton*>(Qt::FindDirectChildrenOnly)) checkRadioButton(w);
    for (auto* w : client()->findChildren<TStringGrid*>(Qt::FindDirectChildrenOnly)) checkGrid(w);
    if (form_->menuBar() != nullptr) checkMenus(form_->menuBar());
    checkPractice();
    // The "why" view's legend, and the page its panel shows the picture of.
    for (auto* w : client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (w->isHidden() || !w->objectName().startsWith(QLatin1String("why"))) continue;
      if (w->layout() != nullptr) checkWhyPanel(w);
      for (auto* page : w->findChildren<QWidget*>())
        if (page->layout() != nullptr) checkWhyPanel(page);
    }
    return problems_;
  }

  // Every text the window shows or tells assistive technology, with the
  // widget that shows it and the font it is drawn in.
  void forEachText(const std::function<void(const QWidget*, const QString&, const QFont&)>& f) const {
    f(form_, form_->windowTitle(), form_->font());
    f(form_, form_->accessibleName(), form_->font());
    for (QWidget* w : client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (auto* l = qobject_cast<QLabel*>(w)) f(w, l->text(), l->font());
      if (auto* m = qobject_cast<TMemo*>(w)) f(w, m->toPlainText(), m->font());
      if (auto* r = qobject_cast<TRadioButton*>(w)) f(w, r->text(), r->font());
      if (auto* b = qobject_cast<QAbstractButton*>(w)) f(w, b->text(), b->font());
      // The practice panel: every text of its controls.
      if (w->objectName() == QLatin1String("paPanel"))
        for (QWidget* c : w->findChildren<QWidget*>()) {
          if (auto* l = qobject_cast<QLabel*>(c)) f(c, l->text(), l->font());
          if (auto* b = qobject_cast<QAbstractButton*>(c)) f(c, b->text(), b->font());
          if (!c->accessibleName().isEmpty()) f(c, c->accessibleName(), c->font());
          if (!c->accessibleDescription().isEmpty()) f(c, c->accessibleDescription(), c->font());
        }
      if (auto* g = qobject_cast<TStringGrid*>(w))
        for (int r = 0; r < g->rowCount(); ++r)
          for (int c = 0; c < g->columnCount(); ++c) f(w, g->cell(c, r), g->item(r, c)->font());
      if (!w->toolTip().isEmpty()) f(w, w->toolTip(), QToolTip::font());
      if (!w->accessibleName().isEmpty()) f(w, w->accessibleName(), w->font());
      if (!w->accessibleDescription().isEmpty()) f(w, w->accessibleDescription(), w->font());
      // The "why" view's panels: their labels' texts.
      if (!w->isHidden() && w->objectName().startsWith(QLatin1String("why")))
        for (auto* l : w->findChildren<QLabel*>()) f(l, l->text(), l->font());
    }
    if (QMenuBar* bar = form_->menuBar())
      for (QAction* a : bar->actions()) {
        f(bar, a->text(), bar->font());
        if (a->menu() != nullptr)
          for (QAction* item : a->menu()->actions()) f(a->menu(), item->text(), a->menu()->font());
      }
  }

private:
  QWidget* client() const { return form_->client(); }
  void problem(const QWidget* w, const QString& what) { problems_ << where(w) + QStringLiteral(": ") + what; }

  // Labels stand inside the window, apart from each other, on ground that
  // no other drawn part of the schematic covers.
  void checkLabels() {
    // The labels shown; practice hides the transistors' states.
    QList<TLabel*> labels;
    for (auto* l : client()->findChildren<TLabel*>(Qt::FindDirectChildrenOnly))
      if (l->isVisibleTo(form_) || !form_->isVisible()) labels << l;
    // Practice's answers in place of the states: boxes that must stand on
    // clear ground as the labels do.
    QList<QAbstractButton*> answers;
    for (auto* b : client()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
      if (b->objectName().startsWith(QLatin1String("pa")) && b->isVisibleTo(form_)) answers << b;
    for (auto* l : labels) l->setVisible(false);
    for (auto* b : answers) b->setVisible(false);
    const QImage ground = client()->grab().toImage();
    for (auto* l : labels) l->setVisible(true);
    for (auto* b : answers) b->setVisible(true);
    for (auto* b : answers) {
      const QRect r = b->geometry();
      if (!client()->rect().contains(r)) problem(b, QStringLiteral("reaches out of the window"));
      if (b->width() < b->sizeHint().width()) problem(b, QStringLiteral("narrower than its text"));
      const QRgb first = ground.pixel(r.topLeft());
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          if (ground.pixel(x, y) != first) {
            problem(b, QStringLiteral("\"%1\" %2 covers the schematic at %3,%4")
                           .arg(b->text(), rectText(r))
                           .arg(x)
                           .arg(y));
            y = r.bottom();
            break;
          }
    }
    const QRect inside = client()->rect();
    for (auto* l : labels) {
      const QRect r = l->geometry();
      if (l->width() < l->sizeHint().width()) problem(l, QStringLiteral("narrower than its caption"));
      if (!inside.contains(r)) {
        problem(l, QStringLiteral("%1 reaches out of the window").arg(rectText(r)));
        continue;
      }
      for (qsizetype j = labels.indexOf(l) + 1; j < labels.size(); ++j)
        if (labels.at(j)->geometry().intersects(r))
          problem(l, QStringLiteral("overlaps %1").arg(labels.at(j)->objectName()));
      // What the label draws: the whole box where it is opaque, else the
      // box round the pixels of its text.
      QRect drawn = r;
      if (!l->autoFillBackground()) {
        QImage ink(l->size(), QImage::Format_ARGB32);
        ink.fill(Qt::transparent);
        l->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
        QRect box;
        for (int y = 0; y < ink.height(); ++y)
          for (int x = 0; x < ink.width(); ++x)
            if (qAlpha(ink.pixel(x, y)) != 0) box |= QRect(x, y, 1, 1);
        drawn = box.translated(r.topLeft());
      }
      const QRgb first = ground.pixel(r.topLeft());
      int covered = 0;
      QPoint at;
      for (int y = drawn.top(); y <= drawn.bottom(); ++y)
        for (int x = drawn.left(); x <= drawn.right(); ++x)
          if (ground.pixel(x, y) != first) {
            if (covered++ == 0) at = QPoint(x, y);
          }
      if (covered > 0)
        problem(l, QStringLiteral("\"%1\" %2 covers %3 drawn pixels of the schematic, the first at %4,%5")
                       .arg(l->text(), rectText(r))
                       .arg(covered)
                       .arg(at.x())
                       .arg(at.y()));
    }
  }

  // A panel of the "why" view holds its texts at its width, inside the window.
  void checkWhyPanel(QWidget* w) {
    if (!client()->rect().contains(QRect(w->mapTo(client(), QPoint()), w->size())))
      problem(w, QStringLiteral("reaches out of the window"));
    const int need = w->layout()->totalHeightForWidth(w->width());
    if (need > w->height()) problem(w, QStringLiteral("needs %1 px, has %2").arg(need).arg(w->height()));
  }

  void checkStaticText(TStaticText* w) {
    const QRect box = w->contentsRect();
    const QRect text = w->fontMetrics().boundingRect(box, static_cast<int>(w->alignment()), w->text());
    if (text.width() > box.width() || text.height() > box.height())
      problem(w, QStringLiteral("\"%1\" needs %2x%3, its box is %4x%5")
                     .arg(w->text())
                     .arg(text.width())
                     .arg(text.height())
                     .arg(box.width())
                     .arg(box.height()));
    if (!client()->rect().contains(w->geometry())) problem(w, QStringLiteral("reaches out of the window"));
  }

  // The memo's text laid out at its width must fit its viewport: with no
  // scroll bar, a line below would not be seen.
  void checkMemo(TMemo* m) {
    QTextCursor end(m->document());
    end.movePosition(QTextCursor::End);
    const QRect last = m->cursorRect(end);
    const int lines = m->document()->documentLayout()->documentSize().toSize().height();
    if (last.bottom() >= m->viewport()->height())
      problem(m, QStringLiteral("%1 lines, the last one ends at y %2, the memo shows %3")
                     .arg(lines)
                     .arg(last.bottom())
                     .arg(m->viewport()->height()));
  }

  void checkRadioButton(TRadioButton* r) {
    if (r->width() < r->sizeHint().width()) problem(r, QStringLiteral("narrower than its caption"));
    if (r->geometry().right() >= client()->width())
      problem(r, QStringLiteral("\"%1\" ends at x %2, the window at %3")
                     .arg(r->text())
                     .arg(r->geometry().right())
                     .arg(client()->width() - 1));
  }

  // Each cell's text within its column, with the margins the item view
  // keeps on either side.
  void checkGrid(TStringGrid* g) {
    const int margin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    for (int r = 0; r < g->rowCount(); ++r)
      for (int c = 0; c < g->columnCount(); ++c) {
        const QTableWidgetItem* it = g->item(r, c);
        const int need = QFontMetrics(it->font()).horizontalAdvance(it->text()) + 2 * margin;
        if (need > g->columnWidth(c))
          problem(g, QStringLiteral("cell %1,%2 \"%3\" needs %4 px, its column has %5")
                         .arg(c)
                         .arg(r)
                         .arg(it->text())
                         .arg(need)
                         .arg(g->columnWidth(c)));
      }
  }

  // The practice panel: inside the window, each of its texts at full
  // width (a wrapping one at full height), all of them within its height.
  void checkPractice() {
    auto* panel = client()->findChild<QWidget*>(QStringLiteral("paPanel"), Qt::FindDirectChildrenOnly);
    if (panel == nullptr || !panel->isVisibleTo(form_)) return;
    if (!client()->rect().contains(panel->geometry()))
      problem(panel, QStringLiteral("reaches out of the window"));
    for (QWidget* c : panel->findChildren<QWidget*>()) {
      if (!c->isVisibleTo(panel)) continue;
      if (!panel->rect().contains(c->geometry()))
        problem(c, QStringLiteral("%1 reaches out of the panel %2")
                       .arg(rectText(c->geometry()), rectText(panel->rect())));
      if (auto* l = qobject_cast<QLabel*>(c)) {
        const bool cut =
            l->wordWrap() ? l->heightForWidth(l->width()) > l->height() : l->sizeHint().width() > l->width();
        if (cut)
          problem(l,
                  QStringLiteral("\"%1\" is cut in %2x%3").arg(l->text()).arg(l->width()).arg(l->height()));
      } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        if (b->sizeHint().width() > b->width())
          problem(b, QStringLiteral("\"%1\" needs %2 px, has %3")
                         .arg(b->text())
                         .arg(b->sizeHint().width())
                         .arg(b->width()));
      }
    }
    QLayout* layout = panel->layout();
    const int need = layout->hasHeightForWidth() ? layout->totalHeightForWidth(panel->width())
                                                 : layout->totalMinimumSize().height();
    if (need > panel->height())
      problem(panel, QStringLiteral("needs %1 px of height, has %2").arg(need).arg(panel->height()));
  }

  // The menu bar shows every menu (no extension button), each drop-down
  // every item at full width.
  void checkMenus(QMenuBar* bar) {
    bar->ensurePolished();
    for (QAction* a : bar->actions()) {
      const QRect r = bar->actionGeometry(a);
      if (r.isEmpty() || r.right() >= bar->width())
        problem(bar, QStringLiteral("menu \"%1\" does not fit the bar").arg(a->text()));
      if (QMenu* menu = a->menu()) {
        menu->ensurePolished();
        const QSize hint = menu->sizeHint();
        for (QAction* item : menu->actions())
          if (menu->fontMetrics().horizontalAdvance(item->text()) > hint.width())
            problem(menu, QStringLiteral("item \"%1\" wider than its menu").arg(item->text()));
      }
    }
  }

  static QString rectText(const QRect& r) {
    return QStringLiteral("(x %1-%2, y %3-%4)").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
  }

  TForm* form_;
  QStringList problems_;
};

// Fails with every problem listed, each on a line of its own (a failure
// message alone is cut short).
void verifyNone(const QStringList& problems) {
  for (const QString& p : problems) qWarning("%s", qPrintable(p));
  QVERIFY2(
      problems.isEmpty(),
      qPrintable(QStringLiteral("%1 problems, the first: %2").arg(problems.size()).arg(problems.value(0))));
}

// Every window in every state: the selector, then each gate window as
// designed (created, not yet shown), at rest, and with the inputs 10, 11
// and 01, then the same with the "why" view on. f gets the window and the
// state's name.
void forEachWindowState(const std::function<void(TForm*, const QString&)>& f) {
  f(fQuorvel, QStringLiteral("shown"));
  for (int gate = 0; gate < gateCount(); ++gate) {
    TGateForm* w = gateWindow(gate);
    w->ensurePolished();  // the captions as designed take their size
    f(w, QStringLiteral("designed"));
    chooseGate(gate);
    QVERIFY(waitUntilActive(w));
    f(w, QStringLiteral("rest"));
    auto click = [w](const char* area) {
      QTest::mouseClick(w->control<TImage>(area), Qt::LeftButton, {}, QPoint(35, 17));
    };
    click("imSwitch1");
    f(w, QStringLiteral("A"));
    click("imSwitch2");
    f(w, QStringLiteral("A and B"));
    click("imSwitch1");
    f(w, QStringLiteral("B"));
    // Practice: the questions open, all answered (with the longest
    // choices), checked, and the round complete.
    practiceChoice()->setChecked(true);
    TGatePractice* p = TGatePractice::of(*w);
    QVERIFY(p != nullptr);
    f(w, QStringLiteral("practice, open"));
    for (int k = 0; k < transistorCount(gate); ++k) {
      p->cycleConducts(k);
      p->cycleConducts(k);
    }
    p->cycleCurrent();
    p->cycleCurrent();
    for (int i = 0; i < (gate < 2 ? 3 : 2); ++i) p->cycleOutput();
    f(w, QStringLiteral("practice, answered"));
    p->checkModel();
    f(w, QStringLiteral("practice, checked"));
    for (const char* area : {"imSwitch2", "imSwitch1", "imSwitch2", "imSwitch1"}) {
      click(area);
      const PracticeFacts& t = p->facts();
      for (int k = 0; k < transistorCount(gate); ++k) p->setConducts(k, bool(t.conducts[std::size_t(k)]));
      p->setCurrentFlows(t.currentFlows);
      p->setOutput(t.output);
      p->checkModel();
    }
    QVERIFY(p->round().complete());
    f(w, QStringLiteral("practice, round complete"));
    practiceChoice()->setChecked(false);
  }
  whyChoice()->setChecked(true);
  for (int gate = 0; gate < 4; ++gate) {
    TGateForm* w = gateWindow(gate);
    chooseGate(gate);
    QVERIFY(waitUntilActive(w));
    const char* states[] = {"why rest", "why A", "why A and B", "why B"};
    for (int i = 0; i < 4; ++i) {
      if (i > 0)
        QTest::mouseClick(w->control<TImage>(i == 2 ? "imSwitch2" : "imSwitch1"), Qt::LeftButton, {},
                          QPoint(35, 17));
      f(w, QLatin1String(states[i]));
    }
  }
  whyChoice()->setChecked(false);
}

// The columns a text takes on a terminal: two for the wide characters of
// East Asian scripts, one for the others.
int terminalColumns(const QString& line) {
  int columns = 0;
  for (const char32_t c : line.toUcs4()) {
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6);
    columns += wide ? 2 : 1;
  }
  return columns;
}

// The About box as it is shown: its problems, and its OK button's text.
QStringList checkAboutBox(QString* okText) {
  QStringList problems;
  TModalAnswer answer([&](QMessageBox& box) {
    const QRect screen = box.screen()->availableGeometry();
    if (box.width() > screen.width() || box.height() > screen.height())
      problems << QStringLiteral("About box larger than the screen");
    // Read from the box as a whole, not from the labels Qt makes inside it.
    const QSize least = box.minimumSizeHint();
    const int need = box.hasHeightForWidth() ? box.heightForWidth(box.width()) : least.height();
    if (box.width() < least.width() || box.height() < need)
      problems << QStringLiteral("About box text \"%1\" is cut").arg(box.text());
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) *okText = ok->text();
  });
  fQuorvel->findChild<QAction*>(QStringLiteral("mHelpAbout"))->trigger();
  if (answer.caption().isEmpty()) problems << QStringLiteral("no About box");
  return problems;
}

// What the program logs while a test looks, but the offscreen platform's
// notes on what it cannot do (raise a window, pass size hints on), which
// it writes whenever a window is shown.
QStringList gLogged;
QtMessageHandler gPreviousHandler = nullptr;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (QGuiApplication::platformName() == QLatin1String("offscreen") &&
      text.startsWith(QLatin1String("This plugin does not support ")))
    return;
  gLogged << text;
}

class TRecordLog {
public:
  TRecordLog() {
    gLogged.clear();
    gPreviousHandler = qInstallMessageHandler(recordMessage);
  }
  ~TRecordLog() { qInstallMessageHandler(gPreviousHandler); }
  TRecordLog(const TRecordLog&) = delete;
  TRecordLog& operator=(const TRecordLog&) = delete;
};

}  // namespace

class TestTranslations : public QObject {
  Q_OBJECT
private slots:
  void cleanup();
  void choosesFirstSpokenLanguage_data();
  void choosesFirstSpokenLanguage();
  void everyLanguageIsBuiltIn();
  void windowsFit_data();
  void windowsFit();
  void glyphsDrawn_data();
  void glyphsDrawn();
  void missingGlyphSeen();
  void pseudoTranslationReachesEveryText();
  void labFits_data() { windowsFit_data(); }
  void labFits();
  void aboutBoxFits_data();
  void aboutBoxFits();
  void aboutLogsNothing_data();
  void aboutLogsNothing();
  void helpFitsTheTerminal_data();
  void helpFitsTheTerminal();
  void pseudoTranslationReachesTheHelp();
  void sourcesComplete_data();
  void sourcesComplete();
  void termsChosen_data();
  void termsChosen();
  void sourcesCurrent();

private:
  std::unique_ptr<TApplication> app_;
  std::unique_ptr<TPseudoTranslator> pseudo_;
};

void TestTranslations::cleanup() {
  app_.reset();
  if (pseudo_ != nullptr) QCoreApplication::removeTranslator(pseudo_.get());
  pseudo_.reset();
  TApplication::useLanguage({});
}

void TestTranslations::choosesFirstSpokenLanguage_data() {
  QTest::addColumn<QStringList>("ui");
  QTest::addColumn<QString>("chosen");
  QTest::newRow("none") << QStringList{} << QString();
  QTest::newRow("C") << QStringList{"C"} << QString();
  QTest::newRow("German") << QStringList{"de"} << "de";
  QTest::newRow("German of Austria") << QStringList{"de-AT", "de"} << "de";
  QTest::newRow("English before German") << QStringList{"en-GB", "de"} << QString();
  QTest::newRow("unknown, then French") << QStringList{"xx", "fr-CA"} << "fr";
  QTest::newRow("unspoken, then Polish") << QStringList{"fi-FI", "fi", "pl"} << "pl";
  QTest::newRow("Brazilian") << QStringList{"pt-BR"} << "pt_BR";
  QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT"} << "pt_BR";
  QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN", "zh-CN"} << "zh_CN";
  QTest::newRow("Chinese of Singapore") << QStringList{"zh-SG"} << "zh_CN";
  QTest::newRow("Traditional Chinese, then Russian") << QStringList{"zh-TW", "ru"} << "ru";
  QTest::newRow("only unspoken") << QStringList{"ja", "ko"} << QString();
}

void TestTranslations::choosesFirstSpokenLanguage() {
  QFETCH(QStringList, ui);
  QFETCH(QString, chosen);
  QCOMPARE(TApplication::chooseLanguage(ui, kShipped), chosen);
}

void TestTranslations::everyLanguageIsBuiltIn() {
  QStringList built = TApplication::languages();
  built.sort();
  QStringList shipped = kShipped;
  shipped.sort();
  QCOMPARE(built, shipped);
  for (const QString& lang : kShipped) {
    QCOMPARE(TApplication::useLanguage({lang}), lang);
    // The layouts' texts and the texts made in code both come out
    // translated.
    QVERIFY(QCoreApplication::translate("TfQuorvel", "Gate to be simulated:") != "Gate to be simulated:");
    QVERIFY(QCoreApplication::translate("TGateForm", "Truth table") != "Truth table");
    // The About text keeps its designed breaks in every language.
    const QStringList parts = aboutBoxText().split(QStringLiteral("\r\n"));
    QCOMPARE(parts.size(), 4);
    QVERIFY(!parts[0].isEmpty() && !parts[1].isEmpty() && parts[2].isEmpty());
    // The version and the year of the build, every placeholder filled.
    QVERIFY2(parts[3].contains(QStringLiteral(QUORVEL_VERSION)), qPrintable(parts[3]));
    QVERIFY2(parts[3].contains(QStringLiteral(QUORVEL_RELEASE_DATE).left(4)), qPrintable(parts[3]));
    QVERIFY2(!parts[3].contains(QLatin1Char('%')), qPrintable(parts[3]));
  }
  QCOMPARE(TApplication::useLanguage({}), QString());
  QCOMPARE(QCoreApplication::translate("TGateForm", "Truth table"), QStringLiteral("Truth table"));
  // In English: the designed lines and breaks.
  QVERIFY(aboutBoxText().startsWith(
      QStringLiteral("Basic logic gates circuits:\r\nMOSFET NAND and NOR gates.\r\n\r\nVersion ")));
}

void TestTranslations::windowsFit_data() {
  QTest::addColumn<QString>("lang");
  QTest::newRow("English") << QString();
  for (const QString& lang : kShipped) QTest::newRow(qPrintable(lang)) << lang;
}

void TestTranslations::windowsFit() {
  QFETCH(QString, lang);
  QString used;
  app_ = startProgram({lang.isEmpty() ? QStringLiteral("en") : lang}, &used);
  QCOMPARE(used, lang);
  QVERIFY(waitUntilActive(fQuorvel));
  QStringList problems;
  forEachWindowState([&](TForm* w, const QString& state) {
    for (const QString& p : TFitCheck(w).run()) problems << state + QStringLiteral(": ") + p;
  });
  problems.removeDuplicates();
  verifyNone(problems);
}

void TestTranslations::glyphsDrawn_data() { windowsFit_data(); }

void TestTranslations::glyphsDrawn() {
  QFETCH(QString, lang);
  QString used;
  app_ = startProgram({lang.isEmpty() ? QStringLiteral("en") : lang}, &used);
  QCOMPARE(used, lang);
  QVERIFY(waitUntilActive(fQuorvel));
  QStringList problems;
  forEachWindowState([&](TForm* w, const QString&) {
    TFitCheck(w).forEachText([&](const QWidget* widget, const QString& text, const QFont& font) {
      for (const QString& m : missingGlyphs(text, font)) problems << where(widget) + QStringLiteral(": ") + m;
    });
  });
  problems.removeDuplicates();
  verifyNone(problems);
}

// The glyph check sees a character that no font draws (an unassigned
// code point) and passes the ones every font here has.
void TestTranslations::missingGlyphSeen() {
  const QFont font = QApplication::font();
  QVERIFY(missingGlyphs(QStringLiteral("Out"), font).isEmpty());
  QVERIFY(!missingGlyphs(QStringLiteral("Out ") + QChar(0x0378), font).isEmpty());
}

// The lab's texts in every language: each caption and choice within its
// box, the wrapped legend and experiments within the height the window
// gives them, the window no smaller than its layout asks, the regions'
// words within the room beside a transistor, and every glyph drawn.
void TestTranslations::labFits() {
  QFETCH(QString, lang);
  QString used;
  app_ = startProgram({lang.isEmpty() ? QStringLiteral("en") : lang}, &used);
  QCOMPARE(used, lang);
  QStringList problems;
  for (int gate = 0; gate < gateCount(); ++gate) {
    TLabWindow* lab = openLab(*gateWindow(gate));
    QVERIFY(waitUntilActive(lab));
    const QString name = QString::fromLatin1(gateName(gate));
    const QSize needed = lab->layout()->minimumSize();
    if (needed.width() > lab->width() || needed.height() > lab->height())
      problems << QStringLiteral("%1: the window %2 x %3 is smaller than its layout, %4 x %5")
                      .arg(name)
                      .arg(lab->width())
                      .arg(lab->height())
                      .arg(needed.width())
                      .arg(needed.height());
    auto glyphs = [&](const QWidget* w, const QString& text, const QFont& font) {
      for (const QString& m : missingGlyphs(text, font))
        problems << name + u' ' + where(w) + QStringLiteral(": ") + m;
    };
    glyphs(lab, lab->windowTitle(), lab->font());
    for (QLabel* l : lab->findChildren<QLabel*>()) {
      glyphs(l, l->text(), l->font());
      const QRect box = l->contentsRect();
      const bool fits = l->wordWrap() ? l->heightForWidth(box.width()) <= l->height()
                                      : QFontMetrics(l->font()).horizontalAdvance(l->text()) <= box.width();
      if (!fits || !lab->rect().contains(QRect(l->mapTo(lab, QPoint()), l->size())))
        problems << QStringLiteral("%1: \"%2\" does not fit its %3 x %4")
                        .arg(name, l->text())
                        .arg(l->width())
                        .arg(l->height());
    }
    for (QComboBox* c : lab->findChildren<QComboBox*>())
      for (int i = 0; i < c->count(); ++i) {
        glyphs(c, c->itemText(i), c->font());
        if (QFontMetrics(c->font()).horizontalAdvance(c->itemText(i)) + 40 > c->width())
          problems << QStringLiteral("%1: choice \"%2\" wider than its box").arg(name, c->itemText(i));
      }
    for (QWidget* w : lab->findChildren<QWidget*>()) {
      glyphs(w, w->accessibleName(), w->font());
      glyphs(w, w->accessibleDescription(), w->font());
    }
    const QFont bold = pixelFont(lab->font(), 13, true);
    for (const char* region : {"off", "lin.", "sat."}) {
      const QString text = QCoreApplication::translate("TLab", region);
      glyphs(lab->schematic(), text, bold);
      if (QFontMetrics(bold).horizontalAdvance(text) > 48)
        problems
            << QStringLiteral("%1: region \"%2\" wider than the room beside a transistor").arg(name, text);
    }
    lab->close();
  }
  problems.removeDuplicates();
  verifyNone(problems);
}

void TestTranslations::pseudoTranslationReachesEveryText() {
  pseudo_ = std::make_unique<TPseudoTranslator>();
  QVERIFY(pseudo_->loaded());
  QCoreApplication::installTranslator(pseudo_.get());
  app_ = startProgram();
  QVERIFY(waitUntilActive(fQuorvel));
  QStringList untranslated, overflow;
  forEachWindowState([&](TForm* w, const QString& state) {
    TFitCheck check(w);
    check.forEachText([&](const QWidget* widget, const QString& text, const QFont&) {
      if (!text.isEmpty() && !isSymbol(text) && !text.contains(u'·'))
        untranslated << where(widget) + QStringLiteral(": \"") + text + u'"';
    });
    for (const QString& p : check.run()) overflow << state + QStringLiteral(": ") + p;
  });
  untranslated.removeDuplicates();
  overflow.removeDuplicates();
  verifyNone(untranslated);
  // Texts 40 % longer cannot all fit: the checks must see it. What they
  // report tells which boxes are tight; every other box has that room.
  QVERIFY(!overflow.isEmpty());
  qInfo("Boxes without room for 40 %% more:\n%s", qPrintable(overflow.join(QLatin1Char('\n'))));
}

void TestTranslations::aboutBoxFits_data() { windowsFit_data(); }

void TestTranslations::aboutBoxFits() {
  QFETCH(QString, lang);
  QString used;
  app_ = startProgram({lang.isEmpty() ? QStringLiteral("en") : lang}, &used);
  QCOMPARE(used, lang);
  QVERIFY(waitUntilActive(fQuorvel));
  QString ok;
  const QStringList problems = checkAboutBox(&ok);
  verifyNone(problems);
  // Qt's own word for the button, from Qt's translations where the system
  // has them (Debian: qt6-translations-l10n).
  const QString qtFile =
      QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_%1.qm").arg(lang);
  if (!lang.isEmpty() && QFile::exists(qtFile)) {
    QTranslator qt;
    QVERIFY(qt.load(qtFile));
    QCOMPARE(ok, qt.translate("QPlatformTheme", "OK"));
  } else {
    QCOMPARE(ok, QStringLiteral("OK"));
  }
}

void TestTranslations::aboutLogsNothing_data() { windowsFit_data(); }

// Help > About fills every placeholder of its text with as many values as
// the text has, in every language: Qt logs nothing.
void TestTranslations::aboutLogsNothing() {
  QFETCH(QString, lang);
  QString used;
  app_ = startProgram({lang.isEmpty() ? QStringLiteral("en") : lang}, &used);
  QCOMPARE(used, lang);
  QVERIFY(waitUntilActive(fQuorvel));
  QString text;
  {
    TRecordLog log;
    TModalAnswer answer([&](QMessageBox& box) { text = box.text(); });
    fQuorvel->findChild<QAction*>(QStringLiteral("mHelpAbout"))->trigger();
    QVERIFY(!answer.caption().isEmpty());
  }
  QVERIFY2(text.contains(QStringLiteral(QUORVEL_VERSION)), qPrintable(text));
  verifyNone(gLogged);
}

// The names the program hands its command line.
TCommandLineNames joinNames() {
  TCommandLineNames names;
  for (const QString& f : pictureFormatNames()) names.formats.push_back(f.toStdString());
  return names;
}

void TestTranslations::helpFitsTheTerminal_data() { windowsFit_data(); }

// --help in every language within a terminal of 80 columns, a line for
// each of the English lines at least, and translated where a translation
// is loaded.
void TestTranslations::helpFitsTheTerminal() {
  QFETCH(QString, lang);
  QCOMPARE(TApplication::useLanguage({lang.isEmpty() ? QStringLiteral("en") : lang}), lang);
  const TTranslate translate = [](const char* english) {
    return TApplication::translate("TCommandLine", english).toStdString();
  };
  const QString help = QString::fromStdString(usageText(joinNames(), translate));
  const QStringList lines = help.split(u'\n');
  QStringList problems;
  for (const QString& line : lines)
    if (terminalColumns(line) > 79)
      problems << QStringLiteral("%1 columns: %2").arg(terminalColumns(line)).arg(line);
  verifyNone(problems);
  const QString english = QString::fromStdString(usageText(joinNames()));
  QVERIFY(lines.size() >= english.split(u'\n').size());
  QCOMPARE(help == english, lang.isEmpty());
}

// Every line of the help and every error of the command line goes
// through translation.
void TestTranslations::pseudoTranslationReachesTheHelp() {
  TPseudoTranslator pseudo;
  QVERIFY(pseudo.loaded());
  const TTranslate translate = [&](const char* english) {
    const QString t = pseudo.translate("TCommandLine", english, nullptr, -1);
    return t.isNull() ? std::string(english) : t.toStdString();
  };
  // An option's text and the lines that go on under it, as one.
  QStringList entries;
  for (const QString& line : QString::fromStdString(usageText(joinNames(), translate)).split(u'\n'))
    if (line.startsWith(QString(21, u' ')) && !entries.isEmpty())
      entries.last() += u'\n' + line;
    else if (!line.isEmpty())
      entries << line;
  QStringList untranslated;
  for (const QString& entry : entries)
    if (!entry.contains(u'·')) untranslated << entry;
  const char* const errors[][3] = {
      {"--frobnicate"}, {"plain"}, {"--export", "x", "--format=gif"}, {"--scale", "2"}, {"--export"}};
  for (const auto& e : errors) {
    std::vector<const char*> argv{"quorvel"};
    for (const char* a : e)
      if (a != nullptr) argv.push_back(a);
    const TCommandLine c =
        parseCommandLine(static_cast<int>(argv.size()), argv.data(), joinNames(), translate);
    QCOMPARE(c.action, TCommandLine::TAction::Error);
    // The message and the "try --help" around it, both translated.
    if (QString::fromStdString(c.message).count(u'·') < 2) untranslated << QString::fromStdString(c.message);
  }
  verifyNone(untranslated);
}

void TestTranslations::sourcesComplete_data() {
  QTest::addColumn<QString>("lang");
  for (const QString& lang : kShipped) QTest::newRow(qPrintable(lang)) << lang;
}

// Every message of a shipped .ts is translated, keeps the placeholders and
// the blanks that place it, and the designed status captions are the same
// words as the ones the circuit writes.
void TestTranslations::sourcesComplete() {
  QFETCH(QString, lang);
  QString language;
  const QList<TMessage> messages = readTs(tsPath(lang), &language);
  QVERIFY(!messages.isEmpty());
  QCOMPARE(QLocale(language).language(), QLocale(lang).language());
  QCOMPARE(QLocale(language).territory(), QLocale(lang).territory());
  static const QRegularExpression placeholder(QStringLiteral("%\\d"));
  static const QRegularExpression lead(QStringLiteral("^\\s*")), trail(QStringLiteral("\\s*$"));
  auto all = [](const QString& text, const QRegularExpression& re) {
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();) found << it.next().captured();
    found.sort();
    return found;
  };
  QHash<QString, QString> byKey;
  for (const TMessage& m : messages) byKey.insert(m.context + u'|' + m.source, m.translation);
  QStringList problems;
  for (const TMessage& m : messages) {
    const QString what = QStringLiteral("%1 \"%2\": ").arg(m.context, m.source);
    if (!m.type.isEmpty()) problems << what + m.type;
    if (m.translation.trimmed().isEmpty()) problems << what + QStringLiteral("no translation");
    if (all(m.source, placeholder) != all(m.translation, placeholder))
      problems << what + QStringLiteral("placeholders differ");
    const QString trimmed = m.source.trimmed();
    if (m.source != trimmed && byKey.contains(m.context + u'|' + trimmed) &&
        (trimmed == "on" || trimmed == "off")) {
      // The state before the first activation: the same word, its blanks
      // dropped where the word is too long for them.
      if (m.translation.trimmed() != byKey.value(m.context + u'|' + trimmed))
        problems << what + QStringLiteral("not the same word as \"%1\"").arg(trimmed);
      continue;
    }
    if (lead.match(m.source).captured() != lead.match(m.translation).captured() ||
        trail.match(m.source).captured() != trail.match(m.translation).captured())
      problems << what + QStringLiteral("blanks at its ends differ");
  }
  verifyNone(problems);
}

void TestTranslations::termsChosen_data() {
  QTest::addColumn<QString>("lang");
  QTest::addColumn<QString>("context");
  QTest::addColumn<QString>("source");  // empty: every message of the context
  QTest::addColumn<QString>("term");    // a regular expression
  QTest::addColumn<bool>("present");
  const QString model = QStringLiteral(
      "Model: +5V supply, R₁ = %1, each conducting MOSFET %2, |V_T| = %3 for N and P channel; an open switch "
      "leaves its input at 0 V; gates and lamps draw no current.");
  const QString about = QStringLiteral(
      "The key V in a gate window, or Gate > Show why, shows every wire's voltage, the current and why the "
      "output "
      "is what it is. Its model: +5V supply, R₁ = 10 kΩ, each conducting MOSFET 100 Ω, |V_T| = 1 V; gates "
      "and "
      "lamps draw no current.");
  const QString ask = QStringLiteral("%1, on or off? Your answer: %2");
  const QString hint = QStringLiteral("Click or press %1: on or off");
  const QString power = QStringLiteral("Power from the supply: %1");
  auto row = [](const char* name, const QString& lang, const QString& context, const QString& source,
                const QString& term,
                bool present) { QTest::newRow(name) << lang << context << source << term << present; };
  // The switch drawn is a simple on/off switch, not a changeover one.
  row("pl: no changeover switch", "pl", {}, {}, "[Pp]rzełącznik", false);
  row("pl: switch of the explanation", "pl", "TWhyView", "switch %1 is closed: %1 = %2", "^wyłącznik ", true);
  row("pl: switch of the worksheet", "pl", "TWorksheet", "Switch A %1, switch B %2", "^Wyłącznik A", true);
  row("ru: no changeover switch", "ru", {}, {}, "[Пп]ереключател", false);
  row("ru: one word for the switch", "ru", {}, {}, "(?<!\\w)[Кк]люч", false);
  row("ru: switch of the explanation", "ru", "TWhyView", "switch %1 is open: %1 = %2", "^выключатель ", true);
  row("ru: switch of the worksheet", "ru", "TWorksheet", "Switch A %1, switch B %2", "^Выключатель A", true);
  // The output is Y, as the schematic and the truth table name it.
  row("nl: no Uitg.", "nl", {}, {}, "Uitg\\.", false);
  row("nl: Y floats", "nl", "TWhyView", "Out is floating: its level is not defined", "^Y zweeft", true);
  row("pl: no Wyj.", "pl", {}, {}, "Wyj\\.", false);
  row("pl: Y is low", "pl", "TWhyView", "Out = %1: low", "^Y\u00a0=", true);
  // Exit is not the output.
  row("tr: Exit", "tr", "TfQuorvel", "Exit", "^Çık$", true);
  row("tr: the lamp does not shine", "tr", {}, {}, "sönük", false);
  row("tr: dark lamp", "tr", "TWhyView", "The output lamp is dark.", "yanmıyor", true);
  // An undriven node floats; "potenzialfrei" is an isolated contact.
  row("de: no potenzialfrei", "de", {}, {}, "potenzialfrei", false);
  row("de: floating node", "de", "TWhyView", "floating", "^floatend$", true);
  row("de: Y floats", "de", "TWhyView", "Out is floating: its level is not defined", "^Y floatet", true);
  // French sets a non-breaking space before its high punctuation and
  // inside its quotation marks.
  row("fr: no ordinary space before : ; ? ! or inside « »", "fr", {}, {}, " [:;?!»]|« ", false);
  // The supply is not the MOSFET's source, the MOSFET's gates not the
  // logic gates of the title.
  row("es: the supply", "es", "TWhyView", power, "fuente de alimentación", true);
  row("es: the MOSFET's gates", "es", "TWhyView", model, "puertas de los MOSFET", true);
  row("es: the MOSFET's gates, About", "es", "TWhyView", about, "puertas de los MOSFET", true);
  row("pt_BR: the supply", "pt_BR", "TWhyView", power, "fonte de alimentação", true);
  row("pt_BR: the MOSFET's gates", "pt_BR", "TWhyView", model, "portas dos MOSFETs", true);
  row("pt_BR: the MOSFET's gates, About", "pt_BR", "TWhyView", about, "portas dos MOSFETs", true);
  row("pl: the transistors' gates", "pl", "TWhyView", model, "bramki tranzystorów", true);
  row("tr: the supply", "tr", "TWhyView", power, "^Beslemeden", true);
  // Two states alike in form.
  row("es: conduce o en corte", "es", "TGatePractice", hint, "conduce o en corte", true);
  row("pt_BR: conduz ou em corte", "pt_BR", "TGatePractice", ask, "conduz ou em corte", true);
  row("pt_BR: conduz ou em corte, hint", "pt_BR", "TGatePractice", hint, "conduz ou em corte", true);
  row("pl: the explanation's off", "pl", "TWhyView", "off", "^nie przewodzi$", true);
  row("pl: no zatkany", "pl", {}, {}, "zatkany", false);
  // Czech says H and L for the levels, in practice as everywhere.
  row("cs: high", "cs", "TGatePractice", "high", "^úroveň H$", true);
  row("cs: low above 0 V", "cs", "TGatePractice", "low: above 0 V", "^úroveň L: ", true);
  // What a screen reader says is whole words, not the box's abbreviations.
  row("pl: spoken question", "pl", "TGatePractice", ask, "przewodzi czy nie przewodzi", true);
  row("pl: spoken hint", "pl", "TGatePractice", hint, "wł\\.|wył\\.", false);
  row("cs: spoken question", "cs", "TGatePractice", ask, "vede, nebo nevede", true);
  row("cs: spoken hint", "cs", "TGatePractice", hint, "zap\\.|vyp\\.", false);
  row("ru: spoken question", "ru", "TGatePractice", ask, "открыт или закрыт", true);
  row("ru: spoken hint", "ru", "TGatePractice", hint, "откр\\.|закр\\.", false);
  // The panel calls the networks what the schematic's labels call them.
  row("ru: no workshop jargon", "ru", {}, {}, "(?<!\\w)(подтяжка|стяжка)", false);
  // Italian speaks to the user as its older texts do.
  row("it: the register of the older texts", "it", "TGatePractice", {}, "(?<!\\w)(premi|Clicca|tua)(?!\\w)",
      false);
  // The lab writes its units as the why view does (Russian: В, мА, кОм);
  // the node names +5V and 0V and the symbols V_T, V_OL ... stay.
  row("ru: the lab's units", "ru", "TLab", {}, "(?<![\\w+])(V|mA|kΩ|Ω|pF|ns)(?!\\w)", false);
  row("ru: the lab's volts", "ru", "TLab", "%1 V", "^%1[\\s ]В$", true);
  // The bar before a language's own threshold symbol holds to it.
  for (const char* lang : {"de", "pl", "cs", "ru"}) {
    const QString name = QStringLiteral("%1: bars of the threshold").arg(QLatin1String(lang));
    row(qPrintable(name), QLatin1String(lang), "TWhyView", model, "\\|\u2060U_[^|]+\\|\u2060", true);
    row(qPrintable(name + QStringLiteral(", About")), QLatin1String(lang), "TWhyView", about,
        "\\|\u2060U_[^|]+\\|\u2060", true);
  }
  // A number keeps its unit, and "=" what stands either side of it, on
  // its line; a bar before it, after which a line may end, holds to it by
  // a word joiner.
  for (const QString& lang : kShipped)
    for (const char* context : {"TWhyView", "TGatePractice"}) {
      const QString name = QStringLiteral("%1 %2: units and = held").arg(lang, QLatin1String(context));
      row(qPrintable(name), lang, QLatin1String(context), {},
          "(\\d|%\\d) (V|mA|mW|W|kΩ|Ω)(?!\\w)| =|= |\\|\u00a0", false);
    }
}

// The words the teachers of each language chose, and the ones they ruled
// out, in the .ts files.
void TestTranslations::termsChosen() {
  QFETCH(QString, lang);
  QFETCH(QString, context);
  QFETCH(QString, source);
  QFETCH(QString, term);
  QFETCH(bool, present);
  const QRegularExpression re(term, QRegularExpression::UseUnicodePropertiesOption);
  QVERIFY2(re.isValid(), qPrintable(re.errorString()));
  int looked = 0;
  QStringList problems;
  for (const TMessage& m : readTs(tsPath(lang), nullptr)) {
    if ((!context.isEmpty() && m.context != context) || (!source.isEmpty() && m.source != source)) continue;
    ++looked;
    if (re.match(m.translation).hasMatch() != present)
      problems << QStringLiteral("%1 \"%2\": \"%3\" %4 %5")
                      .arg(m.context, m.source, m.translation,
                           present ? QStringLiteral("lacks") : QStringLiteral("has"), term);
  }
  QVERIFY2(looked > 0, "no such message");
  verifyNone(problems);
}

// The .ts files hold exactly the texts the sources mark now: lupdate run
// afresh finds no more and no fewer.
void TestTranslations::sourcesCurrent() {
  if (QStringLiteral(QUORVEL_LUPDATE).isEmpty())
    QSKIP("lupdate is a tool of the build host, not of this one");
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
  QStringList args{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")};
  // The sources the build hands lupdate, one a line.
  QFile list(QStringLiteral(QUORVEL_L10N_SOURCES_LIST));
  QVERIFY2(list.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(list.fileName()));
  const QStringList sources = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
  QVERIFY(!sources.isEmpty());
  args << sources;
  args << QStringLiteral("-ts") << fresh;
  QProcess lupdate;
  lupdate.start(QStringLiteral(QUORVEL_LUPDATE), args);
  QVERIFY(lupdate.waitForFinished(120000));
  QCOMPARE(lupdate.exitCode(), 0);
  auto keys = [](const QList<TMessage>& messages) {
    QStringList k;
    for (const TMessage& m : messages)
      if (m.type != QLatin1String("vanished") && m.type != QLatin1String("obsolete"))
        k << m.context + u'|' + m.source;
    k.sort();
    return k;
  };
  const QStringList expected = keys(readTs(fresh, nullptr));
  QVERIFY(!expected.isEmpty());
  for (const QString& lang : kShipped) QCOMPARE(keys(readTs(tsPath(lang), nullptr)), expected);
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
