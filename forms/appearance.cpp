#include "forms/appearance.h"

#include <QFont>
#include <QWidget>

QColor ToQColor(TColor c, const QPalette& palette) {
  if (c == clWindow) return palette.color(QPalette::Base);
  return QColor::fromRgb((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

void SetPaletteColor(QWidget* w, QPalette::ColorRole role, const QColor& color) {
  QPalette pal = w->palette();
  pal.setColor(role, color);
  w->setPalette(pal);
}

namespace {

// Families that stand for a monospaced face: where they are missing, the
// font matcher falls back to another monospaced family.
bool IsMonospacedFamily(const char* name) {
  return qstrcmp(name, "Consolas") == 0 || qstrcmp(name, "Courier New") == 0;
}

}  // namespace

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
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      pal.setColor(group, QPalette::WindowText, c);
      pal.setColor(group, QPalette::Text, c);
    }
    w->setPalette(pal);
  }
}

QStringList DefaultFamilies() {
  return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
          QStringLiteral("Nimbus Sans")};
}
