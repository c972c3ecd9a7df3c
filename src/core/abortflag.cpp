/*
 * Holds one atomic bool, false at start, shared by every thread.
 */
#include "abortflag.h"

#include <atomic>

namespace robomichi {
namespace {
std::atomic<bool> gAbort{false};
}

bool abortFlag() { return gAbort.load(); }
void setAbortFlag(bool on) { gAbort.store(on); }

} // namespace robomichi
