/*
 * Walks a menu snapshot and collects a finding, in English and Japanese, for each value that
 * breaks a rule of the menu. checkMenu hands the record to a Checker, whose run looks at the
 * menu-wide values first and then at the cells of each list, appending to one shared vector. Many
 * rules tie the cells of one step together, so a cell check also reads its neighbours, and light
 * conditions in every list depend on the first condition cell of the main list.
 * checkBeforeTransfer turns a live menu into a snapshot for the same checks and puts a finding for
 * an empty transfer in front. MenuIssue then builds the place names from list and step numbers
 * that count from 0.
 */
#include "menucheck.h"

#include "digitlogic.h"
#include "encoder.h"
#include "lightconditions.h"
#include "menuwords.h"
#include "paletteicons.h"
#include "textfill.h"

#include <cstdio>

namespace robomichi {

namespace {

// Highest valid tab numbers, counted from 0: two palette pages and three lists.
constexpr int kLastPaletteTab = 1;
constexpr int kLastListTab = 2;

std::string englishListName(int list)
{
    return list == 0 ? "main list" : fill("sub-list %1", {std::to_string(int(list))});
}

// The cast to unsigned keeps a negative code at eight hex digits. The result takes 10 characters
// and the terminating zero, which the buffer of 16 holds.
std::string hexCode(CellCode code)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", unsigned(std::uint32_t(code)));
    return text;
}

// Times are kept in tenths of a second, so 25 reads "2.5 s".
std::string seconds(int tenths)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", tenths / 10.0);
    return text;
}

// A lane as its header reads.
std::string japaneseLane(MenuIssue::Place place)
{
    switch (place) {
    case MenuIssue::Place::Repeat: return "順序の欄";
    case MenuIssue::Place::Action: return "動作の欄";
    case MenuIssue::Place::Condition: return "時間・光センサーの欄";
    case MenuIssue::Place::ValueLabel: return "数値";
    case MenuIssue::Place::Menu: break;
    }
    return {};
}

// The category is tested first because an index has a meaning only within its category; the same
// index under a time preset must not count as a colour.
bool isLightCondition(CellCode c)
{
    return category(c) == kCatLight && waitsForColour(codeIndex(c));
}

// The code a drop writes for the icon whose picture the cell shows, so a cell
// holding the right category and index with other extra bits stands out too.
CellCode paletteCodeFor(CellCode c)
{
    // A code without an icon comes back unchanged, so comparing it with the result shows no
    // difference. Such codes need a finding of their own from the lane checks.
    const PaletteIcon icon = paletteIconOf(c);
    return icon == kNoPaletteIcon ? c : paletteCode(icon);
}

// The sensor reference as a drop writes it. The check asks for the palette's
// code itself: a code that carries other bits as well is reported for them,
// and is not taken as the reference that light conditions and blocked cells
// need.
bool isWrittenSensorReference(CellCode c)
{
    return isSensorReference(c) && c == paletteCodeFor(c);
}

// Holds the record by reference and gathers findings in mIssues, which is never cleared, so one
// object serves one run.
class Checker
{
public:
    explicit Checker(const MenuSnapshot &r) : mR(r) {}

    // The order of the calls is the order of the findings. The main list has one repeat cell more
    // than it has steps, so cell 24 is checked after the step loop and its findings follow those
    // of step 24.
    std::vector<MenuIssue> run()
    {
        checkMenuValues();
        for (int list = 0; list < kListCount; ++list) {
            for (int step = 0; step < stepCount(list); ++step) {
                checkRepeatCell(list, step);
                checkActionCell(list, step);
                checkConditionCell(list, step);
                checkValueLabel(list, step);
            }
            if (list == 0)
                checkRepeatCell(0, kMainSteps);
        }
        return mIssues;
    }

private:
    // Subject stays empty here, because where() builds the place from list and step.
    void add(MenuIssue::Place place, int list, int step, const std::string &message, const std::string &japanese)
    {
        MenuIssue i;
        i.place = place;
        i.list = list;
        i.step = step;
        i.message = message;
        i.japaneseMessage = japanese;
        mIssues.push_back(i);
    }

    // Place, list and step keep their defaults (Menu, -1, -1), which makes where() answer with the
    // subject instead of a step.
    void addMenu(const std::string &subject, const std::string &message, const std::string &japaneseSubject,
                 const std::string &japanese)
    {
        MenuIssue i;
        i.subject = subject;
        i.message = message;
        i.japaneseSubject = japaneseSubject;
        i.japaneseMessage = japanese;
        mIssues.push_back(i);
    }

