/*
 * Both functions do nothing here, and the callback is dropped without being called.
 */
#include "processsignals.h"

namespace robomichi::processsignals {

void ignoreFileSizeLimitSignal() {}

void onEndRequest(QCoreApplication &, std::function<void()>) {}

} // namespace robomichi::processsignals
