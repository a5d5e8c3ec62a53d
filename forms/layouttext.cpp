/*
 * Turns stored layout strings into display text, using the stored string as translation key.
 */
#include "forms/layouttext.h"

#include <QCoreApplication>

QString layoutText(const TFormSpec& spec, const char* text) {
  if (text == nullptr) return {};
  if (spec.trContext == nullptr) return QString::fromUtf8(text);
  return QCoreApplication::translate(spec.trContext, text);
}