    const MenuSnapshot::ListBlock &block(int list) const { return mR.lists[list]; }

    void unusualBits(MenuIssue::Place place, int list, int step, CellCode c)
    {
        if (c != paletteCodeFor(c))
            add(place, list, step,
                fill("code %1 carries other bits than the palette's %2", {hexCode(c), hexCode(paletteCodeFor(c))}),
                fill("%1のコード %2 にパレットのコード %3 にないビットがあります", {japaneseLane(place), hexCode(c), hexCode(paletteCodeFor(c))}));
    }

    // Both ends of the time and count ranges are allowed values.
    void checkMenuValues()
    {
        for (int k = 0; k < kPresetCount; ++k) {
            const int t = mR.presets[k];
            if (t < kTimeLow || t > kTimeHigh)
                addMenu(fill("time preset %1", {std::to_string(int(k + 1))}),
                        fill("%1 is outside %2 to %3 tenths of a second", {std::to_string(int(t)), std::to_string(int(kTimeLow)), std::to_string(int(kTimeHigh))}),
                        presetTitle(k),
                        fill("%1は %2から %3までの範囲の外です", {secondsText(t), secondsText(kTimeLow), secondsText(kTimeHigh)}));
        }
        if (mR.repeatCount < kCountLow || mR.repeatCount > kCountHigh)
            addMenu("repeat count",
                    fill("%1 is outside %2 to %3", {std::to_string(int(mR.repeatCount)), std::to_string(int(kCountLow)), std::to_string(int(kCountHigh))}),
                    "リピート回数",
                    fill("%1 回は %2 回から %3 回までの範囲の外です", {std::to_string(int(mR.repeatCount)), std::to_string(int(kCountLow)), std::to_string(int(kCountHigh))}));
        if (mR.paletteTab > kLastPaletteTab)
            addMenu("palette tab", fill("%1 is past the last page", {std::to_string(int(mR.paletteTab))}),
                    "パレットのタブ",
                    fill("%1 番のページはありません", {std::to_string(int(mR.paletteTab))}));
        // The two list tab findings exclude each other: with palette tab 1, list tab 3 is reported
        // only as past the last list, while list tab 2 is reported for the combination.
        // MenuDocument::shownTabs resolves that combination by going back to palette page 0.
        if (mR.listTab > kLastListTab)
            addMenu("list tab", fill("%1 is past the last list", {std::to_string(int(mR.listTab))}),
                    "メニューのタブ", fill("%1 番のメニューはありません", {std::to_string(int(mR.listTab))}));
        else if (mR.paletteTab == kLastPaletteTab && mR.listTab > 0)
            addMenu("list tab",
                    fill("sub-list %1 together with the applied palette page", {std::to_string(int(mR.listTab))}),
                    "メニューのタブ",
                    fill("%1が応用動作のページと一緒に選ばれています", {listName(mR.listTab)}));
    }

