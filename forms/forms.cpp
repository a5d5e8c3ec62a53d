/*
 * Turns layout tables into live Qt windows and runs the program around them. TApplication starts
 * the toolkit in Initialize, takes in forms through Adopt, shows the visible ones in Run and
 * destroys them before the toolkit. Adopt calls TForm::Loaded, which sets the window's font and
 * colour, makes the menu and lets BuildControls create a widget for each table row. Handlers are
 * given as text and looked up among the form's slots; names not found travel back to Adopt, which
 * stops the program. Order matters: fonts before sizes, geometry before grids, controls before
 * OnCreate.
 */
#include "forms/forms.h"

#include "pictures/pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <utility>

// ---------------------------------------------------------------- colours

QColor ToQColor(TColor c, const QPalette& palette) {
  // clWindow follows the palette; other values are read as red, green and blue from the high byte
  // down, so 0xFF8000 gives 255, 128, 0. ApplyFont, BuildControls and Loaded test for clDefault
  // before they call.
  if (c == clWindow) return palette.color(QPalette::Base);
  return QColor::fromRgb((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

namespace {

Qt::BrushStyle ToQtBrush(TBrushStyle s) {
  switch (s) {
    case bsSolid: return Qt::SolidPattern;
    case bsClear: return Qt::NoBrush;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

// Works on a copy of the palette and sets it back, as Qt has no setter for a single colour.
// Without a group argument, setColor changes the role for active, inactive and disabled widgets
// alike.
void SetPaletteColor(QWidget* w, QPalette::ColorRole role, const QColor& color) {
  QPalette pal = w->palette();
  pal.setColor(role, color);
  w->setPalette(pal);
}

// Families that stand for a monospaced face: where they are missing, the
// font matcher falls back to another monospaced family.
bool IsMonospacedFamily(const char* name) {
  return qstrcmp(name, "Consolas") == 0 || qstrcmp(name, "Courier New") == 0;
}

// Changes just the attributes that the spec sets, on top of the widget's present font. A negative
// Height is a pixel size and a positive one a point size: -13 gives 13 pixels, 13 gives 13 points,
// 0 keeps the size. Bold and Underline can be switched on here but not off. Without any font
// setting setFont is not called, so the widget goes on following its parent's font.
void ApplyFont(QWidget* w, const TFontSpec& f) {
  const bool anyFont = f.Height != 0 || f.Bold || f.Underline || f.Name != nullptr;
  if (anyFont) {
    QFont font = w->font();
    if (f.Height < 0) font.setPixelSize(-f.Height);
    if (f.Height > 0) font.setPointSize(f.Height);
    if (f.Bold) font.setBold(true);
    if (f.Underline) font.setUnderline(true);
    if (f.Name != nullptr) {
      QStringList families{QString::fromLatin1(f.Name)};
      if (IsMonospacedFamily(f.Name)) {
        // Installed monospaced families next, so that a missing one does
        // not send the font matcher on a search through every font.
        families << QStringLiteral("Liberation Mono") << QStringLiteral("DejaVu Sans Mono");
        font.setStyleHint(QFont::Monospace);
        font.setFixedPitch(true);
      }
      font.setFamilies(families);
    }
    w->setFont(font);
  }
  if (f.Color != clDefault) {
    const QColor c = ToQColor(f.Color, w->palette());
    QPalette pal = w->palette();
    // The disabled group gets the colour too, so a disabled control does not turn grey. Both roles
    // are needed: labels draw with WindowText, edit fields and grids with Text.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      pal.setColor(group, QPalette::WindowText, c);
      pal.setColor(group, QPalette::Text, c);
    }
    w->setPalette(pal);
  }
}

// The window font: a sans family with the metrics the layouts were drawn
// with, so that every caption fits its designed box.
QStringList DefaultFamilies() {
  return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
          QStringLiteral("Nimbus Sans")};
}

// Hands out the function that makes the picture, not the picture: nothing is drawn until
// TImage::Picture() calls it. A null result means an image without a picture, which only takes
// clicks.
TImage::TPictureSource PictureOf(TPictureId id) {
  switch (id) {
    case TPictureId::None: return nullptr;
    case TPictureId::NChannel: return NChannelPicture;
    case TPictureId::PChannel: return PChannelPicture;
    case TPictureId::Resistor: return ResistorPicture;
  }
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- TShape

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::SetShapeType(TShapeType t) {
  shape_ = t;
  update();
}

void TShape::SetBrushColor(TColor c) {
  brushColor_ = c;
  update();
}

// Returns early on an unchanged style, so that BrushStyleChanged reports real changes only; the
// signal comes after the field is set, and receivers already see the new style.
void TShape::ViewSetBrushStyle(TBrushStyle style) {
  if (style == brushStyle_) return;
  brushStyle_ = style;
  update();
  emit BrushStyleChanged(style);
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QBrush(ToQColor(brushColor_, palette()), ToQtBrush(brushStyle_)));
  // A one-pixel outline reaches one pixel beyond the width and height it is given. In a control 20
  // pixels wide the box is 19 wide and its outline covers pixels 0 to 19; with the full rect the
  // right and bottom edges would be cut off.
  const QRect box = rect().adjusted(0, 0, -1, -1);
  if (shape_ == stEllipse) {
    p.drawEllipse(box);
  } else {
    p.drawRect(box);
  }
}

// ---------------------------------------------------------------- TImage

TImage::TImage(QWidget* parent) : QWidget(parent) {}

const QImage* TImage::Picture() const {
  // Asks the source once and keeps the address of the image it returns by reference. The control
  // does not own that image, so it must outlive the control or the next SetPictureSource.
  if (picture_ == nullptr && source_ != nullptr) picture_ = &source_();
  return picture_;
}

void TImage::SetPictureSource(TPictureSource source) {
  // Forgets the image of the old source; otherwise Picture() would go on returning it.
  picture_ = nullptr;
  source_ = source;
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  const QImage* picture = Picture();
  if (picture == nullptr) return;
  QPainter p(this);
  p.drawImage(0, 0, *picture);
}

void TImage::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    // Remembers that the press began here; mouseReleaseEvent counts a click only after such a
    // press.
    pressed_ = true;
    e->accept();
    return;
  }
  QWidget::mousePressEvent(e);
}

void TImage::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && pressed_) {
    // Cleared before the position test and the signal, so a release outside the box also ends the
    // press, and a handler that runs from Click() finds the control at rest.
    pressed_ = false;
    e->accept();
    if (rect().contains(e->position().toPoint())) emit Click();
    return;
  }
  QWidget::mouseReleaseEvent(e);
}

