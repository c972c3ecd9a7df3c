#pragma once
// The light sequence of a transfer as the trace command writes it: from the
// colour calls a VirtualLinkPort recorded, the changes of the two lights with
// their times, from the start state (both black) to the end of the sequence,
// as CSV rows or as a VCD file for a logic-analyser viewer.

#include "virtuallinkport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace robomichi {

class LightTrace
{
public:
    // The port's recorded calls, up to endNs on its clock. A call that leaves
    // both lights as they were is no change and is left out.
    LightTrace(const VirtualLinkPort &port, std::int64_t endNs);

    // "time_ms,clock,data" then one row per change (1 white, 0 black), the
    // first row for the start state (both black) and the last one at the end
    // of the sequence.
    std::string csv() const;
    // A VCD file with the wires "clock" and "data", timescale 1 us.
    std::string vcd() const;

private:
    // A light changed: the time and both lights after the change (true = white).
    struct Row {
        std::int64_t ns;
        bool clock;
        bool data;
    };

    std::vector<Row> mRows;
    std::int64_t mEndNs;
};

} // namespace robomichi
