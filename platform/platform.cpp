#include "platform/platform.h"

// The one place that asks which system the program is built for.
const TPlatform& TPlatform::current() {
#ifdef Q_OS_WASM
  return TPlatform::web();
#else
  return TPlatform::desktop();
#endif
}
