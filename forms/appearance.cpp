#include "forms/appearance.h"

#include <QFont>
#include <QWidget>

QColor toQColor(TColor c, const QPalette& palette) {
  if (c == clWindow) return palette.color(QPalette::Base);
  return QColor::fromRgb((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

void setPaletteColor(QWidget* w, QPalette::ColorRole role, const QColor& color) {
  QPalette pal = w->palette();
  pal.setColor(role, color);
  w->setPalette(pal);
}

namespace {

// Families that stand for a monospaced face: where they are missing, the
// font matcher falls back to another monospaced family.
bool isMonospacedFamily(const char* name) {
  return qstrcmp(name, "Consolas") == 0 || qstrcmp(name, "Courier New") == 0;
}

}  // namespace

void applyFont(QWidget* w, const TFontSpec& f) {
  const bool anyFont = f.height != 0 || f.bold || f.underline || f.name != nullptr;
  if (anyFont) {
    QFont font = w->font();
    if (f.height < 0) font.setPixelSize(-f.height);
    if (f.height > 0) font.setPointSize(f.height);
    if (f.bold) font.setBold(true);
    if (f.underline) font.setUnderline(true);
    if (f.name != nullptr) {
      QStringList families{QString::fromLatin1(f.name)};
      if (isMonospacedFamily(f.name)) {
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
  if (f.color != clDefault) {
    const QColor c = toQColor(f.color, w->palette());
    QPalette pal = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      pal.setColor(group, QPalette::WindowText, c);
      pal.setColor(group, QPalette::Text, c);
    }
    w->setPalette(pal);
  }
}

QStringList defaultFamilies() {
  return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
          QStringLiteral("Nimbus Sans")};
}