    // Each kind of content is settled by its own early return, so a later branch can rely on the
    // earlier ones not applying: past the sub-list branch the list is the main one, and past the
    // blocked branch the category can be read.
    void checkRepeatCell(int list, int cell)
    {
        const CellCode r = block(list).repeat[cell];
        const auto place = MenuIssue::Place::Repeat;
        if (r == kEmptyCode)
            return;
        // Any content at all is reported in a sub-list, even a code that would be right in the
        // main list, and the block rules below are not applied to it.
        if (list != 0) {
            add(place, list, cell, fill("code %1 in a hidden repeat cell; it is still sent", {hexCode(r)}),
                fill("見えない順序の欄にコード %1 があります。そのまま送られます", {hexCode(r)}));
            return;
        }
        if (r == kBlockedCode) {
            // The bound has to come first: cell 24 belongs to no step, and the short circuit keeps
            // it from being used as an index into the condition cells.
            if (cell >= kMainSteps || !isWrittenSensorReference(block(0).condition[cell]))
                add(place, list, cell, "blocked marker without a sensor reference in its step",
                    "順序の欄が使えない印になっていますが、センサー基準の設定がありません");
            return;
        }
        if (category(r) == kCatRepeatStart) {
            unusualBits(place, list, cell, r);
            // The lowest cell counts as the real start and only later ones are reported. With
            // starts in cells 3 and 7, cell 3 passes and the finding for cell 7 names step 4.
            if (firstCell(kCatRepeatStart) != cell)
                add(place, list, cell,
                    fill("a second repeat start (the first is in %1)", {cellName(firstCell(kCatRepeatStart))}),
                    fill("2 つ目のリピート開始点です（1 つ目は %1）", {japaneseCellName(firstCell(kCatRepeatStart))}));
            return;
        }
        if (category(r) == kCatRepeat) {
            unusualBits(place, list, cell, r);
            const int start = firstCell(kCatRepeatStart);
            // Only the first repeat icon is measured against the start; a later one is reported as
            // a duplicate and nothing more. A missing start is -1, which no cell number is below,
            // so it needs its own branch before the order test. With the start in cell 5 and the
            // icon in cell 2, the last branch reports the icon as lying before step 6.
            if (firstCell(kCatRepeat) != cell)
                add(place, list, cell,
                    fill("a second repeat icon (the first is in %1)", {cellName(firstCell(kCatRepeat))}),
                    fill("2 つ目のリピートです（1 つ目は %1）", {japaneseCellName(firstCell(kCatRepeat))}));
            else if (start < 0)
                add(place, list, cell, "repeat icon without a repeat start",
                    "リピートがありますが、リピート開始点がありません");
            else if (cell < start)
                add(place, list, cell, fill("repeat icon before its repeat start in %1", {cellName(start)}),
                    fill("リピートがリピート開始点（%1）より前にあります", {japaneseCellName(start)}));
            return;
        }
        add(place, list, cell, fill("code %1 has no picture in the repeat lane", {hexCode(r)}),
            fill("順序の欄に分からないコード %1 があります", {hexCode(r)}));
    }

    void checkActionCell(int list, int step)
    {
        const CellCode a = block(list).action[step];
        const CellCode c = block(list).condition[step];
        const auto place = MenuIssue::Place::Action;
        // An empty action may stand beside an empty condition. Only a time or colour condition is
        // reported from this side; a blocked marker or a sensor reference beside it is judged by
        // checkConditionCell.
        if (a == kEmptyCode) {
            if (category(c) == kCatTimePreset || isLightCondition(c))
                add(place, list, step, "empty, but its condition cell holds a condition",
                    "動作がないのに時間か光センサーの条件があります");
            return;
        }
        if (a == kBlockedCode) {
            if (!isWrittenSensorReference(c))
                add(place, list, step, "blocked marker without a sensor reference in its step",
                    "動作の欄が使えない印になっていますが、センサー基準の設定がありません");
            return;
        }
        switch (category(a)) {
        case kCatMotion:
            // A motion category with an index that has no picture is treated like any unknown
            // code, and its condition is then not asked for.
            if (paletteIconOf(a) == kNoPaletteIcon) {
                unknownAction(list, step, a);
                return;
            }
            unusualBits(place, list, step, a);
            // Only a missing condition is reported here. A condition cell with the wrong content
            // gets its finding from checkConditionCell, so the step is not reported twice for it.
            if (c == kEmptyCode)
                add(place, list, step, "a motion without a time or light-sensor condition",
                    "動作に時間も光センサーの条件もありません");
            return;
        case kCatCallSub1:
        case kCatCallSub2:
        case kCatTouch:
            unusualBits(place, list, step, a);
            // The sub-list number is the distance from kCatCallSub1 plus 1, so the two call
            // categories must stay consecutive. The touch sensor shares the cases but is no call,
            // hence its own message.
            if (list != 0 && category(a) != kCatTouch)
                add(place, list, step,
                    fill("a call of sub-list %1 inside a sub-list; it is not expanded again", {std::to_string(int(category(a) - kCatCallSub1 + 1))}),
                    fill("サブメニューの中で%1 を呼んでいます。呼び出しは展開されません", {listName(category(a) - kCatCallSub1 + 1)}));
            else if (list != 0)
                add(place, list, step, "the touch sensor inside a sub-list",
                    "サブメニューの中にタッチセンサーがあります");
            // These actions take no condition, and their condition cell must hold the blocked
            // marker; an empty cell is reported too. checkConditionCell tests the opposite
            // direction, a marker without such an action.
            if (c != kBlockedCode)
                add(place, list, step,
                    fill("%1 without a blocked condition cell", {category(a) == kCatTouch ? "the touch sensor"
                                                      : "a sub-list call"}),
                    fill("%1の時間・光センサーの欄が使えない印になっていません", {category(a) == kCatTouch ? "タッチセンサー"
                                                      : "サブメニューの呼び出し"}));
            return;
        // The misplaced icon gets this one finding. checkConditionCell accepts a repeat icon as
        // partner of a blocked condition cell, so the same step is not reported again there.
        case kCatRepeat:
            add(place, list, step,
                "a repeat icon in an action cell; it is sent as no action with its value label",
                "動作の欄にリピートがあります。動作なしとして送られます");
            return;
        default:
            unknownAction(list, step, a);
            return;
        }
    }

