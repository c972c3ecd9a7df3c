/*
 * Answers questions about a light condition from one table of sensors and colour, so the test, the
 * words, the sentence and the picture agree. The functions hold no state. Each one that takes an
 * index checks waitsForColour before reading the table, which has no entry for the sensor
 * reference; lightConditionLook handles that index first.
 */
#include "lightconditions.h"

namespace robomichi {

namespace {

// OneSide means that either sensor is enough; Left and Right name a particular one.
enum class Sensors { Both, OneSide, Left, Right };

struct Condition {
    Sensors sensors;
    bool black;
};

// Conditions 0 to 7 by index, as the robot reads them.
constexpr Condition kConditions[kSensorReferenceIndex] = {
    {Sensors::Both, false},    {Sensors::OneSide, false}, {Sensors::Both, true},  {Sensors::OneSide, true},
    {Sensors::Left, false},    {Sensors::Left, true},     {Sensors::Right, false}, {Sensors::Right, true},
};

std::string sensorsWord(Sensors s)
{
    switch (s) {
    case Sensors::Both: return "両方";
    case Sensors::OneSide: return "片側";
    case Sensors::Left: return "左側";
    case Sensors::Right: break;
    }
    return "右側";
}

} // namespace

bool lightConditionHolds(int index, bool leftBlack, bool rightBlack)
{
    if (!waitsForColour(index))
        return false;
    const Condition &c = kConditions[index];
    // True when the sensor sees the colour waited for, black or white. Condition 1 (one side,
    // white) with left black and right white gives false and true, so it holds.
    const bool left = leftBlack == c.black;
    const bool right = rightBlack == c.black;
    switch (c.sensors) {
    case Sensors::Both: return left && right;
    case Sensors::OneSide: return left || right;
    case Sensors::Left: return left;
    case Sensors::Right: return right;
    }
    return false;
}

LightConditionWords lightConditionWords(int index)
{
    if (!waitsForColour(index))
        return {};
    const Condition &c = kConditions[index];
    return {sensorsWord(c.sensors), c.black ? "黒" : "白"};
}

std::string lightConditionText(int index)
{
    if (!waitsForColour(index))
        return {};
    const LightConditionWords w = lightConditionWords(index);
    const std::string particle = kConditions[index].sensors == Sensors::Both ? "で" : "が";
    return w.sensors + "のセンサー" + particle + w.colour + "色を検出するまで";
}

std::string sensorReferenceText()
{
    return "センサ－基準の設定";
}

LightConditionLook lightConditionLook(int index)
{
    // Must come before the waitsForColour test, which rejects this index and would give a look
    // without a word.
    if (index == kSensorReferenceIndex)
        return {SensorSquare::White, SensorSquare::White, "センサー基準"};
    if (!waitsForColour(index))
        return {};
    const Condition &c = kConditions[index];
    const SensorSquare seen = c.black ? SensorSquare::Black : SensorSquare::White;
    const std::string word = sensorsWord(c.sensors);
    switch (c.sensors) {
    // The sensor not named shows Either because lightConditionHolds ignores it.
    case Sensors::Left: return {seen, SensorSquare::Either, word};
    case Sensors::Right: return {SensorSquare::Either, seen, word};
    case Sensors::Both:
    case Sensors::OneSide: break;
    }
    return {seen, seen, word};
}

} // namespace robomichi
