/*
 * Looks for values and cell combinations in a menu that do not fit together and reports each as a
 * MenuIssue with an English and a Japanese message. checkMenu runs a Checker, which tests the
 * menu-wide values first and then goes through the lists step by step, appending to one list of
 * issues in that order. The checks only read the record, and one step can yield several issues. A
 * MenuIssue keeps its place as numbers and words it when asked. checkBeforeTransfer encodes a live
 * menu to see whether anything would be sent, then runs the same checks on a snapshot of it.
 */
#include "menucheck.h"

#include "digitlogic.h"
#include "encoder.h"
#include "lightconditions.h"
#include "menuwords.h"
#include "paletteicons.h"

namespace robomichi {

namespace {

// Tabs count from 0, so these are the highest valid numbers: two palette pages and three lists.
constexpr int kLastPaletteTab = 1;
constexpr int kLastListTab = 2;

QString englishListName(int list)
{
    return list == 0 ? QStringLiteral("main list") : QStringLiteral("sub-list %1").arg(list);
}

QString hexCode(CellCode code)
{
    // Upper case is applied before the prefix is joined, so the x stays small: 31 reads
    // 0x0000001F.
    return QStringLiteral("0x") + QString::number(quint32(code), 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

QString seconds(int tenths)
{
    // Times are held in tenths of a second: 15 reads 1.5 s.
    return QString::number(tenths / 10.0, 'f', 1) + QStringLiteral(" s");
}

// A lane as its header reads.
QString japaneseLane(MenuIssue::Place place)
{
    switch (place) {
    case MenuIssue::Place::Repeat: return QStringLiteral("順序の欄");
    case MenuIssue::Place::Action: return QStringLiteral("動作の欄");
    case MenuIssue::Place::Condition: return QStringLiteral("時間・光センサーの欄");
    case MenuIssue::Place::ValueLabel: return QStringLiteral("数値");
    case MenuIssue::Place::Menu: break;
    }
    // Only Place::Menu gets here; it has no lane, so the name is empty.
    return {};
}

bool isLightCondition(CellCode c)
{
    // The sensor reference shares the category but waits for no colour, so it does not count here.
    return category(c) == kCatLight && waitsForColour(codeIndex(c));
}

// The code a drop writes for the icon whose picture the cell shows, so a cell
// holding the right category and index with other extra bits stands out too.
CellCode paletteCodeFor(CellCode c)
{
    // A code without a picture comes back unchanged. It then equals its own palette code and
    // unusualBits stays silent; a code that no lane knows is reported by the lane's own check.
    const PaletteIcon icon = paletteIconOf(c);
    return icon == kNoPaletteIcon ? c : paletteCode(icon);
}

// The sensor reference as a drop writes it. The check asks for the palette's
// code itself: a code that carries other bits as well is reported for them,
// and is not taken as the reference that light conditions and blocked cells
// need.
bool isWrittenSensorReference(CellCode c)
{
    // Both tests are needed: the first picks out the reference, the second rejects one with
    // additional bits.
    return isSensorReference(c) && c == paletteCodeFor(c);
}

class Checker
{
public:
    // Only a reference is kept, so the record must outlive the checker.
    explicit Checker(const MenuSnapshot &r) : mR(r) {}

    QList<MenuIssue> run()
    {
        checkMenuValues();
        for (int list = 0; list < kListCount; ++list) {
            for (int step = 0; step < stepCount(list); ++step) {
                checkRepeatCell(list, step);
                checkActionCell(list, step);
                checkConditionCell(list, step);
                checkValueLabel(list, step);
            }
            // The main list has one repeat cell more than it has steps (index 24). It has no
            // action, condition or label, so only the repeat check runs on it.
            if (list == 0)
                checkRepeatCell(0, kMainSteps);
        }
        return mIssues;
    }

private:
    // list and step are stored counting from 0; where() and japaneseWhere() add the 1 a reader
    // expects.
    void add(MenuIssue::Place place, int list, int step, const QString &message, const QString &japanese)
    {
        MenuIssue i;
        i.place = place;
        i.list = list;
        i.step = step;
        i.message = message;
        i.japaneseMessage = japanese;
        mIssues << i;
    }

    // For values that belong to no cell. place, list and step keep their defaults, and the
    // subjects given here take the place of a cell's name; where() uses them only when place is
    // Menu.
    void addMenu(const QString &subject, const QString &message, const QString &japaneseSubject,
                 const QString &japanese)
    {
        MenuIssue i;
        i.subject = subject;
        i.message = message;
        i.japaneseSubject = japaneseSubject;
        i.japaneseMessage = japanese;
        mIssues << i;
    }

    const MenuSnapshot::ListBlock &block(int list) const { return mR.lists[list]; }

    void unusualBits(MenuIssue::Place place, int list, int step, CellCode c)
    {
        // The cell's code is compared with what a drop of the same icon would write; a difference
        // is reported but does not stop the caller's further checks.
        if (c != paletteCodeFor(c))
            add(place, list, step,
                QStringLiteral("code %1 carries other bits than the palette's %2").arg(hexCode(c),
                                                                                       hexCode(paletteCodeFor(c))),
                QStringLiteral("%1のコード %2 にパレットのコード %3 にないビットがあります")
                    .arg(japaneseLane(place), hexCode(c), hexCode(paletteCodeFor(c))));
    }

    void checkMenuValues()
    {
        for (int k = 0; k < kPresetCount; ++k) {
            const int t = mR.presets[k];
            // Both limits are themselves allowed. The English message gives raw tenths, the
            // Japanese one worded times.
            if (t < kTimeLow || t > kTimeHigh)
                addMenu(QStringLiteral("time preset %1").arg(k + 1),
                        QStringLiteral("%1 is outside %2 to %3 tenths of a second").arg(t).arg(kTimeLow).arg(
                            kTimeHigh),
                        presetTitle(k),
                        QStringLiteral("%1は %2から %3までの範囲の外です")
                            .arg(secondsText(t), secondsText(kTimeLow), secondsText(kTimeHigh)));
        }
        if (mR.repeatCount < kCountLow || mR.repeatCount > kCountHigh)
            addMenu(QStringLiteral("repeat count"),
                    QStringLiteral("%1 is outside %2 to %3").arg(mR.repeatCount).arg(kCountLow).arg(kCountHigh),
                    QStringLiteral("リピート回数"),
                    QStringLiteral("%1 回は %2 回から %3 回までの範囲の外です")
                        .arg(mR.repeatCount)
                        .arg(kCountLow)
                        .arg(kCountHigh));
        if (mR.paletteTab > kLastPaletteTab)
            addMenu(QStringLiteral("palette tab"), QStringLiteral("%1 is past the last page").arg(mR.paletteTab),
                    QStringLiteral("パレットのタブ"),
                    QStringLiteral("%1 番のページはありません").arg(mR.paletteTab));
        // The pairing with the palette page is tested only when the list tab itself is valid, so
        // list tab 3 gives one issue and not two.
        if (mR.listTab > kLastListTab)
            addMenu(QStringLiteral("list tab"), QStringLiteral("%1 is past the last list").arg(mR.listTab),
                    QStringLiteral("メニューのタブ"), QStringLiteral("%1 番のメニューはありません").arg(mR.listTab));
        else if (mR.paletteTab == kLastPaletteTab && mR.listTab > 0)
            addMenu(QStringLiteral("list tab"),
                    QStringLiteral("sub-list %1 together with the applied palette page").arg(mR.listTab),
                    QStringLiteral("メニューのタブ"),
                    QStringLiteral("%1が応用動作のページと一緒に選ばれています").arg(listName(mR.listTab)));
    }

    // Each kind of content returns once handled, so the order of the tests matters: empty,
    // sub-list, blocked marker, repeat start, repeat icon, and whatever is left is unknown.
    void checkRepeatCell(int list, int cell)
    {
        const CellCode r = block(list).repeat[cell];
        const auto place = MenuIssue::Place::Repeat;
        if (r == kEmptyCode)
            return;
        // In a sub-list no repeat code is expected, so any is reported and not looked at further.
        // From here on the cell belongs to the main list, which is why block(0) and firstCell()
        // serve below.
        if (list != 0) {
            add(place, list, cell, QStringLiteral("code %1 in a hidden repeat cell; it is still sent").arg(hexCode(r)),
                QStringLiteral("見えない順序の欄にコード %1 があります。そのまま送られます").arg(hexCode(r)));
            return;
        }
        if (r == kBlockedCode) {
            // The bound has to be tested first: cell 24 lies after the last step and has no
            // condition to read, so a marker there is reported without looking.
            if (cell >= kMainSteps || !isWrittenSensorReference(block(0).condition[cell]))
                add(place, list, cell, QStringLiteral("blocked marker without a sensor reference in its step"),
                    QStringLiteral("順序の欄が使えない印になっていますが、センサー基準の設定がありません"));
            return;
        }
        if (category(r) == kCatRepeatStart) {
            unusualBits(place, list, cell, r);
            // The first start is left alone and each later one is reported. With starts in cells 2
            // and 5, cell 5 gets the issue and the message names step 3.
            if (firstCell(kCatRepeatStart) != cell)
                add(place, list, cell,
                    QStringLiteral("a second repeat start (the first is in %1)").arg(cellName(firstCell(kCatRepeatStart))),
                    QStringLiteral("2 つ目のリピート開始点です（1 つ目は %1）")
                        .arg(japaneseCellName(firstCell(kCatRepeatStart))));
            return;
        }
        if (category(r) == kCatRepeat) {
            unusualBits(place, list, cell, r);
            const int start = firstCell(kCatRepeatStart);
            // Only the first repeat icon is measured against the repeat start; a later one is
            // reported just as a duplicate. An icon in cell 3 with the start in cell 5 is reported
            // as standing before step 6.
            if (firstCell(kCatRepeat) != cell)
                add(place, list, cell,
                    QStringLiteral("a second repeat icon (the first is in %1)").arg(cellName(firstCell(kCatRepeat))),
                    QStringLiteral("2 つ目のリピートです（1 つ目は %1）").arg(japaneseCellName(firstCell(kCatRepeat))));
            else if (start < 0)
                add(place, list, cell, QStringLiteral("repeat icon without a repeat start"),
                    QStringLiteral("リピートがありますが、リピート開始点がありません"));
            else if (cell < start)
                add(place, list, cell, QStringLiteral("repeat icon before its repeat start in %1").arg(cellName(start)),
                    QStringLiteral("リピートがリピート開始点（%1）より前にあります").arg(japaneseCellName(start)));
            return;
        }
        add(place, list, cell, QStringLiteral("code %1 has no picture in the repeat lane").arg(hexCode(r)),
            QStringLiteral("順序の欄に分からないコード %1 があります").arg(hexCode(r)));
    }

    void checkActionCell(int list, int step)
    {
        const CellCode a = block(list).action[step];
        const CellCode c = block(list).condition[step];
        const auto place = MenuIssue::Place::Action;
        if (a == kEmptyCode) {
            // A sensor reference beside an empty action is not reported here; checkConditionCell
            // does that when it finds the action cell not blocked.
            if (category(c) == kCatTimePreset || isLightCondition(c))
                add(place, list, step, QStringLiteral("empty, but its condition cell holds a condition"),
                    QStringLiteral("動作がないのに時間か光センサーの条件があります"));
            return;
        }
        // The marker is dealt with before the switch so that its bits are not read as a category.
        if (a == kBlockedCode) {
            if (!isWrittenSensorReference(c))
                add(place, list, step, QStringLiteral("blocked marker without a sensor reference in its step"),
                    QStringLiteral("動作の欄が使えない印になっていますが、センサー基準の設定がありません"));
            return;
        }
        switch (category(a)) {
        case kCatMotion:
            // The category alone does not make a motion known. Without a picture it is reported as
            // unknown, and the missing condition is not reported on top.
            if (paletteIconOf(a) == kNoPaletteIcon) {
                unknownAction(list, step, a);
                return;
            }
            unusualBits(place, list, step, a);
            // Only an empty cell counts as missing. A blocked marker beside a motion is reported
            // by checkConditionCell.
            if (c == kEmptyCode)
                add(place, list, step, QStringLiteral("a motion without a time or light-sensor condition"),
                    QStringLiteral("動作に時間も光センサーの条件もありません"));
            return;
        case kCatCallSub1:
        case kCatCallSub2:
        case kCatTouch:
            unusualBits(place, list, step, a);
            // The sub-list number is worked out from the category, 1 for kCatCallSub1 and 2 for
            // kCatCallSub2, so the two constants must stay consecutive.
            if (list != 0 && category(a) != kCatTouch)
                add(place, list, step,
                    QStringLiteral("a call of sub-list %1 inside a sub-list; it is not expanded again")
                        .arg(category(a) - kCatCallSub1 + 1),
                    QStringLiteral("サブメニューの中で%1 を呼んでいます。呼び出しは展開されません")
                        .arg(listName(category(a) - kCatCallSub1 + 1)));
            else if (list != 0)
                add(place, list, step, QStringLiteral("the touch sensor inside a sub-list"),
                    QStringLiteral("サブメニューの中にタッチセンサーがあります"));
            // This applies in the main list as well, so a call inside a sub-list can give two
            // issues: one for being there and one for its condition cell.
            if (c != kBlockedCode)
                add(place, list, step,
                    QStringLiteral("%1 without a blocked condition cell")
                        .arg(category(a) == kCatTouch ? QStringLiteral("the touch sensor")
                                                      : QStringLiteral("a sub-list call")),
                    QStringLiteral("%1の時間・光センサーの欄が使えない印になっていません")
                        .arg(category(a) == kCatTouch ? QStringLiteral("タッチセンサー")
                                                      : QStringLiteral("サブメニューの呼び出し")));
            return;
        // The condition is not examined here, and checkConditionCell accepts a blocked one beside
        // a repeat icon.
        case kCatRepeat:
            add(place, list, step,
                QStringLiteral("a repeat icon in an action cell; it is sent as no action with its value label"),
                QStringLiteral("動作の欄にリピートがあります。動作なしとして送られます"));
            return;
        default:
            unknownAction(list, step, a);
            return;
        }
    }

    void unknownAction(int list, int step, CellCode a)
    {
        add(MenuIssue::Place::Action, list, step,
            QStringLiteral("code %1 has no picture in the action lane").arg(hexCode(a)),
            QStringLiteral("動作の欄に分からないコード %1 があります").arg(hexCode(a)));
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
            // The blocked marker is tested on its own as well, so the answer does not hang on
            // which category its bits happen to give.
            const int ca = category(a);
            if (a == kBlockedCode || (ca != kCatCallSub1 && ca != kCatCallSub2 && ca != kCatTouch && ca != kCatRepeat))
                add(place, list, step,
                    QStringLiteral("blocked marker without a sub-list call or the touch sensor in its step"),
                    QStringLiteral("時間・光センサーの欄が使えない印になっていますが、"
                                   "サブメニューの呼び出しもタッチセンサーもありません"));
            return;
        }
        // A preset index past the last preset falls through to the unknown-code issue at the end,
        // which also keeps the presets lookup below within range.
        if (category(c) == kCatTimePreset && codeIndex(c) < kPresetCount) {
            unusualBits(place, list, step, c);
            const int k = codeIndex(c);
            // Only the low byte of the stored number counts: 266 is taken as 10, which is 1.0 s,
            // and matches a preset of 10.
            const int time = b.numbers[step] & 255;
            if (time != mR.presets[k])
                add(place, list, step,
                    QStringLiteral("time %1 differs from time preset %2 (%3)")
                        .arg(seconds(time))
                        .arg(k + 1)
                        .arg(seconds(mR.presets[k])),
                    QStringLiteral("時間 %1が%2の %3と違います")
                        .arg(secondsText(time), presetTitle(k), secondsText(mR.presets[k])));
            return;
        }
        // The bound includes the sensor reference, which the branches below separate from the
        // conditions that wait for a colour.
        if (category(c) == kCatLight && codeIndex(c) <= kSensorReferenceIndex) {
            unusualBits(place, list, step, c);
            if (isWrittenSensorReference(c)) {
                // The place and the blocked neighbours are tested independently, so a misplaced
                // reference can give two issues.
                if (list != 0 || step != 0)
                    add(place, list, step, QStringLiteral("sensor reference outside main list step 1"),
                        QStringLiteral("センサー基準の設定がメニュー 1 番ではないところにあります"));
                if (b.repeat[step] != kBlockedCode || a != kBlockedCode)
                    add(place, list, step,
                        QStringLiteral("sensor reference without blocked repeat and action cells in its step"),
                        QStringLiteral("センサー基準の設定の順序の欄と動作の欄が使えない印になっていません"));
            } else if (!isWrittenSensorReference(block(0).condition[0])) {
                // A reference with additional bits ends up here too. In main list step 1 it
                // therefore yields two issues: one for the bits and one because no proper
                // reference stands there.
                add(place, list, step,
                    QStringLiteral("light-sensor condition without the sensor reference in main list step 1"),
                    QStringLiteral("光センサーの条件がありますが、メニュー 1 番にセンサー基準の設定がありません"));
            }
            return;
        }
        add(place, list, step, QStringLiteral("code %1 has no picture in the condition lane").arg(hexCode(c)),
            QStringLiteral("時間・光センサーの欄に分からないコード %1 があります").arg(hexCode(c)));
    }

    void checkValueLabel(int list, int step)
    {
        const MenuSnapshot::ListBlock &b = block(list);
        const auto place = MenuIssue::Place::ValueLabel;
        // The kind is worked out again from the action and condition, so a record whose stored
        // kind no longer follows from its cells is noticed.
        const int expected = valueKind(b.action[step], b.condition[step]);
        if (b.kinds[step] != expected)
            add(place, list, step,
                QStringLiteral("value kind %1 does not match its cells (%2)").arg(b.kinds[step]).arg(expected),
                QStringLiteral("数値の種類 %1 がこの番の欄と合いません（%2 のはずです）").arg(b.kinds[step]).arg(expected));
        const int value = b.numbers[step] & 255;
        // Just the steps without a value are tested here; a time's number is compared with its
        // preset in checkConditionCell. The low byte decides again, so 256 passes as 0.
        if (expected == kKindNone && value != 0)
            add(place, list, step, QStringLiteral("number %1 in a step without a time").arg(value),
                QStringLiteral("時間のない番に数値 %1 があります").arg(value));
    }

    // The first repeat cell of the main list that holds the category, or -1.
    int firstCell(int cat) const
    {
        // All 25 repeat cells are searched, including the one after the last step. Blocked cells
        // are skipped so that the marker's bits cannot pass for the category sought.
        for (int cell = 0; cell < kMainRepeatCells; ++cell) {
            const CellCode r = block(0).repeat[cell];
            if (r != kBlockedCode && category(r) == cat)
                return cell;
        }
        return -1;
    }

    static QString cellName(int cell)
    {
        // Cell 5 reads step 6, while cell 24 has no step and reads repeat cell 25.
        return cell >= kMainSteps ? QStringLiteral("repeat cell %1").arg(cell + 1)
                                  : QStringLiteral("step %1").arg(cell + 1);
    }

    static QString japaneseCellName(int cell)
    {
        // The same cell 24 is described here as the place after number 24.
        return cell >= kMainSteps ? QStringLiteral("%1 番の後ろ").arg(kMainSteps) : QStringLiteral("%1 番").arg(cell + 1);
    }

    const MenuSnapshot &mR;
    QList<MenuIssue> mIssues;
};

} // namespace

QString MenuIssue::where() const
{
    // A menu-wide issue has no meaningful list or step, so its subject is returned before either
    // is used.
    if (place == Place::Menu)
        return subject;
    QString s = englishListName(list) + QLatin1Char(' ');
    switch (place) {
    case Place::Repeat:
        // The extra cell of the main list is named without a step. Elsewhere list 1, step 2 in the
        // action lane reads sub-list 1 step 3 action cell.
        if (list == 0 && step >= kMainSteps)
            return s + QStringLiteral("repeat cell %1").arg(step + 1);
        return s + QStringLiteral("step %1 repeat cell").arg(step + 1);
    case Place::Action: return s + QStringLiteral("step %1 action cell").arg(step + 1);
    case Place::Condition: return s + QStringLiteral("step %1 condition cell").arg(step + 1);
    case Place::ValueLabel: return s + QStringLiteral("step %1 value label").arg(step + 1);
    case Place::Menu: break;
    }
    return s;
}

QString MenuIssue::japaneseWhere() const
{
    if (place == Place::Menu)
        return japaneseSubject;
    // The lane is not named in the Japanese place, so the repeat, action and condition cells of
    // one step read alike; just the cell after the last step needs its own wording.
    if (list == 0 && place == Place::Repeat && step >= kMainSteps)
        return listName(0) + QStringLiteral(" %1 番の後ろ").arg(kMainSteps);
    if (list == 0)
        return listName(0) + QStringLiteral(" %1 番").arg(step + 1);
    return listName(list) + QStringLiteral(" の %1 番").arg(step + 1);
}

QString MenuIssue::japaneseText() const
{
    const QString w = japaneseWhere();
    // Without a subject the message stands alone and no stray colon is put in front, as with the
    // empty-menu issue from checkBeforeTransfer.
    return w.isEmpty() ? japaneseMessage : w + QStringLiteral(": ") + japaneseMessage;
}

QList<MenuIssue> checkMenu(const MenuSnapshot &record)
{
    // The checker lives only for this call, well within the record's life, and the issues are
    // returned by value.
    return Checker(record).run();
}

QList<MenuIssue> checkBeforeTransfer(const Menu &menu)
{
    QList<MenuIssue> issues;
    // The encoded strings serve only to tell whether anything would go out; the checks below work
    // on the cells themselves.
    const TransferStrings strings = encodeMenu(menu);
    if (strings.isEmpty()) {
        MenuIssue empty;
        empty.subject = QStringLiteral("menu");
        empty.message = QStringLiteral("all three lists are empty: nothing is sent");
        // No Japanese subject is set, so japaneseText() gives this sentence by itself.
        empty.japaneseMessage = QStringLiteral("メニューが空です");
        issues << empty;
    }
    // The window's tabs are always valid, so the record takes the first ones.
    issues << checkMenu(makeSnapshot(menu, 0, 0));
    // An empty menu is still checked, so the notice above comes first and out-of-range presets or
    // a bad repeat count can follow it.
    return issues;
}

} // namespace robomichi
