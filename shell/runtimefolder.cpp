#include "shell/runtimefolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

TRuntimeFolder::TRuntimeFolder() {
#ifndef Q_OS_WIN  // Qt asks for no such folder on Windows
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  // A new folder of a name no one else holds, made only by this user and
  // readable only by them (QTemporaryDir makes it 0700), as Qt requires of
  // a runtime folder.
  auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quorvel-runtime-XXXXXX"));
  if (!folder->isValid()) return;  // then Qt says what it does instead
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
  folder_ = std::move(folder);
#endif
}

TRuntimeFolder::~TRuntimeFolder() {
  if (folder_ == nullptr) return;
  qunsetenv("XDG_RUNTIME_DIR");
}
