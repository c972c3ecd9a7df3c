/*
 * Looks up which sensors and which colour a condition waits for and words or pictures it. The
 * words, the sentence and the picture all read one table, so changing an entry changes them
 * together. The table covers only indices 0 to 7, so each function tests the index before using
 * it.
 */
#include "lightconditions.h"

namespace robomichi {

namespace {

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

QString sensorsWord(Sensors s)
{
    switch (s) {
    case Sensors::Both: return QStringLiteral(u"両方");
    case Sensors::OneSide: return QStringLiteral(u"片側");
    case Sensors::Left: return QStringLiteral(u"左側");
    case Sensors::Right: break;
    }
    return QStringLiteral(u"右側");
}

} // namespace

LightConditionWords lightConditionWords(int index)
{
    if (!waitsForColour(index))
        return {};
    const Condition &c = kConditions[index];
    return {sensorsWord(c.sensors), c.black ? QStringLiteral(u"黒") : QStringLiteral(u"白")};
}

QString lightConditionText(int index)
{
    if (!waitsForColour(index))
        return QString();
    const LightConditionWords w = lightConditionWords(index);
    // The particle depends on the sensors: index 2 gives 両方のセンサーで黒色を検出するまで, index 5
    // 左側のセンサーが黒色を検出するまで.
    const QString particle = kConditions[index].sensors == Sensors::Both ? QStringLiteral(u"で") : QStringLiteral(u"が");
    return w.sensors + QStringLiteral(u"のセンサー") + particle + w.colour + QStringLiteral(u"色を検出するまで");
}

QString sensorReferenceText()
{
    return QStringLiteral(u"センサ－基準の設定");
}

LightConditionLook lightConditionLook(int index)
{
    // The reference has no table entry, so it is answered before the guard below would turn it
    // into an empty look.
    if (index == kSensorReferenceIndex)
        return {SensorSquare::White, SensorSquare::White, QStringLiteral(u"センサー基準")};
    if (!waitsForColour(index))
        return {};
    const Condition &c = kConditions[index];
    const SensorSquare seen = c.black ? SensorSquare::Black : SensorSquare::White;
    const QString word = sensorsWord(c.sensors);
    switch (c.sensors) {
    case Sensors::Left: return {seen, SensorSquare::Either, word};
    case Sensors::Right: return {SensorSquare::Either, seen, word};
    case Sensors::Both:
    case Sensors::OneSide: break;
    }
    // Both and OneSide look alike in the squares; only the word tells them apart.
    return {seen, seen, word};
}

} // namespace robomichi
