#pragma once
// Cell codes: the 32-bit value that says what one cell of a list holds.
// 0 is empty, kBlockedCode refuses every icon; otherwise bits 4-7 are the
// category and bits 0-3 the index. Bits 8-23 carry a copy of a preset time or
// of the repeat count at start for the time preset and repeat icons; readers use
// bits 0-7 only, except the preset number that a dragged time preset carries in
// bits 16 and above.

#include <cstdint>
#include <optional>
#include <string>

namespace robomichi {

using CellCode = std::int32_t;

inline constexpr CellCode kEmptyCode = 0;
inline constexpr CellCode kBlockedCode = 0x0FFFFFFF;

// Categories (bits 4-7 of a code).
enum Category : int {
    kCatNone = 0,
    kCatMotion = 1,       // forward, left turn, right turn, stop
    kCatTimePreset = 2,   // time preset 1 to 9
    kCatLight = 3,        // light-sensor condition 0 to 8
    kCatRepeat = 4,       // end of the repeat block, carries the repeat count
    kCatRepeatStart = 5,
    kCatCallSub1 = 6,
    kCatCallSub2 = 7,
    kCatTouch = 8,
    kCatBlocked = 15,     // what the blocked marker reads as
};

// The three lanes of a step, numbered as the drop target stores them.
enum class Lane : int { Repeat = 1, Action = 2, Condition = 3 };

constexpr int category(CellCode code) { return int((std::uint32_t(code) >> 4) & 15u); }
constexpr int codeIndex(CellCode code) { return int(std::uint32_t(code) & 15u); }
constexpr int presetNumber(CellCode code) { return int((std::uint32_t(code) >> 16) & 15u); }

// The sensor-reference condition: light-sensor condition 8, the last one.
// Like every reader of a code, the rule looks at the category and the index
// (bits 0-7) alone; the code a drop writes is kSensorReferenceCode.
inline constexpr int kSensorReferenceIndex = 8;
constexpr bool isSensorReference(CellCode code)
{
    return category(code) == kCatLight && codeIndex(code) == kSensorReferenceIndex;
}

// Value kinds: how a value label number is captioned.
enum ValueKind : std::uint8_t { kKindNone = 0, kKindTime = 2, kKindCount = 4 };

// 4 when the action cell holds category 4, else 2 when the condition cell holds a
// time preset, else 0.
constexpr std::uint8_t valueKind(CellCode action, CellCode condition)
{
    if (category(action) == kCatRepeat)
        return kKindCount;
    if (category(condition) == kCatTimePreset)
        return kKindTime;
    return kKindNone;
}

std::string timeCaption(std::int32_t tenths);  // "%3.1f" of tenths / 10
std::string countCaption(std::int32_t count);  // "%.3d"
// Caption of (number AND 255) by value kind; nothing for a kind that keeps the
// caption unchanged.
std::optional<std::string> valueCaption(std::int32_t number, int kind);

// The codes the palette icons put into cells (paletteicons.h numbers the icons).
inline constexpr int kPresetCount = 9;
inline constexpr CellCode kForwardCode = 0x10;
inline constexpr CellCode kLeftTurnCode = 0x11;
inline constexpr CellCode kRightTurnCode = 0x12;
inline constexpr CellCode kStopCode = 0x13;
inline constexpr CellCode kSensorReferenceCode = 0x30 + kSensorReferenceIndex;  // 0x38
inline constexpr CellCode kRepeatCode = (5 << 8) + 0x40;  // 0x540
inline constexpr CellCode kRepeatStartCode = 0x50;
inline constexpr CellCode kCallSub1Code = 0x60;
inline constexpr CellCode kCallSub2Code = 0x70;
inline constexpr CellCode kTouchCode = 0x80;

// Time preset k (0-8) as the palette holds it: the preset number twice and the
// preset's time at start, (k + 1) x 10, in bits 8-15.
constexpr CellCode timePresetCode(int k) { return k * 65536 + (k + 1) * 10 * 256 + 0x20 + k; }
constexpr CellCode lightConditionCode(int k) { return 0x30 + k; }

// The one lane a dragged category can go to; Lane::Repeat for 4 and 5, Action
// for 1, 6, 7, 8, Condition for 2 and 3. Returns false for other categories.
bool laneOfCategory(int cat, Lane *lane);

} // namespace robomichi