namespace {

// A picture control that answers clicks is a button to assistive
// technology: it can be pressed, and its name tells what it is.
class TClickAreaAccessible : public QAccessibleWidget {
public:
  explicit TClickAreaAccessible(TImage* w) : QAccessibleWidget(w, QAccessible::Button) {}
  QStringList actionNames() const override { return {pressAction()}; }
  // Emits the same signal as a mouse click, so the bound handler runs in the same way; no press is
  // simulated and pressed_ stays as it is.
  void doAction(const QString& action) override {
    if (action == pressAction()) emit static_cast<TImage*>(widget())->Click();
  }
};

// Answers only for a TImage without a picture. A null result leaves the object to Qt's other
// factories, so images that show a picture keep their ordinary description.
QAccessibleInterface* ClickAreaFactory(const QString& key, QObject* object) {
  if (key != QLatin1String("TImage")) return nullptr;
  auto* image = qobject_cast<TImage*>(object);
  if (image == nullptr || image->HasPicture()) return nullptr;
  return new TClickAreaAccessible(image);
}

}  // namespace

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

// An unchanged caption causes neither a resize nor a signal. The label is resized before
// CaptionChanged goes out, so a receiver that reads its size gets the new one.
void TLabel::SetCaption(const QString& caption) {
  if (caption == text()) return;
  setText(caption);
  adjustSize();
  emit CaptionChanged();
}

