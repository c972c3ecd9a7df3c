#include "abortflag.h"

namespace robomichi {
namespace {
bool gAbort = false;
}

bool abortFlag() { return gAbort; }
void setAbortFlag(bool on) { gAbort = on; }

} // namespace robomichi
