/*
 * Picks a cell by list, lane and step without a bounds check; the const form borrows the writable
 * one and returns a copy.
 */
#include "menu.h"

namespace robomichi {

CellCode &Menu::cell(int list, Lane lane, int step)
{
    MenuList &l = lists[list];
    switch (lane) {
    case Lane::Repeat: return l.repeat[step];
    case Lane::Action: return l.action[step];
    case Lane::Condition: break;
    }
    return l.condition[step];
}

CellCode Menu::cell(int list, Lane lane, int step) const
{
    return const_cast<Menu *>(this)->cell(list, lane, step);
}

} // namespace robomichi
