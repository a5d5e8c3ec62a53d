#include "forms/builder.h"

#include "forms/appearance.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/layouttext.h"
#include "forms/memo.h"
#include "forms/radiobutton.h"
#include "forms/shape.h"
#include "forms/statictext.h"
#include "forms/stringgrid.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A translated caption wider than its designed box widens the box into
// the free room the layouts leave beside their static texts (titles and
// headings stand alone on their rows): a left-aligned text to the right,
// a centred one evenly on both sides, never nearer than kEdgeRoom px to
// the window's edge. The stored captions fit their boxes: untranslated,
// nothing is measured or moved.
constexpr int kEdgeRoom = 5;

void widenToCaption(QWidget* st, const QString& caption, TAlignment alignment) {
  const int frame = st->width() - st->contentsRect().width();
  const QFontMetrics metrics = st->fontMetrics();
  const int need = std::max(metrics.horizontalAdvance(caption),
                            metrics.boundingRect(QRect(), Qt::AlignLeft, caption).width()) +
                   frame;
  if (need <= st->width()) return;
  const int parentWidth = st->parentWidget()->width();
  QRect box = st->geometry();
  if (alignment == taCenter) {
    const int room = std::min(box.left(), parentWidth - 1 - box.right()) - kEdgeRoom;
    const int grow = std::min((need - box.width() + 1) / 2, std::max(room, 0));
    box.adjust(-grow, 0, grow, 0);
  } else if (alignment == taLeftJustify) {
    box.setRight(std::min(box.left() + need - 1, parentWidth - 1 - kEdgeRoom));
  }
  st->setGeometry(box);
}

bool isWindowedKind(TControlKind k) {
  return k == TControlKind::StaticText || k == TControlKind::Memo || k == TControlKind::StringGrid ||
         k == TControlKind::RadioButton;
}

// Every new widget posts itself a polish request, which the first pass of
// the event loop delivers: for a window hidden at start-up, that would
// resolve the fonts, measure the labels and lay out the texts of controls
// nobody sees yet, before the first window is painted. While such a window
// has not been shown, its widgets let those requests go by; its first show
// polishes the whole window (QWidget::show polishes it and its children),
// and a control that needs its polish sooner (a size hint) polishes itself.
class TPolishAtFirstShow : public QObject {
public:
  explicit TPolishAtFirstShow(QWidget& window) : QObject(&window) {
    window.installEventFilter(this);
    for (QWidget* w : window.findChildren<QWidget*>()) w->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::PolishRequest) return true;
    // Shown: from now on every request goes through (deleting a filter
    // removes it from every object it watches).
    if (e->type() == QEvent::Show && watched == parent()) deleteLater();
    return false;
  }
};

}  // namespace

void buildControls(TForm& form, const TFormSpec& spec, QWidget& client) {
  // The form as a widget: the owner of the controls' connections.
  QWidget& window = *client.window();
  QWidget* parent = &client;
  std::vector<std::pair<int, QWidget*>> tabbed;
  std::vector<QWidget*> windowed;

  for (const TControlRow& row : spec.controls) {
    const TSettings& s = row.set;
    const QString caption = layoutText(spec, s.caption);
    QWidget* w = nullptr;
    switch (row.kind) {
      case TControlKind::Shape: {
        auto* shape = new TShape(parent);
        shape->setShapeType(s.Shape);
        shape->setBrushColor(s.brushColor);
        shape->viewSetBrushStyle(s.brushStyle);
        w = shape;
        break;
      }
      case TControlKind::Image: {
        auto* image = new TImage(parent);
        image->setPictureSource(s.shownPicture);
        if (s.OnClick != nullptr)
          QObject::connect(image, &TImage::clicked, &window, [&form, h = s.OnClick] { h(form); });
        w = image;
        break;
      }
      case TControlKind::Label: {
        auto* label = new TLabel(parent, &spec);
        w = label;
        break;
      }
      case TControlKind::StaticText: {
        auto* st = new TStaticText(parent);
        st->setText(caption);
        st->setAlignment((s.alignment == taCenter         ? Qt::AlignHCenter
                          : s.alignment == taRightJustify ? Qt::AlignRight
                                                          : Qt::AlignLeft) |
                         Qt::AlignTop);
        w = st;
        break;
      }
      case TControlKind::Memo: {
        auto* memo = new TMemo(parent);
        memo->setReadOnly(s.readOnly);
        w = memo;
        break;
      }
      case TControlKind::StringGrid: {
        w = new TStringGrid(parent);
        break;
      }
      case TControlKind::RadioButton: {
        auto* rb = new TRadioButton(parent);
        rb->setText(caption);
        // The blank that keeps the caption off the indicator is not read out.
        if (caption.trimmed() != caption) rb->setAccessibleName(caption.trimmed());
        if (s.OnChange != nullptr)
          QObject::connect(rb, &QRadioButton::toggled, &window, [&form, h = s.OnChange] { h(form); });
        w = rb;
        break;
      }
    }
    w->setObjectName(QString::fromLatin1(row.name));
    w->setGeometry(row.left, row.Top, row.width, row.height);
    applyFont(w, s.font);
    if (s.color != clDefault && !s.Transparent) {
      w->setAutoFillBackground(true);
      setPaletteColor(w, QPalette::Window, toQColor(s.color, w->palette()));
    }
    if (row.kind == TControlKind::StaticText && s.caption != nullptr &&
        caption != QString::fromUtf8(s.caption))
      widenToCaption(w, caption, s.alignment);
    if (row.kind == TControlKind::Memo) {
      // The text last, once the box has its width and font: it is laid
      // out once instead of once for every change.
      static_cast<TMemo*>(w)->setPlainText(caption);
    }
    if (row.kind == TControlKind::Label) {
      auto* label = static_cast<TLabel*>(w);
      label->setText(caption);
      label->fitCaption();  // labels size themselves to their caption
      if (s.font.color != clDefault) label->viewSetFontColor(s.font.color);
    }
    if (row.kind == TControlKind::RadioButton) {
      // Radio buttons size themselves to their caption, as labels do.
      w->resize(w->sizeHint().width(), row.height);
    }
    if (row.kind == TControlKind::StringGrid && s.grid != nullptr)
      static_cast<TStringGrid*>(w)->setup(*s.grid, window.palette().color(QPalette::Button),
                                          [&spec](const char* cell) { return layoutText(spec, cell); });
    if (s.cursor == crHandPoint) w->setCursor(Qt::PointingHandCursor);
    if (s.hint != nullptr && s.ShowHint) w->setToolTip(layoutText(spec, s.hint));
    if (!s.Enabled) w->setEnabled(false);
    if (s.tabStop == TTriState::Off) w->setFocusPolicy(Qt::NoFocus);
    if (s.tabOrder >= 0 && w->focusPolicy() != Qt::NoFocus) tabbed.emplace_back(s.tabOrder, w);
    if (isWindowedKind(row.kind)) windowed.push_back(w);
  }

  // Windowed controls lie above every drawn one, among themselves in
  // creation order; drawn controls stack in creation order.
  for (QWidget* w : windowed) w->raise();
  std::stable_sort(tabbed.begin(), tabbed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < tabbed.size(); ++i)
    QWidget::setTabOrder(tabbed[i - 1].second, tabbed[i].second);
  if (!spec.visible) new TPolishAtFirstShow(window);
}