void TLabel::ViewSetCaption(std::string_view caption) {
  // The length is passed along because a string_view need not end in a zero byte.
  SetCaption(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void TLabel::ViewSetFontColor(TColor color) {
  if (color == fontColor_) return;
  fontColor_ = color;
  // Only the colour is filled in, so ApplyFont leaves the font and the label's size alone.
  // CaptionChanged then reports the new colour as it does a new text.
  ApplyFont(this, TFontSpec{.Color = color});
  emit CaptionChanged();
}

// ---------------------------------------------------------------- windowed kinds

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setContextMenuPolicy(Qt::NoContextMenu);
}

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent) {
  // With the headers hidden, fixed rows and columns are ordinary cells that SetupGrid colours and
  // sets in the title font. The hidden headers still govern row heights and column widths.
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionMode(QAbstractItemView::NoSelection);
}

// Takes the column first, whereas QTableWidget takes the row first. A cell without an item reads
// as an empty string.
QString TStringGrid::Cell(int col, int row) const {
  const QTableWidgetItem* it = item(row, col);
  return it != nullptr ? it->text() : QString();
}

// The captions begin with a blank that keeps them off the indicator, so the
// style adds no gap of its own.
TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
  setStyleSheet(QStringLiteral("QRadioButton { spacing: 0px; }"));
}

// ---------------------------------------------------------------- builder

bool BindHandler(QObject* sender, const char* signal, QObject* form, const char* handler) {
  const QMetaObject* mo = form->metaObject();
  const int slotIndex = mo->indexOfSlot(QByteArray(handler).append("()").constData());
  if (slotIndex < 0) return false;
  const QMetaObject* smo = sender->metaObject();
  const int signalIndex = smo->indexOfSignal(QMetaObject::normalizedSignature(signal).constData());
  if (signalIndex < 0) return false;
  return static_cast<bool>(
      QObject::connect(sender, smo->method(signalIndex), form, mo->method(slotIndex)));
}

namespace {

// Reads the grid's size, frame and font, so the caller must have set geometry and font first, as
// BuildControls does.
void SetupGrid(TStringGrid* g, const TGridSpec& spec, QWidget* form) {
  g->setColumnCount(spec.ColCount);
  g->setRowCount(spec.RowCount);
  if (!spec.AutoEdit) g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QFont title = g->font();
  if (spec.TitleFont.Height < 0) title.setPixelSize(-spec.TitleFont.Height);
  title.setBold(spec.TitleFont.Bold);
  const QColor fixedBg = form->palette().color(QPalette::Button);
  for (int r = 0; r < spec.RowCount; ++r) {
    for (int c = 0; c < spec.ColCount; ++c) {
      // Cells are stored row by row: with 3 columns, row 1 and column 2 is entry 5. A list shorter
      // than the grid leaves the remaining cells empty.
      const auto i = static_cast<std::size_t>(r * spec.ColCount + c);
      auto* it = new QTableWidgetItem(i < spec.Cells.size() ? QString::fromUtf8(spec.Cells[i])
                                                            : QString());
      it->setFlags(Qt::ItemIsEnabled);
      if (r < spec.FixedRows || c < spec.FixedCols) {
        it->setFont(title);
        it->setBackground(fixedBg);
      }
      g->setItem(r, c, it);
    }
  }
  // Row height: enough for the font, and the rows share the grid's height
  // so that no empty strip is left under the last one.
  const int inner = g->height() - 2 * g->frameWidth();
  // For a grid 100 high with a frame of 1 and 4 rows, inner is 98 and each share 24; a font 15
  // high needs 21, so 24 wins. With many rows the font's need wins and the rows may exceed the
  // grid. The inner max keeps a grid without rows from dividing by zero.
  const int rowHeight = std::max(QFontMetrics(g->font()).height() + 6, inner / std::max(spec.RowCount, 1));
  // Lowered first, because the header would otherwise raise a small row height to the style's own
  // minimum.
  g->verticalHeader()->setMinimumSectionSize(1);
  g->verticalHeader()->setDefaultSectionSize(rowHeight);
  // Stored widths, stretched to fill the inner width when asked.
  std::vector<int> widths(static_cast<std::size_t>(spec.ColCount), spec.DefaultColWidth);
  // Only positive stored widths replace the default; surplus entries are ignored.
  for (std::size_t c = 0; c < widths.size() && c < spec.ColWidths.size(); ++c)
    if (spec.ColWidths[c] > 0) widths[c] = spec.ColWidths[c];
  if (spec.AutoFillColumns) {
    const int innerWidth = g->width() - 2 * g->frameWidth();
    int total = 0;
    for (int w : widths) total += w;
    int used = 0;
    // Scales all columns but the last in proportion and gives the last what is left, so rounding
    // leaves no gap. Widths 50, 50, 100 in an inner width of 301 become 75, 75 and 151. This
    // branch needs at least one column, as widths.back() does.
    for (std::size_t c = 0; c + 1 < widths.size(); ++c) {
      widths[c] = widths[c] * innerWidth / std::max(total, 1);
      used += widths[c];
    }
    widths.back() = innerWidth - used;
  }
  for (std::size_t c = 0; c < widths.size(); ++c) g->setColumnWidth(static_cast<int>(c), widths[c]);
  // A disabled grid still reads clearly on a projector.
  QPalette pal = g->palette();
  pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::Text));
  g->setPalette(pal);
}

