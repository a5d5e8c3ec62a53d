/*
 * Builds a caption label that shows its text literally, markup characters included.
 */
#include "forms/statictext.h"

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }
