// The run preview's core: CPU time for 10 minutes of robot time on the
// built-in oval with the classic two-sensor line follower (its runs repeated
// until ten minutes of robot time are done), against the goal of 0.5 s.
// Core library only. Run through bench/run.

#include "course.h"
#include "encoder.h"
#include "menudocument.h"
#include "robotrun.h"
#include "samplemenus.h"

#include <cstdint>
#include <cstdio>
#include <ctime>

using namespace robomichi;

namespace {

double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

int main()
{
    MenuDocument doc;
    testkit::buildLineFollower(doc);
    const TransferStrings strings = encodeMenu(doc.menu());
    const Course oval = Course::builtin(Course::Builtin::Oval);
    const std::int64_t goalMs = 10 * 60 * 1000;
    std::int64_t done = 0;
    std::int64_t events = 0;
    int runs = 0;
    const double start = cpuSeconds();
    while (done < goalMs) {
        RobotRun run(strings, oval, oval.suggestedStart(), RobotAssumptions{});
        run.runUntil(goalMs - done);
        done += run.timeMs();
        events += std::int64_t(run.events().size());
        ++runs;
        if (run.timeMs() == 0)
            break;
    }
    const double cpu = cpuSeconds() - start;
    std::printf("core: %.1f min of robot time on the oval (%d run%s, %lld events, 1 ms ticks): %.3f s CPU "
                "(goal < 0.5 s: %s, %.1f%% of it)\n",
                done / 60000.0, runs, runs == 1 ? "" : "s", static_cast<long long>(events), cpu,
                cpu < 0.5 ? "met" : "MISSED", cpu / 0.5 * 100);
    return cpu < 0.5 ? 0 : 1;
}