bool IsWindowedKind(TControlKind k) {
  return k == TControlKind::StaticText || k == TControlKind::Memo ||
         k == TControlKind::StringGrid || k == TControlKind::RadioButton;
}

}  // namespace

// Creates one widget per row as a child of the form's client area, which owns it. A handler that
// cannot be bound does not stop the build: its name goes into the returned list, so one run
// reports all of them.
QStringList BuildControls(TForm& form, std::span<const TControlRow> rows) {
  QStringList missing;
  QWidget* parent = form.Client();
  std::vector<std::pair<int, QWidget*>> tabbed;
  std::vector<QWidget*> windowed;
  auto bind = [&](QObject* sender, const char* signal, const char* handler) {
    // A row that names no handler is normal and is not reported as missing.
    if (handler == nullptr) return;
    if (!BindHandler(sender, signal, &form, handler)) missing << QString::fromLatin1(handler);
  };

  for (const TControlRow& row : rows) {
    const TSettings& s = row.Set;
    const QString caption = s.Caption != nullptr ? QString::fromUtf8(s.Caption) : QString();
    QWidget* w = nullptr;
    switch (row.Kind) {
      case TControlKind::Shape: {
        auto* shape = new TShape(parent);
        shape->SetShapeType(s.Shape);
        shape->SetBrushColor(s.BrushColor);
        shape->ViewSetBrushStyle(s.BrushStyle);
        w = shape;
        break;
      }
      case TControlKind::Image: {
        auto* image = new TImage(parent);
        image->SetPictureSource(PictureOf(s.Picture));
        bind(image, "Click()", s.OnClick);
        w = image;
        break;
      }
      case TControlKind::Label: {
        auto* label = new TLabel(parent);
        w = label;
        break;
      }
      case TControlKind::StaticText: {
        auto* st = new TStaticText(parent);
        st->setText(caption);
        st->setAlignment((s.Alignment == taCenter ? Qt::AlignHCenter
                          : s.Alignment == taRightJustify ? Qt::AlignRight
                                                          : Qt::AlignLeft) |
                         Qt::AlignTop);
        w = st;
        break;
      }
      case TControlKind::Memo: {
        auto* memo = new TMemo(parent);
        memo->setReadOnly(s.ReadOnly);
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
        // toggled fires when the button goes off as well as on, so within a group a change of
        // choice can run handlers for both buttons.
        bind(rb, "toggled(bool)", s.OnChange);
        w = rb;
        break;
      }
    }
    w->setObjectName(QString::fromLatin1(row.Name));
    w->setGeometry(row.Left, row.Top, row.Width, row.Height);
    // Must come before the steps below that measure text: label and radio button sizes and grid
    // row heights depend on the font.
    ApplyFont(w, s.Font);
    if (s.Color != clDefault && !s.Transparent) {
      // A child widget does not paint its Window colour by itself; without this flag the colour
      // set next would not show.
      w->setAutoFillBackground(true);
      SetPaletteColor(w, QPalette::Window, ToQColor(s.Color, w->palette()));
    }
    if (row.Kind == TControlKind::Memo) {
      // The text last, once the box has its width and font: it is laid
      // out once instead of once for every change.
      static_cast<TMemo*>(w)->setPlainText(caption);
    }
    if (row.Kind == TControlKind::Label) {
      auto* label = static_cast<TLabel*>(w);
      // Set directly rather than through SetCaption, which would emit CaptionChanged while the
      // form is still being built. The size that follows from the caption replaces the row's Width
      // and Height.
      label->setText(caption);
      label->adjustSize();  // labels size themselves to their caption
      // ApplyFont has already coloured the text; this call also records the colour in the label,
      // so a later request for the same one counts as no change.
      if (s.Font.Color != clDefault) label->ViewSetFontColor(s.Font.Color);
    }
    if (row.Kind == TControlKind::RadioButton) {
      // Radio buttons size themselves to their caption, as labels do.
      w->resize(w->sizeHint().width(), row.Height);
    }
    if (row.Kind == TControlKind::StringGrid && s.Grid != nullptr)
      SetupGrid(static_cast<TStringGrid*>(w), *s.Grid, &form);
    if (s.Cursor == crHandPoint) w->setCursor(Qt::PointingHandCursor);
    if (s.Hint != nullptr && s.ShowHint) w->setToolTip(QString::fromUtf8(s.Hint));
    if (!s.Enabled) w->setEnabled(false);
    if (s.TabStop == TTriState::Off) w->setFocusPolicy(Qt::NoFocus);
    // Comes after the TabStop line, which may have taken the focus away. Controls that accept no
    // focus or have a negative TabOrder stay out of the chain.
    if (s.TabOrder >= 0 && w->focusPolicy() != Qt::NoFocus) tabbed.emplace_back(s.TabOrder, w);
    if (IsWindowedKind(row.Kind)) windowed.push_back(w);
  }

  // Windowed controls lie above every drawn one, among themselves in
  // creation order; drawn controls stack in creation order.
  for (QWidget* w : windowed) w->raise();
  // The stable sort keeps controls with equal TabOrder in table order.
  std::stable_sort(tabbed.begin(), tabbed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Links each control to the one before it, so orders 2, 0, 1 give the chain 0 to 1 to 2.
  for (std::size_t i = 1; i < tabbed.size(); ++i)
    QWidget::setTabOrder(tabbed[i - 1].second, tabbed[i].second);
  return missing;
}

// ---------------------------------------------------------------- TForm

TForm::TForm(const TFormSpec& spec)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      spec_(spec) {}

TForm::~TForm() = default;

// Separate from the constructor because the handlers are slots of the derived window: metaObject()
// knows them only once the object is fully constructed. To be called once, since each call would
// create the menu and controls anew.
QStringList TForm::Loaded(bool mainForm) {
  mainForm_ = mainForm;
  setObjectName(QString::fromLatin1(spec_.Name));
  setWindowRole(objectName());  // tells the windows apart on the desktop
  setWindowTitle(QString::fromUtf8(spec_.Caption));
  QFont windowFont = font();
  windowFont.setFamilies(DefaultFamilies());
  windowFont.setStyleHint(QFont::SansSerif);
  setFont(windowFont);
  // The form's font and colour are set before any child exists, so the menu and controls start
  // from them and ApplyFont changes only what their rows add.
  if (spec_.FontHeight != 0) ApplyFont(this, TFontSpec{.Height = spec_.FontHeight});
  if (spec_.Color != clDefault) SetPaletteColor(this, QPalette::Window, ToQColor(spec_.Color, palette()));

  QStringList missing;
  int menuHeight = 0;
  if (!spec_.Menu.empty()) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QString::fromLatin1(spec_.MenuName));
    QMenu* current = nullptr;
    for (const TMenuRow& m : spec_.Menu) {
      const QString caption = QString::fromUtf8(m.Caption);
      // A row at level 0 opens a new menu; a row at any other level adds an entry to the latest
      // one. Entries that precede the first menu go straight onto the bar.
      if (m.Level == 0) {
        current = menuBar_->addMenu(caption);
        current->setObjectName(QString::fromLatin1(m.Name));
        current->menuAction()->setObjectName(QString::fromLatin1(m.Name));
        continue;
      }
      QAction* action = current != nullptr ? current->addAction(caption) : menuBar_->addAction(caption);
      action->setObjectName(QString::fromLatin1(m.Name));
      if (m.OnClick != nullptr && !BindHandler(action, "triggered()", this, m.OnClick))
        missing << QString::fromLatin1(m.OnClick);
    }
    // The client area starts below the bar, so control positions count from its top with or
    // without a menu. The window grows by the same amount: a client height of 300 under a bar of
    // 25 makes it 325 high.
    menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, spec_.ClientWidth, menuHeight);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setGeometry(0, menuHeight, spec_.ClientWidth, spec_.ClientHeight);
  } else {
    // Without a menu the form is its own client area, and the controls become its direct children.
    client_ = this;
  }
  resize(spec_.ClientWidth, spec_.ClientHeight + menuHeight);
  move(spec_.Left, spec_.Top);

  missing << BuildControls(*this, spec_.Controls);

  // Looked up once and kept for event(). As this happens after the controls are built, an
  // activation can never reach the handler before they exist.
  if (spec_.OnActivate != nullptr) {
    const int i = metaObject()->indexOfSlot(QByteArray(spec_.OnActivate).append("()").constData());
    if (i < 0) missing << QString::fromLatin1(spec_.OnActivate);
    else onActivate_ = metaObject()->method(i);
  }
  if (spec_.OnCreate != nullptr) {
    const int i = metaObject()->indexOfSlot(QByteArray(spec_.OnCreate).append("()").constData());
    // Runs last and directly, so the handler finds the controls in place and has finished when
    // Loaded returns.
    if (i < 0) missing << QString::fromLatin1(spec_.OnCreate);
    else metaObject()->method(i).invoke(this, Qt::DirectConnection);
  }
  return missing;
}