    // Shared by motions without a picture and by categories that do not belong in the lane.
    void unknownAction(int list, int step, CellCode a)
    {
        add(MenuIssue::Place::Action, list, step,
            fill("code %1 has no picture in the action lane", {hexCode(a)}),
            fill("動作の欄に分からないコード %1 があります", {hexCode(a)}));
    }

    void checkConditionCell(int list, int step)
    {
        const MenuSnapshot::ListBlock &b = block(list);
        const CellCode c = b.condition[step];
        const CellCode a = b.action[step];
        const auto place = MenuIssue::Place::Condition;
        if (c == kEmptyCode)
            return;
        if (c == kBlockedCode) {
            const int ca = category(a);
            // A blocked action is ruled out by its whole value, so whatever category its bits
            // yield cannot make it pass as a partner.
            if (a == kBlockedCode || (ca != kCatCallSub1 && ca != kCatCallSub2 && ca != kCatTouch && ca != kCatRepeat))
                add(place, list, step,
                    "blocked marker without a sub-list call or the touch sensor in its step",
                    std::string("時間・光センサーの欄が使えない印になっていますが、"
                                   "サブメニューの呼び出しもタッチセンサーもありません"));
            return;
        }
        // The index test also guards the presets array below. A time code with an index past the
        // last preset falls through to the unknown code finding at the end.
        if (category(c) == kCatTimePreset && codeIndex(c) < kPresetCount) {
            unusualBits(place, list, step, c);
            const int k = codeIndex(c);
            // recordToSave packs the position of the label into the same word, so only the low
            // byte is compared. With 35 in that byte and preset 3 at 30, the finding says that 3.5
            // s differs from 3.0 s.
            const int time = b.numbers[step] & 255;
            if (time != mR.presets[k])
                add(place, list, step,
                    fill("time %1 differs from time preset %2 (%3)", {seconds(time), std::to_string(int(k + 1)), seconds(mR.presets[k])}),
                    fill("時間 %1が%2の %3と違います", {secondsText(time), presetTitle(k), secondsText(mR.presets[k])}));
            return;
        }
        // The sensor reference has the highest index with a picture in the light category;
        // anything above it is reported as unknown.
        if (category(c) == kCatLight && codeIndex(c) <= kSensorReferenceIndex) {
            unusualBits(place, list, step, c);
            // A reference with extra bits takes the else branch, like a colour condition. If it
            // stands in main list step 1 it is itself the cell that is looked up there, so it gets
            // two findings: one for its bits and one for the missing reference.
            if (isWrittenSensorReference(c)) {
                if (list != 0 || step != 0)
                    add(place, list, step, "sensor reference outside main list step 1",
                        "センサー基準の設定がメニュー 1 番ではないところにあります");
                if (b.repeat[step] != kBlockedCode || a != kBlockedCode)
                    add(place, list, step,
                        "sensor reference without blocked repeat and action cells in its step",
                        "センサー基準の設定の順序の欄と動作の欄が使えない印になっていません");
            } else if (!isWrittenSensorReference(block(0).condition[0])) {
                add(place, list, step,
                    "light-sensor condition without the sensor reference in main list step 1",
                    "光センサーの条件がありますが、メニュー 1 番にセンサー基準の設定がありません");
            }
            return;
        }
        add(place, list, step, fill("code %1 has no picture in the condition lane", {hexCode(c)}),
            fill("時間・光センサーの欄に分からないコード %1 があります", {hexCode(c)}));
    }

