#include "gridgeometry.h"

namespace robomichi {

CellBox cellBox(Lane lane, int step)
{
    const int pitch = (kSmallCellWidth * 3) / 4 + kLargeCellWidth - kSmallCellWidth / 4;
    const int x = 10 + pitch * step;
    const int repeatTop = 10;
    const int actionTop = repeatTop + kSmallCellHeight + 10;
    switch (lane) {
    case Lane::Repeat: return {x, repeatTop, kSmallCellWidth, kSmallCellHeight};
    case Lane::Action: return {x + (kSmallCellWidth * 3) / 4, actionTop, kLargeCellWidth, kLargeCellHeight};
    case Lane::Condition: return {x + (kSmallCellWidth * 3) / 4, actionTop + kLargeCellHeight + 10, kLargeCellWidth, kLargeCellHeight};
    }
    return {};
}

} // namespace robomichi
