#include "menucheck.h"

#include "digitlogic.h"

namespace robomichi {

namespace {

constexpr int kLastPaletteTab = 1;
constexpr int kLastListTab = 2;

QString listName(int list)
{
    return list == 0 ? QStringLiteral("main list") : QStringLiteral("sub-list %1").arg(list);
}

QString hexCode(CellCode code)
{
    return QStringLiteral("0x") + QString::number(quint32(code), 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

QString seconds(int tenths)
{
    return QString::number(tenths / 10.0, 'f', 1) + QStringLiteral(" s");
}

bool isLightCondition(CellCode c)
{
    return category(c) == kCatLight && codeIndex(c) <= 7;
}

// The codes a drop writes, so a cell holding the right category and index with
// other extra bits stands out too.
CellCode paletteCodeFor(CellCode c)
{
    switch (category(c)) {
    case kCatMotion: return kForwardCode + codeIndex(c);
    case kCatTimePreset: return timePresetCode(codeIndex(c));
    case kCatLight: return lightConditionCode(codeIndex(c));
    case kCatRepeat: return kRepeatCode;
    case kCatRepeatStart: return kRepeatStartCode;
    case kCatCallSub1: return kCallSub1Code;
    case kCatCallSub2: return kCallSub2Code;
    case kCatTouch: return kTouchCode;
    default: return c;
    }
}

// The sensor reference as a drop writes it. The check asks for the palette's
// code itself: a code that carries other bits as well is reported for them,
// and is not taken as the reference that light conditions and blocked cells
// need.
bool isWrittenSensorReference(CellCode c)
{
    return isSensorReference(c) && c == paletteCodeFor(c);
}

class Checker
{
public:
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
            if (list == 0)
                checkRepeatCell(0, kMainSteps);
        }
        return mIssues;
    }

private:
    void add(MenuIssue::Place place, int list, int step, const QString &message)
    {
        MenuIssue i;
        i.place = place;
        i.list = list;
        i.step = step;
        i.message = message;
        mIssues << i;
    }

    void addMenu(const QString &subject, const QString &message)
    {
        MenuIssue i;
        i.subject = subject;
        i.message = message;
        mIssues << i;
    }

    const MenuSnapshot::ListBlock &block(int list) const { return mR.lists[list]; }

    void unusualBits(MenuIssue::Place place, int list, int step, CellCode c)
    {
        if (c != paletteCodeFor(c))
            add(place, list, step,
                QStringLiteral("code %1 carries other bits than the palette's %2").arg(hexCode(c),
                                                                                       hexCode(paletteCodeFor(c))));
    }

    void checkMenuValues()
    {
        for (int k = 0; k < kPresetCount; ++k) {
            const int t = mR.presets[k];
            if (t < kTimeLow || t > kTimeHigh)
                addMenu(QStringLiteral("time preset %1").arg(k + 1),
                        QStringLiteral("%1 is outside %2 to %3 tenths of a second").arg(t).arg(kTimeLow).arg(
                            kTimeHigh));
        }
        if (mR.repeatCount < kCountLow || mR.repeatCount > kCountHigh)
            addMenu(QStringLiteral("repeat count"), QStringLiteral("%1 is outside %2 to %3")
                                                        .arg(mR.repeatCount)
                                                        .arg(kCountLow)
                                                        .arg(kCountHigh));
        if (mR.paletteTab > kLastPaletteTab)
            addMenu(QStringLiteral("palette tab"), QStringLiteral("%1 is past the last page").arg(mR.paletteTab));
        if (mR.listTab > kLastListTab)
            addMenu(QStringLiteral("list tab"), QStringLiteral("%1 is past the last list").arg(mR.listTab));
        else if (mR.paletteTab == kLastPaletteTab && mR.listTab > 0)
            addMenu(QStringLiteral("list tab"),
                    QStringLiteral("sub-list %1 together with the applied palette page").arg(mR.listTab));
    }

    void checkRepeatCell(int list, int cell)
    {
        const CellCode r = block(list).repeat[cell];
        const auto place = MenuIssue::Place::Repeat;
        if (r == kEmptyCode)
            return;
        if (list != 0) {
            add(place, list, cell,
                QStringLiteral("code %1 in a hidden repeat cell; it is still sent").arg(hexCode(r)));
            return;
        }
        if (r == kBlockedCode) {
            if (cell >= kMainSteps || !isWrittenSensorReference(block(0).condition[cell]))
                add(place, list, cell, QStringLiteral("blocked marker without a sensor reference in its step"));
            return;
        }
        if (category(r) == kCatRepeatStart) {
            unusualBits(place, list, cell, r);
            if (firstCell(kCatRepeatStart) != cell)
                add(place, list, cell,
                    QStringLiteral("a second repeat start (the first is in %1)").arg(cellName(firstCell(kCatRepeatStart))));
            return;
        }
        if (category(r) == kCatRepeat) {
            unusualBits(place, list, cell, r);
            const int start = firstCell(kCatRepeatStart);
            if (firstCell(kCatRepeat) != cell)
                add(place, list, cell,
                    QStringLiteral("a second repeat icon (the first is in %1)").arg(cellName(firstCell(kCatRepeat))));
            else if (start < 0)
                add(place, list, cell, QStringLiteral("repeat icon without a repeat start"));
            else if (cell < start)
                add(place, list, cell, QStringLiteral("repeat icon before its repeat start in %1").arg(cellName(start)));
            return;
        }
        add(place, list, cell, QStringLiteral("code %1 has no picture in the repeat lane").arg(hexCode(r)));
    }

    void checkActionCell(int list, int step)
    {
        const CellCode a = block(list).action[step];
        const CellCode c = block(list).condition[step];
        const auto place = MenuIssue::Place::Action;
        if (a == kEmptyCode) {
            if (category(c) == kCatTimePreset || isLightCondition(c))
                add(place, list, step, QStringLiteral("empty, but its condition cell holds a condition"));
            return;
        }
        if (a == kBlockedCode) {
            if (!isWrittenSensorReference(c))
                add(place, list, step, QStringLiteral("blocked marker without a sensor reference in its step"));
            return;
        }
        switch (category(a)) {
        case kCatMotion:
            if (codeIndex(a) > 3) {
                add(place, list, step, QStringLiteral("code %1 has no picture in the action lane").arg(hexCode(a)));
                return;
            }
            unusualBits(place, list, step, a);
            if (c == kEmptyCode)
                add(place, list, step, QStringLiteral("a motion without a time or light-sensor condition"));
            return;
        case kCatCallSub1:
        case kCatCallSub2:
        case kCatTouch:
            unusualBits(place, list, step, a);
            if (list != 0 && category(a) != kCatTouch)
                add(place, list, step,
                    QStringLiteral("a call of sub-list %1 inside a sub-list; it is not expanded again")
                        .arg(category(a) - kCatCallSub1 + 1));
            else if (list != 0)
                add(place, list, step, QStringLiteral("the touch sensor inside a sub-list"));
            if (c != kBlockedCode)
                add(place, list, step, QStringLiteral("%1 without a blocked condition cell")
                                           .arg(category(a) == kCatTouch ? QStringLiteral("the touch sensor")
                                                                         : QStringLiteral("a sub-list call")));
            return;
        case kCatRepeat:
            add(place, list, step,
                QStringLiteral("a repeat icon in an action cell; it is sent as no action with its value label"));
            return;
        default:
            add(place, list, step, QStringLiteral("code %1 has no picture in the action lane").arg(hexCode(a)));
            return;
        }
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
            if (a == kBlockedCode || (ca != kCatCallSub1 && ca != kCatCallSub2 && ca != kCatTouch && ca != kCatRepeat))
                add(place, list, step,
                    QStringLiteral("blocked marker without a sub-list call or the touch sensor in its step"));
            return;
        }
        if (category(c) == kCatTimePreset && codeIndex(c) <= 8) {
            unusualBits(place, list, step, c);
            const int k = codeIndex(c);
            const int time = b.numbers[step] & 255;
            if (time != mR.presets[k])
                add(place, list, step,
                    QStringLiteral("time %1 differs from time preset %2 (%3)")
                        .arg(seconds(time))
                        .arg(k + 1)
                        .arg(seconds(mR.presets[k])));
            return;
        }
        if (category(c) == kCatLight && codeIndex(c) <= 8) {
            unusualBits(place, list, step, c);
            if (isWrittenSensorReference(c)) {
                if (list != 0 || step != 0)
                    add(place, list, step, QStringLiteral("sensor reference outside main list step 1"));
                if (b.repeat[step] != kBlockedCode || a != kBlockedCode)
                    add(place, list, step,
                        QStringLiteral("sensor reference without blocked repeat and action cells in its step"));
            } else if (!isWrittenSensorReference(block(0).condition[0])) {
                add(place, list, step,
                    QStringLiteral("light-sensor condition without the sensor reference in main list step 1"));
            }
            return;
        }
        add(place, list, step, QStringLiteral("code %1 has no picture in the condition lane").arg(hexCode(c)));
    }