void TForm::Show() {
  show();
  raise();
  activateWindow();
}

void TForm::Close() { close(); }

bool TForm::event(QEvent* e) {
  // Runs on every activation of the window, not just the first, and before Qt's own handling of
  // the event.
  if (e->type() == QEvent::WindowActivate && onActivate_.isValid())
    onActivate_.invoke(this, Qt::DirectConnection);
  return QWidget::event(e);
}

void TForm::closeEvent(QCloseEvent* e) {
  if (mainForm_) {
    e->accept();
    // The program has to be ended explicitly, because Initialize turns off Qt's habit of quitting
    // with the last window.
    QCoreApplication::quit();
    return;
  }
  // Any other window only hides. Refusing the close keeps its native
  // window: an accepted close destroys it, and Qt then leaves a stale
  // focus connection behind on every close and show.
  e->ignore();
  hide();
}

void TForm::resizeEvent(QResizeEvent* e) {
  // The bar is in no layout, so its width is made to follow the window here. A resize can arrive
  // before the menu exists or on a form without one, hence the null test.
  if (menuBar_ != nullptr) menuBar_->resize(width(), menuBar_->height());
  QWidget::resizeEvent(e);
}

// ---------------------------------------------------------------- message box

void ShowInformation(QWidget* parent, const QString& caption, const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::Information, caption, shown, QMessageBox::Ok, parent);
  // Blocks until the user closes the box, while events for the program go on being handled.
  box.exec();
}