    // The kind is worked out afresh from the action and condition cells, and the stored kind is
    // only compared with it. The number is then judged by the expected kind, so a wrong stored
    // kind cannot hide a leftover number.
    void checkValueLabel(int list, int step)
    {
        const MenuSnapshot::ListBlock &b = block(list);
        const auto place = MenuIssue::Place::ValueLabel;
        const int expected = valueKind(b.action[step], b.condition[step]);
        if (b.kinds[step] != expected)
            add(place, list, step,
                fill("value kind %1 does not match its cells (%2)", {std::to_string(int(b.kinds[step])), std::to_string(int(expected))}),
                fill("数値の種類 %1 がこの番の欄と合いません（%2 のはずです）", {std::to_string(int(b.kinds[step])), std::to_string(int(expected))}));
        const int value = b.numbers[step] & 255;
        if (expected == kKindNone && value != 0)
            add(place, list, step, fill("number %1 in a step without a time", {std::to_string(int(value))}),
                fill("時間のない番に数値 %1 があります", {std::to_string(int(value))}));
    }

    // The first repeat cell of the main list that holds the category, or -1.
    int firstCell(int cat) const
    {
        for (int cell = 0; cell < kMainRepeatCells; ++cell) {
            const CellCode r = block(0).repeat[cell];
            // The blocked marker is skipped by value, as in checkRepeatCell, so that it is never
            // taken for a repeat start or a repeat icon.
            if (r != kBlockedCode && category(r) == cat)
                return cell;
        }
        return -1;
    }

    // Cell 24 has no step and is named "repeat cell 25"; cell 3 is "step 4".
    static std::string cellName(int cell)
    {
        return cell >= kMainSteps ? fill("repeat cell %1", {std::to_string(int(cell + 1))})
                                  : fill("step %1", {std::to_string(int(cell + 1))});
    }

    static std::string japaneseCellName(int cell)
    {
        // The extra cell is named as the place after step 24, so kMainSteps is used without adding
        // 1.
        return cell >= kMainSteps ? fill("%1 番の後ろ", {std::to_string(int(kMainSteps))}) : fill("%1 番", {std::to_string(int(cell + 1))});
    }

    // Not a copy: the record must outlive the Checker. checkMenu keeps to this, since its Checker
    // ends within the call and the findings are returned by value.
    const MenuSnapshot &mR;
    std::vector<MenuIssue> mIssues;
};

} // namespace

std::string MenuIssue::where() const
{
    if (place == Place::Menu)
        return subject;
    std::string s = englishListName(list) + ' ';
    switch (place) {
    case Place::Repeat:
        // The step field holds a repeat cell number in this lane, and only the main list has one
        // beyond its steps. List 0 with step 24 gives "main list repeat cell 25".
        if (list == 0 && step >= kMainSteps)
            return s + fill("repeat cell %1", {std::to_string(int(step + 1))});
        return s + fill("step %1 repeat cell", {std::to_string(int(step + 1))});
    case Place::Action: return s + fill("step %1 action cell", {std::to_string(int(step + 1))});
    case Place::Condition: return s + fill("step %1 condition cell", {std::to_string(int(step + 1))});
    case Place::ValueLabel: return s + fill("step %1 value label", {std::to_string(int(step + 1))});
    case Place::Menu: break;
    }
    return s;
}

std::string MenuIssue::japaneseWhere() const
{
    if (place == Place::Menu)
        return japaneseSubject;
    return stepPlace(list, step);
}

std::string MenuIssue::japaneseText() const
{
    const std::string w = japaneseWhere();
    // A finding without a Japanese subject, such as the one for an empty menu, must not begin with
    // a bare colon.
    return w.empty() ? japaneseMessage : w + ": " + japaneseMessage;
}

std::vector<MenuIssue> checkMenu(const MenuSnapshot &record)
{
    return Checker(record).run();
}

std::vector<MenuIssue> checkBeforeTransfer(const Menu &menu)
{
    return checkBeforeTransfer(menu, encodeMenu(menu));
}

// The strings must be encoded from this same menu. They decide only whether the empty finding is
// added; all other findings come from the menu itself.
std::vector<MenuIssue> checkBeforeTransfer(const Menu &menu, const TransferStrings &strings)
{
    std::vector<MenuIssue> issues;
    // This does not end the check: the cells are still examined, and their findings are appended
    // after this one.
    if (strings.isEmpty()) {
        MenuIssue empty;
        empty.subject = "menu";
        empty.message = "all three lists are empty: nothing is sent";
        empty.japaneseMessage = "メニューが空です";
        issues.push_back(empty);
    }
    // The window's tabs are always valid, so the record takes the first ones.
    const std::vector<MenuIssue> found = checkMenu(makeSnapshot(menu, 0, 0));
    issues.insert(issues.end(), found.begin(), found.end());
    return issues;
}

} // namespace robomichi
