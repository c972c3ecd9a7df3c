#pragma once
// The light-sensor conditions (category 3, index 0 to 8). Conditions 0 to 7
// wait until some sensors see a colour; 8 sets the sensors' reference level.
// One table says, for each condition, which sensors and which colour: the
// listing's words and sentence, the names a screen reader reads and the
// palette picture (two sensor squares and a word) are all made from it, so a
// picture always shows what its step does as the listing reads it.

#include "cellcode.h"

#include <string>

namespace robomichi {

// Conditions 0 to 7 wait for a colour; 8 is the sensor reference.
constexpr bool waitsForColour(int index) { return index >= 0 && index < kSensorReferenceIndex; }

// Whether condition 0 to 7 holds for what the two sensors see; false for any
// other index. The robot of the run preview waits on it.
bool lightConditionHolds(int index, bool leftBlack, bool rightBlack);

// Which sensors ("両方", "片側", "左側", "右側") and which colour ("白", "黒"),
// as the listing words them; both empty for an index that waits for no colour.
struct LightConditionWords {
    std::string sensors;
    std::string colour;
};
LightConditionWords lightConditionWords(int index);

// The listing's sentence for condition 0 to 7 ("左側のセンサーが黒色を検出するまで");
// empty for any other index.
std::string lightConditionText(int index);

// The listing's text for the sensor reference: "センサ－基準の設定".
std::string sensorReferenceText();

// What the palette picture of condition 0 to 8 shows: the left and the right
// sensor's square and the word under them. Both sensors (両方) and one of
// them (片側) show two squares of the colour; one named side shows that
// side's square in the colour and the other as either colour. The sensor
// reference shows two white squares and "センサー基準".
enum class SensorSquare { White, Black, Either };
struct LightConditionLook {
    SensorSquare left = SensorSquare::White;
    SensorSquare right = SensorSquare::White;
    std::string word;
};
LightConditionLook lightConditionLook(int index);

} // namespace robomichi
