// A session's runtime folder where there is none: Qt looks into
// XDG_RUNTIME_DIR as it starts and warns when it is not set (a root shell,
// a cron job, a container), on a platform that needs no session at all.
// Where it is not set, this makes a private one of the user's own (mode
// 0700, under the temporary folder), names it in XDG_RUNTIME_DIR for as
// long as it lives, and removes it at the end. Where it is set, it does
// nothing.
#pragma once

#include <QByteArray>

#include <memory>

class QTemporaryDir;

class TRuntimeFolder {
public:
  TRuntimeFolder();
  ~TRuntimeFolder();
  TRuntimeFolder(const TRuntimeFolder&) = delete;
  TRuntimeFolder& operator=(const TRuntimeFolder&) = delete;

private:
  std::unique_ptr<QTemporaryDir> folder_;
};
