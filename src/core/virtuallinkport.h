#pragma once
// A LinkPort on a virtual clock that records everything the link does: every
// colour call with the lights' state after it, every phase start, pause and
// progress step. How the clock moves on is the timing rule, chosen when the
// port is made: pump-driven (each pump a fixed step, as a busy message loop
// would take; the tests use it) or exact phases (every phase exactly 40 ms,
// the pre-roll no time; the trace command uses it). A sleep moves the clock
// on by the time asked under both rules. The port can set the process-wide
// abort flag at a chosen moment (a phase, a time, a pump count) to replay a
// cancel.

#include "linkport.h"

#include <cstdint>
#include <vector>

namespace robomichi {

class VirtualLinkPort : public LinkPort
{
public:
    enum class Call { Clock, Data };

    // How the virtual clock moves on when the link pumps messages.
    enum class Timing {
        // Every pump moves the clock on by the pump step, so a phase lasts the
        // first whole poll (7 pumps) that reaches 40 ms, and the pre-roll takes
        // its 65,536 pumps' time.
        PerPump,
        // The first pump of a phase moves the clock to the phase's end, so every
        // phase lasts exactly 40 ms; pumps before the first phase (the
        // pre-roll) take no time.
        ExactPhases,
    };

    // One colour call: when it came, which light it set, and both lights after it.
    struct Change {
        std::int64_t ns;
        Call call;
        bool clock;   // true = white
        bool data;
    };

    struct Pause {
        std::int64_t ns;    // when it began
        int ms;
        bool clock;   // the lights during the pause
        bool data;
    };

    static constexpr std::int64_t kNoLimit = -1;

    // Both lights start black (hidden squares show nothing).
    explicit VirtualLinkPort(std::int64_t pumpNs = 1'000'000) : VirtualLinkPort(Timing::PerPump, pumpNs) {}
    explicit VirtualLinkPort(Timing timing, std::int64_t pumpNs = 1'000'000) : mTiming(timing), mPumpNs(pumpNs) {}

    void setClock(bool white) override;
    void setData(bool white) override;
    std::int64_t nowNs() override { return mNow; }
    void pump() override;
    void sleepMs(int ms) override;
    void progressStep() override;
    bool abortRequested() override;
    void phaseBegins() override;

    // Abort triggers; each sets the process-wide abort flag once it is reached.
    // During phase k (1-based): at the first pump of that phase.
    void abortDuringPhase(std::int64_t k) { mAbortPhase = k; }
    // As phase k (1-based) begins, before its first check: phase k ends at
    // once, and the k - 1 phases before it ran in full.
    void abortAtPhaseStart(std::int64_t k) { mAbortPhaseStart = k; }
    // At the k-th pump (1-based).
    void abortAtPump(std::int64_t k) { mAbortPump = k; }

    Timing timing() const { return mTiming; }
    std::int64_t pumpNs() const { return mPumpNs; }
    std::int64_t pumps() const { return mPumps; }
    std::int64_t phases() const { return std::int64_t(mPhaseStarts.size()); }
    bool clock() const { return mClock; }
    bool data() const { return mData; }
    const std::vector<Change> &changes() const { return mChanges; }
    const std::vector<std::int64_t> &phaseStarts() const { return mPhaseStarts; }
    const std::vector<Pause> &pauses() const { return mPauses; }
    const std::vector<std::int64_t> &progressSteps() const { return mProgress; }   // times

private:
    void checkTriggers();

    Timing mTiming;
    std::int64_t mPumpNs;
    std::int64_t mNow = 0;
    std::int64_t mPumps = 0;
    bool mClock = false;
    bool mData = false;
    std::int64_t mAbortPhase = kNoLimit;
    std::int64_t mAbortPhaseStart = kNoLimit;
    std::int64_t mAbortPump = kNoLimit;
    std::vector<Change> mChanges;
    std::vector<std::int64_t> mPhaseStarts;
    std::vector<Pause> mPauses;
    std::vector<std::int64_t> mProgress;
};

} // namespace robomichi
