#pragma once
// Menus for the tests, built cell by cell.

#include "cellcode.h"
#include "menu.h"
#include "menudocument.h"
#include "menusnapshot.h"

#include <QString>

namespace testkit {

// Shows a whole menu in the document as a recovered record is shown (the
// document's own verb for that), with the history left alone: how a test or a
// benchmark starts from a menu of its own.
inline void showMenu(robomichi::MenuDocument &document, const robomichi::Menu &menu)
{
    document.loadRecord(robomichi::makeSnapshot(menu, 0, 0));
}

// Sets a step's action and condition cells and its value label (shown when
// `number` is not 0); a null caption leaves the label's caption as it was.
inline void setStep(robomichi::Menu &m, int list, int step, robomichi::CellCode action,
                    robomichi::CellCode condition, int number = 0, const char *caption = nullptr)
{
    robomichi::MenuList &l = m.lists[list];
    l.action[step] = action;
    l.condition[step] = condition;
    l.labels[step].number = number;
    if (caption)
        l.labels[step].caption = caption;
    l.labels[step].shown = number != 0;
}

// One step in the main list: forward for preset ①'s time (1.0 s).
inline robomichi::Menu oneStepMenu()
{
    robomichi::Menu m;
    setStep(m, 0, 0, robomichi::kForwardCode, robomichi::timePresetCode(0), 10);
    return m;
}

// A menu with something in each list: a repeat block over the main list with
// its count, a timed step with its caption, the touch sensor, and in the
// sub-lists a timed stop and a light condition; the presets all differ.
inline robomichi::Menu sampleMenu()
{
    using namespace robomichi;
    Menu m;
    m.presets = {5, 12, 30, 40, 55, 60, 70, 80, 255};
    m.repeatCount = 17;
    MenuList &main = m.lists[0];
    main.repeat[2] = kRepeatStartCode;
    main.repeat[24] = kRepeatCode;
    main.action[1] = kForwardCode;
    main.condition[1] = timePresetCode(8);
    main.labels[1] = {255, "25.5", true};
    main.action[2] = kTouchCode;
    main.condition[2] = kBlockedCode;
    m.lists[1].action[7] = kStopCode;
    m.lists[1].condition[7] = timePresetCode(0);
    m.lists[1].labels[7] = {5, "0.5", true};
    m.lists[2].action[0] = kLeftTurnCode;
    m.lists[2].condition[0] = lightConditionCode(7);
    return m;
}

// The classic two-sensor line follower, built with the document's verbs:
// sub-list 1 goes forward until one sensor sees black, then left until the
// left sensor sees white and right until the right one does; the main list
// calls it 24 times inside a repeat block of 255 passes.
inline void buildLineFollower(robomichi::MenuDocument &doc)
{
    using namespace robomichi;
    doc.dropIcon(DropTarget{1, 0, Lane::Action}, kForwardCode);
    doc.dropIcon(DropTarget{1, 0, Lane::Condition}, lightConditionCode(3));
    doc.dropIcon(DropTarget{1, 1, Lane::Action}, kLeftTurnCode);
    doc.dropIcon(DropTarget{1, 1, Lane::Condition}, lightConditionCode(4));
    doc.dropIcon(DropTarget{1, 2, Lane::Action}, kRightTurnCode);
    doc.dropIcon(DropTarget{1, 2, Lane::Condition}, lightConditionCode(6));
    for (int step = 0; step < kMainSteps; ++step)
        doc.dropIcon(DropTarget{0, step, Lane::Action}, kCallSub1Code);
    doc.dropIcon(DropTarget{0, 0, Lane::Repeat}, kRepeatStartCode);
    doc.dropIcon(DropTarget{0, kMainSteps, Lane::Repeat}, kRepeatCode);
    doc.editRepeatCount(255);
}

} // namespace testkit
