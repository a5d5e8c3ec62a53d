#include "forms/layouttext.h"

#include <QCoreApplication>

QString LayoutText(const TFormSpec& spec, const char* text) {
  if (text == nullptr) return {};
  if (spec.TrContext == nullptr) return QString::fromUtf8(text);
  return QCoreApplication::translate(spec.TrContext, text);
}