// ---------------------------------------------------------------- TApplication

TApplication::TApplication() = default;

TApplication::~TApplication() {
  // Widgets must be gone before the QApplication. If Initialize found an application already
  // running, app_ is empty and the reset does nothing.
  DestroyForms();
  app_.reset();
}

namespace {

// While the toolkit starts, its messages are held back: if no display can
// be opened, the user gets one clear line and the program ends with a
// failure status instead of an abort.
QtMessageHandler previousHandler = nullptr;
// Type, category and text of each message, copied because Qt's context is valid only during the
// handler's call.
QList<std::tuple<QtMsgType, QString, QString>> heldMessages;

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
  if (type == QtFatalMsg) {
    const QByteArray display = qgetenv("DISPLAY");
    // With DISPLAY set to :0 the line ends in " (DISPLAY=:0)"; when it is unset or empty, the
    // other two parts print nothing.
    std::fprintf(stderr, "quorvel: cannot open a display%s%s%s\n",
                 display.isEmpty() ? " (DISPLAY is not set)" : " (DISPLAY=",
                 display.constData(), display.isEmpty() ? "" : ")");
    std::fflush(stderr);
    // Qt aborts once a handler returns from a fatal message, so the process ends here. _exit skips
    // exit handlers and stream flushing, which is why stderr is flushed first.
    _exit(1);
  }
  heldMessages.append({type, QString::fromUtf8(context.category), msg});
}

}  // namespace

