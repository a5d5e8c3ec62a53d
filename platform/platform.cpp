#include "platform/platform.h"

// The one place that asks which system the program is built for.
const TPlatform& platform() {
#ifdef Q_OS_WASM
  return webPlatform();
#else
  return desktopPlatform();
#endif
}
