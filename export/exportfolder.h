// What every export checks before it writes its first file, so that a
// refusal leaves nothing behind.
#pragma once

#include "export/pictureformats.h"

#include <QList>
#include <QString>

// True when this build can write each of formats and folder is there (made
// where missing); otherwise false with the one line to say in *error.
bool readyToExport(const QList<TPictureFormat>& formats, const QString& folder, QString* error);
