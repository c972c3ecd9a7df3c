#pragma once
// A LinkPort that passes every call on to another port and follows the
// transfer along its planned time line: each phase counted at exactly 40 ms and
// each pause at its length, the pre-roll left out, just as
// FlashLink::shortestTransferMs counts them. Whenever the whole seconds left
// change it reports them, so the countdown beside the gauge starts at the
// figure the instructions dialog announced and counts down phase by phase.
// It follows the sequencer's phases rather than a wall clock, so a machine that
// stretches phases shows the countdown slowing with them instead of reaching 0
// early. After a cancel only the remaining marks and pauses still count, the
// bytes that are never sent do not, so the countdown stops short of 0 as the
// transfer ends.

#include "linkport.h"

#include <cstdint>
#include <functional>

namespace robomichi {

class CountdownPort : public LinkPort
{
public:
    using Report = std::function<void(std::int64_t secondsLeft)>;

    // totalMs is the planned length of the whole transfer; report is called in
    // the thread that drives the link.
    CountdownPort(LinkPort &inner, std::int64_t totalMs, Report report);

    void setClock(bool white) override { mInner.setClock(white); }
    void setData(bool white) override { mInner.setData(white); }
    std::int64_t nowNs() override { return mInner.nowNs(); }
    void pump() override { mInner.pump(); }
    void sleepMs(int ms) override;
    void progressStep() override { mInner.progressStep(); }
    bool abortRequested() override { return mInner.abortRequested(); }
    void phaseBegins() override;

    // Planned milliseconds still to come, the running phase or pause included.
    std::int64_t remainingMs() const { return mTotalMs - mElapsedMs; }

private:
    void endPhase();
    void update();

    LinkPort &mInner;
    std::int64_t mTotalMs;
    Report mReport;
    std::int64_t mElapsedMs = 0;   // planned time of the phases and pauses already over
    bool mPhaseRunning = false;
    std::int64_t mReported = -1;
};

} // namespace robomichi
