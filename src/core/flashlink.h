#pragma once
// The link sequencer: blinks three transfer strings out on the clock and data
// lights of a LinkPort. It owns every mark, bit, frame, pause and phase rule;
// the port only paints, keeps time, pumps messages and reads the abort flag.
//
// Wire format, in phases of at least 40 ms:
//   pre-roll (65,536 pumps, both lights black), stop mark,
//   frame 3 (sub-list 2), pause, frame 2 (sub-list 1), pause, frame 1 (main), end mark.
// A frame is start mark, type byte, the string (checksum byte first), stop mark.
// A byte is 8 bits, most significant first, 3 phases a bit: data, clock high,
// clock low. Once the abort flag is set every phase returns at its first check,
// no further byte is started, and the remaining marks and pauses still run so
// the lights end in their final state (clock white, data black).

#include "encoder.h"
#include "linkport.h"

#include <cstddef>
#include <cstdint>

namespace robomichi {

class FlashLink
{
public:
    static constexpr std::int64_t kPhaseNs = 40'000'000;   // shortest phase: 40 ms
    static constexpr int kPumpsPerPoll = 7;
    static constexpr int kPreRollPumps = 65'536;
    static constexpr int kMarkPhases = 4;             // start mark, stop mark
    static constexpr int kEndMarkPhases = 2;
    static constexpr int kPhasesPerBit = 3;
    static constexpr int kPhasesPerByte = 8 * kPhasesPerBit;

    // Type bytes that open each frame.
    static constexpr std::uint8_t kMainType = 1;
    static constexpr std::uint8_t kSub1Type = 2;
    static constexpr std::uint8_t kSub2Type = 3;

    explicit FlashLink(LinkPort &port) : mPort(port) {}

    void clockWhite() { mPort.setClock(true); }
    void clockBlack() { mPort.setClock(false); }
    void dataWhite() { mPort.setData(true); }
    void dataBlack() { mPort.setData(false); }

    // One phase: polls the clock until 40 ms have passed or the abort flag is
    // set, pumping messages 7 times between checks.
    void waitPhase();

    void startMark();   // data falls while the clock is white
    void stopMark();    // data rises while the clock is white; leaves both white
    void endMark();     // leaves the clock white and the data black

    // Sends one byte, most significant bit first. Stops after the bit during
    // which the abort flag was set.
    void sendByte(std::uint8_t value);

    // Sends every byte of s, checking the abort flag before each one. A byte
    // counts as one progress step once it has gone out whole.
    void sendString(const TransferString &s);

    // The whole transfer sequence. Each non-empty string already carries its
    // checksum byte in front.
    void sendMenu(const TransferString &main, const TransferString &sub1, const TransferString &sub2);

    // Pause after a sub-list frame whose string has n bytes: (20 - n) x 4 ms,
    // and none once n reaches 20 (longer strings would make it negative).
    static int pauseMs(std::size_t n);

    // Phases of one frame carrying n string bytes.
    static std::int64_t framePhases(std::size_t n);

    // Phases of a whole transfer (without the pre-roll), string lengths with
    // their checksum bytes: sub-list 2, sub-list 1, main list.
    static std::int64_t phaseCount(std::size_t n2, std::size_t n1, std::size_t n0);

    // Shortest possible time of a whole transfer in milliseconds, without the
    // pre-roll: every phase 40 ms plus the two pauses.
    static std::int64_t shortestTransferMs(std::size_t n2, std::size_t n1, std::size_t n0);

    // The same for the strings a transfer sends (checksum bytes included). This
    // is the one figure of how long a transfer takes: robomichi-cli encode
    // prints it, the instructions dialog announces it and the countdown beside
    // the gauge starts from it. 0 when all three strings are empty, because
    // nothing is sent then.
    static std::int64_t shortestTransferMs(const TransferStrings &withChecksums);

    // Milliseconds as the whole seconds a person is told: rounded up, so a
    // transfer never takes longer than announced and the last moments still
    // show 1.
    static std::int64_t wholeSecondsUp(std::int64_t ms) { return ms > 0 ? (ms + 999) / 1000 : 0; }

private:
    void sendFrame(std::uint8_t type, const TransferString &s);
    bool aborted() { return mPort.abortRequested(); }

    LinkPort &mPort;
};

} // namespace robomichi
