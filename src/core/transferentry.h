#pragma once
// One home for reading a transfer string back: its two-byte entries with their
// positions, and the fields of each command byte. The text listing and the run
// preview both read entries through here, so what the listing says of an entry
// and what the preview makes the robot do come from the same bits.

#include "encoder.h"

#include <cstdint>
#include <vector>

namespace robomichi {

struct TransferEntry {
    std::uint8_t command = 0;
    std::uint8_t argument = 0;
    // Place of the entry in its string, from 1: the number the listing gives
    // its line (also for an entry that yields no line).
    int position = 0;

    int action() const { return entryAction(command); }
    int kind() const { return entryKind(command); }
    bool repeatStart() const { return entryRepeatStart(command); }
};

// The entries of a string, two bytes at a time from its start; a lone last
// byte (never made by the encoder) is no entry.
std::vector<TransferEntry> decodeEntries(const TransferString &s);

// The light-sensor condition number that makes an entry the sensor-reference
// step rather than a wait for white or black.
inline constexpr int kSensorReferenceCondition = 8;

} // namespace robomichi