    void checkValueLabel(int list, int step)
    {
        const MenuSnapshot::ListBlock &b = block(list);
        const auto place = MenuIssue::Place::ValueLabel;
        const int expected = valueKind(b.action[step], b.condition[step]);
        if (b.kinds[step] != expected)
            add(place, list, step,
                QStringLiteral("value kind %1 does not match its cells (%2)").arg(b.kinds[step]).arg(expected));
        const int value = b.numbers[step] & 255;
        if (expected == kKindNone && value != 0)
            add(place, list, step, QStringLiteral("number %1 in a step without a time").arg(value));
    }

    // The first repeat cell of the main list that holds the category, or -1.
    int firstCell(int cat) const
    {
        for (int cell = 0; cell < kMainRepeatCells; ++cell) {
            const CellCode r = block(0).repeat[cell];
            if (r != kBlockedCode && category(r) == cat)
                return cell;
        }
        return -1;
    }

    static QString cellName(int cell)
    {
        return cell >= kMainSteps ? QStringLiteral("repeat cell %1").arg(cell + 1)
                                  : QStringLiteral("step %1").arg(cell + 1);
    }

    const MenuSnapshot &mR;
    QList<MenuIssue> mIssues;
};

} // namespace

QString MenuIssue::where() const
{
    if (place == Place::Menu)
        return subject;
    QString s = listName(list) + QLatin1Char(' ');
    switch (place) {
    case Place::Repeat:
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

QList<MenuIssue> checkMenu(const MenuSnapshot &record)
{
    return Checker(record).run();
}

} // namespace robomichi
