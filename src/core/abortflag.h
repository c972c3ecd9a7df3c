#pragma once
// The process-wide abort flag of the optical transfer: set by the transfer
// panel's cancel button and by the main window's close request, cleared when a
// transfer starts, polled by the link sequencer. The GUI thread sets it while
// the link thread reads it, so it is an atomic.

namespace robomichi {

bool abortFlag();
void setAbortFlag(bool on);

} // namespace robomichi