// Creates a QApplication only if there is none yet. Qt keeps the reference to argc and the argv
// pointer, so both must live as long as the application.
void TApplication::Initialize(int& argc, char** argv) {
  if (QApplication::instance() == nullptr) {
    previousHandler = qInstallMessageHandler(StartupMessageHandler);
    app_ = std::make_unique<QApplication>(argc, argv);
    // Put back before the replay, so held messages reach the normal handler instead of being held
    // again.
    qInstallMessageHandler(previousHandler);
    for (const auto& [type, category, msg] : heldMessages) {
      // Needs a name of its own: the context stores only a pointer into these bytes.
      const QByteArray cat = category.toUtf8();
      const QMessageLogContext context(nullptr, 0, nullptr, cat.constData());
      qt_message_output(type, context, msg);
    }
    heldMessages.clear();
  }
  QApplication::setQuitOnLastWindowClosed(false);
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quorvel.Quorvel"));
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  // The static makes this run once, at the first adoption and before any form is built; the comma
  // expression merely supplies a value to initialise it with.
  static const bool factoryInstalled = (QAccessible::installFactory(ClickAreaFactory), true);
  Q_UNUSED(factoryInstalled);
  // The list is empty only for the first form, which makes that one the main form. A form joins
  // the list after Loaded, so its OnCreate handler runs before it is counted.
  const QStringList missing = form->Loaded(forms_.empty());
  if (!missing.isEmpty())
    qFatal("%s: no handler named %s", qPrintable(form->objectName()),
           qPrintable(missing.join(QStringLiteral(", "))));
  forms_.push_back(std::move(form));
}

int TApplication::Run() {
  // Forms not marked visible stay hidden, with their controls already built, until something shows
  // them.
  for (const auto& f : forms_)
    if (f->Spec().Visible) f->show();
  return QApplication::exec();
}

// Destroys the forms in reverse order of adoption, so the main form goes last.
void TApplication::DestroyForms() {
  while (!forms_.empty()) forms_.pop_back();
}
