// The core for the browser: embind bindings of the document's verbs and of
// what the page shows, declared in robomichi_core.d.ts. Thin by intent: every
// rule, word and byte comes from the core; this file only turns its values into
// plain JavaScript ones (numbers, strings, arrays, Uint8Array, objects) and
// back. No heap pointer crosses: the two classes (Document, RobotRun) are
// embind objects the page frees with delete().

#include "abortflag.h"
#include "celllook.h"
#include "pagebindings.h"
#include "accessiblenames.h"
#include "course.h"
#include "celllook.h"
#include "digitlogic.h"
#include "encodedmenu.h"
#include "encoder.h"
#include "flashlink.h"
#include "layoutgeometry.h"
#include "listing.h"
#include "menucheck.h"
#include "menudocument.h"
#include "menufile.h"
#include "menuwords.h"
#include "paletteicons.h"
#include "placement.h"
#include "programinfo.h"
#include "robotassumptions.h"
#include "robotrun.h"
#include "virtuallinkport.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

using emscripten::val;

namespace robomichi {

namespace {

val object() { return val::object(); }

// Takes whatever a range-for can walk and numbers the converted items from 0 in that order; an
// empty range gives an empty array, not null.
template <typename Range, typename F>
val arrayOf(const Range &range, F &&convert)
{
    val a = val::array();
    int i = 0;
    for (const auto &item : range)
        a.set(i++, convert(item));
    return a;
}

val bytesOf(const std::vector<std::uint8_t> &bytes)
{
    // A copy the page owns, not a view into the wasm heap.
    val view(emscripten::typed_memory_view(bytes.size(), bytes.data()));
    // Building a Uint8Array from another typed array copies the elements. The view alone would go
    // bad as soon as the vector is freed or the wasm memory grows.
    return val::global("Uint8Array").new_(view);
}

// Copies in one go without checking the elements. They are stored as a typed array stores them, so
// a number above 255 keeps only its low eight bits: 256 becomes 0.
std::vector<std::uint8_t> bytesFrom(const val &array)
{
    return emscripten::convertJSArrayToNumberVector<std::uint8_t>(array);
}

// The page numbers the lanes 1 repeat, 2 action, 3 condition. Any other number ends up as
// Condition, so callers test the range before they convert.
Lane laneOf(int lane)
{
    return lane == 1 ? Lane::Repeat : lane == 2 ? Lane::Action : Lane::Condition;
}

// The guard in front of the editing verbs. The list is tested first because the cell counts are
// looked up by it, and the repeat lane has a count of its own. Steps run from 0, so in a lane of 5
// cells step 4 passes and step 5 does not.
bool validCell(int list, int lane, int step)
{
    if (list < 0 || list >= kListCount || lane < 1 || lane > 3)
        return false;
    const int cells = lane == 1 ? repeatCellCount(list) : stepCount(list);
    return step >= 0 && step < cells;
}

val poseOf(const RobotPose &p)
{
    val o = object();
    o.set("x", p.x);
    o.set("y", p.y);
    o.set("heading", p.heading);
    return o;
}

// Does no checking of its own; make() passes the three numbers through usableStart before a run
// gets them.
RobotPose poseFrom(const val &v)
{
    return RobotPose{v["x"].as<double>(), v["y"].as<double>(), v["heading"].as<double>()};
}

val tabsOf(const MenuDocument::TabIndexes &t)
{
    val o = object();
    o.set("palette", int(t.palette));
    o.set("list", int(t.list));
    return o;
}

// The picture a cell shows, as the core's cell look decides it for both
// front ends, named by the file the build renders: in the repeat lane the
// repeat and repeat-start icons are small pictures of their own, the repeat
// one carrying the menu's count ("repeat-<count>", "repeat-start").
std::string pictureKey(Lane lane, CellCode code, std::int32_t repeatCount)
{
    // Outside the repeat lane, and for looks that are not icons, the look's own key is the name.
    // With a count of 3 the repeat icon in the repeat lane becomes "repeat-3". pictureKeys()
    // spells the same names, so change both together.
    const CellLook look = cellLook(lane, code);
    if (look.kind == CellLook::Kind::Icon && lane == Lane::Repeat) {
        if (look.icon == kIconRepeat)
            return "repeat-" + std::to_string(repeatCount);
        if (look.icon == kIconRepeatStart)
            return "repeat-start";
    }
    return look.key();
}

// Does not test its indexes; menuView calls it only for cells within the counts of the list.
val cellView(const Menu &menu, int list, Lane lane, int step)
{
    const CellCode code = menu.cell(list, lane, step);
    val o = object();
    o.set("code", code);
    o.set("picture", pictureKey(lane, code, menu.repeatCount));
    o.set("name", cellName(menu, list, lane, step));
    return o;
}

// Builds the whole menu anew as nested plain objects on each call. The page therefore holds a
// snapshot that later edits do not touch, and has to ask again after a change.
val menuView(const Menu &menu)
{
    val v = object();
    val presets = val::array();
    val captions = val::array();
    for (int k = 0; k < kPresetCount; ++k) {
        presets.set(k, menu.presets[k]);
        captions.set(k, menu.presetCaption(k));
    }
    v.set("presets", presets);
    v.set("presetCaptions", captions);
    v.set("repeatCount", menu.repeatCount);
    v.set("repeatCountCaption", menu.repeatCountCaption());
    val lists = val::array();
    for (int list = 0; list < kListCount; ++list) {
        val l = object();
        l.set("list", list);
        l.set("title", listTitle(list));
        l.set("name", listName(list));
        val repeat = val::array();
        // The repeat lane is walked by its own cell count, apart from the steps below.
        for (int c = 0; c < repeatCellCount(list); ++c)
            repeat.set(c, cellView(menu, list, Lane::Repeat, c));
        val action = val::array();
        val condition = val::array();
        val labels = val::array();
        // Action, condition and label share the index s, so entry s of the three arrays belongs to
        // the same step.
        for (int s = 0; s < stepCount(list); ++s) {
            action.set(s, cellView(menu, list, Lane::Action, s));
            condition.set(s, cellView(menu, list, Lane::Condition, s));
            const ValueLabel &label = menu.lists[list].labels[s];
            val lv = object();
            lv.set("number", label.number);
            lv.set("caption", label.caption);
            lv.set("shown", label.shown);
            lv.set("name", valueLabelName(menu, list, s));
            labels.set(s, lv);
        }
        l.set("repeat", repeat);
        l.set("action", action);
        l.set("condition", condition);
        l.set("labels", labels);
        lists.set(list, l);
    }
    v.set("lists", lists);
    return v;
}

// A virtual link port that also keeps, in the order they come, the phases
// (with the lights they show and the bytes gone out whole) and the pauses.
class PhaseRecorder : public VirtualLinkPort
{
public:
    // One entry of the timeline: the port time at which it began, whether it is a pause and how
    // long a one was asked for, both lights, and the progress steps counted until then. No end is
    // stored; phases() works it out from the entry that follows.
    struct Mark {
        std::int64_t ns;
        bool pause;
        int pauseMs;
        bool clock;
        bool data;
        int progress;
    };

    PhaseRecorder() : VirtualLinkPort(VirtualLinkPort::Timing::ExactPhases) {}

    void phaseBegins() override
    {
        // The base class goes first, so the mark takes the port's time and lights after the port
        // has dealt with the start of the phase.
        VirtualLinkPort::phaseBegins();
        mMarks.push_back({nowNs(), false, 0, clock(), data(), mProgress});
    }
    void sleepMs(int ms) override
    {
        // Marked before the base class sleeps, so that the time is the beginning of the pause and
        // not its end.
        mMarks.push_back({nowNs(), true, ms, clock(), data(), mProgress});
        VirtualLinkPort::sleepMs(ms);
    }
    void progressStep() override
    {
        VirtualLinkPort::progressStep();
        // Counted here so that each mark can carry the number of steps reported before it.
        ++mProgress;
    }

    // Each phase lasts until the next one or the end of the sequence; a pause
    // as long as it was asked.
    val phases()
    {
        val list = val::array();
        // The last mark has no successor, so the port's time at this call closes it. Call this
        // once the transfer has returned, or the last phase comes out too short.
        const std::int64_t end = nowNs();
        for (std::size_t i = 0; i < mMarks.size(); ++i) {
            const Mark &m = mMarks[i];
            const std::int64_t next = i + 1 < mMarks.size() ? mMarks[i + 1].ns : end;
            val p = object();
            p.set("clock", m.clock);
            p.set("data", m.data);
            p.set("pause", m.pause);
            // Nanoseconds become milliseconds: marks at 0 and 40,000,000 ns give the first phase
            // 40. A pause reports the length it was asked for instead of the gap to the next mark.
            p.set("minMs", m.pause ? double(m.pauseMs) : double(next - m.ns) / 1e6);
            p.set("progress", m.progress);
            list.set(int(i), p);
        }
        return list;
    }

private:
    std::vector<Mark> mMarks;
    int mProgress = 0;
};

// One transfer of the strings (checksums in front) on a port whose every phase
// lasts exactly 40 ms; with abortPhase >= 0, cancelled during that phase
// (from 0).
val runTransfer(const TransferStrings &s, int abortPhase)
{
    PhaseRecorder port;
    // The page counts phases from 0 and the port from 1, so 0 becomes 1 here. A negative number
    // sets no abort at all.
    if (abortPhase >= 0)
        port.abortDuringPhase(abortPhase + 1);
    // When there is nothing to send, no phase is recorded and the result is an empty array.
    if (!s.isEmpty()) {
        // The abort flag lives outside the port. It is cleared before the run so that an old abort
        // cannot stop it, and again afterwards so that an abort made in this run is not left for
        // the next.
        setAbortFlag(false);
        FlashLink link(port);
        link.sendMenu(s.main, s.sub1, s.sub2);
        setAbortFlag(false);
    }
    return port.phases();
}

// List, step and lane tell the page where to point; the three texts are taken from the issue as
// they are, so the page composes no wording itself.
val findingOf(const MenuIssue &issue)
{
    val f = object();
    f.set("list", issue.list);
    f.set("step", issue.step);
    // These words are the lane names the page sees. The empty string remains if the place matches
    // none of the cases.
    const char *lane = "";
    switch (issue.place) {
    case MenuIssue::Place::Menu: lane = "menu"; break;
    case MenuIssue::Place::Repeat: lane = "repeat"; break;
    case MenuIssue::Place::Action: lane = "action"; break;
    case MenuIssue::Place::Condition: lane = "condition"; break;
    case MenuIssue::Place::ValueLabel: lane = "label"; break;
    }
    f.set("lane", std::string(lane));
    f.set("where", issue.japaneseWhere());
    f.set("message", issue.japaneseMessage);
    f.set("text", issue.japaneseText());
    return f;
}

// Begins with the default values and overwrites a field only when the page's property has the
// right JavaScript type. A missing property, or a number sent as the string "10", leaves the
// default standing, so the page may pass an object with just the fields it wants to change.
RobotAssumptions assumptionsFrom(const val &v)
{
    RobotAssumptions a;
    // Has to come before the first v[name]: reading a property of null or undefined throws in
    // JavaScript.
    if (v.isNull() || v.isUndefined())
        return a;
    // NaN has the type "number" too, so it passes this test and goes on to usableAssumptions.
    auto number = [&](const char *name, double &field) {
        if (v[name].typeOf().as<std::string>() == "number")
            field = v[name].as<double>();
    };
    number("speedCmPerS", a.speedCmPerS);
    number("turnDegPerS", a.turnDegPerS);
    if (v["turnAboutWheel"].typeOf().as<std::string>() == "boolean")
        a.turnAboutWheel = v["turnAboutWheel"].as<bool>();
    number("wheelTrackMm", a.wheelTrackMm);
    number("sensorSpacingMm", a.sensorSpacingMm);
    number("sensorAheadMm", a.sensorAheadMm);
    number("sensorSpotMm", a.sensorSpotMm);
    // blackBelow and stepMs are whole numbers, which the helper above cannot take because it
    // writes through a reference to double.
    if (v["blackBelow"].typeOf().as<std::string>() == "number")
        a.blackBelow = v["blackBelow"].as<int>();
    number("referenceSeconds", a.referenceSeconds);
    if (v["stepMs"].typeOf().as<std::string>() == "number")
        a.stepMs = v["stepMs"].as<int>();
    number("timeLimitS", a.timeLimitS);
    // Held within the ranges the preview window allows.
    return usableAssumptions(a);
}

// The property names have to stay the same as those assumptionsFrom reads. Then an object from
// defaultAssumptions() can be altered and handed back to a run, whereas a name changed on one side
// only would quietly fall back to its default.
val assumptionsOf(const RobotAssumptions &a)
{
    val o = object();
    o.set("speedCmPerS", a.speedCmPerS);
    o.set("turnDegPerS", a.turnDegPerS);
    o.set("turnAboutWheel", a.turnAboutWheel);
    o.set("wheelTrackMm", a.wheelTrackMm);
    o.set("sensorSpacingMm", a.sensorSpacingMm);
    o.set("sensorAheadMm", a.sensorAheadMm);
    o.set("sensorSpotMm", a.sensorSpotMm);
    o.set("blackBelow", a.blackBelow);
    o.set("referenceSeconds", a.referenceSeconds);
    o.set("stepMs", a.stepMs);
    o.set("timeLimitS", a.timeLimitS);
    return o;
}

} // namespace

// The menu being edited, its undo history and the tabs the window shows.
class DocumentBinding
{
public:
    // The document tells the page of every change it shows.
    DocumentBinding()
    {
        MenuDocument::Listener listener;
        // The lambda keeps this, so the binding must stay at one address for as long as mDoc holds
        // the listener. embind creates it with new and passes a pointer about, which meets that.
        listener.changed = [this] {
            // The page may have set no listener, or taken it away with null or undefined; calling
            // either of those as a function would throw.
            if (!mListener.isNull() && !mListener.isUndefined())
                mListener();
        };
        mDoc.setListener(std::move(listener));
    }

    // Not bound for JavaScript: make() and palette() read the current menu through it.
    const MenuDocument &document() const { return mDoc; }

    val menu() const { return menuView(mDoc.menu()); }
    // There is one listener at a time; a new one replaces the old.
    void setChangeListener(val listener) { mListener = std::move(listener); }
    // A page or a list that does not exist is no tab: nothing changes.
    void setTabIndexes(int palette, int list)
    {
        if (palette < kBasicPage || palette > kAppliedPage || list < 0 || list >= kListCount)
            return;
        // Narrowed to a byte only after the test above. Cast first, a list of 256 would become 0
        // and pass as a real one.
        mDoc.setTabIndexes(MenuDocument::TabIndexes{std::uint8_t(palette), std::uint8_t(list)});
    }
    bool isModified() const { return mDoc.isModified(); }
    std::string fileName() const { return mDoc.fileName(); }
    bool canUndo() const { return mDoc.canUndo(); }
    int snapshotCount() const { return mDoc.snapshotCount(); }

    // The reason crosses as the number of its enum value; dropRefusalText turns the same four
    // arguments into words. Neither changes the document, so the page can ask while an icon is
    // still being carried.
    int dropRefusalOf(int list, int lane, int step, int code) const
    {
        return int(refusal(list, lane, step, code));
    }
    std::string dropRefusalTextOf(int list, int lane, int step, int code) const
    {
        return dropRefusalText(refusal(list, lane, step, code));
    }
    std::string carryDescriptionOf(int code, int list, int lane, int step) const
    {
        // The last argument says whether the cell would take the icon, judged by the same rule
        // that dropIcon applies.
        return carryDescription(mDoc.menu(), code, refusal(list, lane, step, code) == DropRefusal::None);
    }

    void dropIcon(int list, int lane, int step, int code)
    {
        // Tested again here even if the page asked dropRefusal beforehand, since the menu may have
        // changed in between. A refused drop returns without calling the document.
        if (!validCell(list, lane, step) || refusal(list, lane, step, code) != DropRefusal::None)
            return;
        DropTarget target;
        target.list = list;
        target.lane = laneOf(lane);
        target.step = step;
        mDoc.dropIcon(target, code);
    }
    void eraseCell(int list, int lane, int step)
    {
        // A cell that does not exist is passed over in silence, here and in the two verbs below,
        // so the document gets only indexes within its lists.
        if (validCell(list, lane, step))
            mDoc.eraseCell(list, laneOf(lane), step);
    }
    void deleteStep(int list, int lane, int step)
    {
        if (validCell(list, lane, step))
            mDoc.deleteStep(list, laneOf(lane), step);
    }
    void insertStep(int list, int lane, int step)
    {
        if (validCell(list, lane, step))
            mDoc.insertStep(list, laneOf(lane), step);
    }
    void initialiseMenu() { mDoc.initialiseMenu(); }
    void initialiseTimes() { mDoc.initialiseTimes(); }
    // What the digit dialogs give: null when cancelled (which records its
    // level as on the desktop), else a value the dialog can give. A value no
    // dialog gives (outside its bounds, not a whole number) changes nothing
    // and records nothing: the robot takes a time or a count in one byte.
    void editPresetTime(int k, val time)
    {
        // Stays empty for null and undefined, and an empty value is how the document is told of a
        // cancel. That is why a bad value has to return early: passed on as empty, it would count
        // as a cancel.
        std::optional<std::int32_t> t;
        if (!time.isNull() && !time.isUndefined()) {
            if (!dialogValue(time, kTimeLow, kTimeHigh, &t))
                return;
        }
        mDoc.editPresetTime(k, t);
    }
    void editRepeatCount(val count)
    {
        std::optional<std::int32_t> c;
        if (!count.isNull() && !count.isUndefined()) {
            // The same path as for a time, but held to the bounds of the count dialog.
            if (!dialogValue(count, kCountLow, kCountHigh, &c))
                return;
        }
        mDoc.editRepeatCount(c);
    }
    // The document hands back the tabs that belong to the restored state. They are set in the
    // document and also returned, so that both sides show the same page and list. null tells the
    // page that nothing was undone, and the tabs then stay as they are.
    val undo()
    {
        const std::optional<MenuDocument::TabIndexes> tabs = mDoc.undo();
        if (!tabs)
            return val::null();
        mDoc.setTabIndexes(*tabs);
        return tabsOf(*tabs);
    }

    val loadFile(val bytes, std::string name)
    {
        // The span below only borrows these bytes, so the vector has to live until the load has
        // returned.
        const std::vector<std::uint8_t> data = bytesFrom(bytes);
        MenuDocument::TabIndexes tabs;
        ReadResult result = ReadResult::Ok;
        result = mDoc.loadFileBytes(std::span<const std::uint8_t>(data), name, &tabs);
        val r = object();
        // The tabs from the file are applied only after a good read. Both failures show the same
        // message; the status word is what tells them apart.
        switch (result) {
        case ReadResult::Ok:
            r.set("status", std::string("ok"));
            r.set("message", std::string());
            mDoc.setTabIndexes(tabs);
            break;
        case ReadResult::BadSignature:
            r.set("status", std::string("badSignature"));
            r.set("message", std::string(kNotMenuFileMessage));
            break;
        case ReadResult::Short:
            r.set("status", std::string("short"));
            r.set("message", std::string(kNotMenuFileMessage));
            break;
        }
        // Read back from the document and not from the local variable, which a failed read need
        // not have filled. The page can therefore use this field whatever the status is.
        r.set("tabs", tabsOf(mDoc.tabIndexes()));
        return r;
    }
    // labelHeight: the line height of the value label font, which places the
    // labels in the file; without it, the desktop's figure on its standard font.
    val saveFile(val labelHeight) const
    {
        // Only a real number counts as a height; undefined, null or a string gives the standard
        // height.
        const int height = labelHeight.typeOf().as<std::string>() == "number" ? labelHeight.as<int>() : kStandardLabelHeight;
        // recordToSave asks the lambda for a label's place by list and step, and the answer comes
        // from the layout boxes at the chosen height. The method is const, so saving does not
        // touch the document's state; the page calls markSaved separately.
        return bytesOf(writeMenuFile(mDoc.recordToSave(mDoc.tabIndexes(), [height](int list, int step) {
            const LayoutBox box = valueLabelBox(list, step, height);
            return MenuDocument::LabelPlace{box.x, box.y};
        })));
    }
    // Bound under the same JavaScript name as saveFile. embind chooses between the two by the
    // number of arguments, so a call without any arrives here.
    val saveFileAsDesktop() const { return saveFile(val::undefined()); }
    void markSaved(std::string name) { mDoc.markSaved(name); }

    val listing() const
    {
        // Made from the strings as encoded, without the checksums that transfer() adds.
        return arrayOf(fillMenuText(encodeMenu(mDoc.menu())), [](const std::string &line) { return val(line); });
    }
    val check() const
    {
        return arrayOf(checkBeforeTransfer(mDoc.menu()), [](const MenuIssue &issue) { return findingOf(issue); });
    }
    val transfer() const
    {
        TransferStrings s = encodeMenu(mDoc.menu());
        // Has to be read before addChecksums changes the strings, so that the checksum bytes do
        // not enter into the maximum.
        const auto maximum = progressMaximum(s);
        addChecksums(s);
        val plan = object();
        plan.set("main", bytesOf(s.main));
        plan.set("sub1", bytesOf(s.sub1));
        plan.set("sub2", bytesOf(s.sub2));
        plan.set("empty", s.isEmpty());
        // Cast to double so that it reaches the page as an ordinary JavaScript number.
        plan.set("shortestMs", double(FlashLink::shortestTransferMs(s)));
        plan.set("progressMaximum", double(maximum));
        // -1 asks for a run to the end, with no abort.
        plan.set("phases", runTransfer(s, -1));
        return plan;
    }
    val transferAbortedAt(int phase) const
    {
        TransferStrings s = encodeMenu(mDoc.menu());
        addChecksums(s);
        // A negative phase is raised to 0, because runTransfer takes a negative number to mean no
        // abort and would play the whole transfer.
        return runTransfer(s, phase < 0 ? 0 : phase);
    }
    // The grid step each entry of a list's transfer string came from, entry by
    // entry: what the run preview lights for a run event's entry.
    val entrySteps(int list) const
    {
        std::vector<int> steps;
        // Only the origins are wanted here, so the encoded string is dropped. A list that does not
        // exist leaves the vector empty and gives an empty array.
        if (list >= 0 && list < kListCount)
            encodeList(mDoc.menu(), list, &steps);
        return arrayOf(steps, [](int step) { return step; });
    }

private:
    // Writes to value only when it returns true; on false the caller's optional stays empty.
    static bool dialogValue(const val &v, int low, int high, std::optional<std::int32_t> *value)
    {
        if (v.typeOf().as<std::string>() != "number")
            return false;
        const double d = v.as<double>();
        // Written as "not within" so that NaN, which fails every comparison, is refused as well.
        // The bounds are tested first because converting a double too large for an int is
        // undefined. With bounds 5 and 255, 12 passes, while 12.5 is refused because it comes back
        // from int as 12.
        if (!(d >= low && d <= high) || d != double(int(d)))
            return false;
        *value = int(d);
        return true;
    }

    DropRefusal refusal(int list, int lane, int step, int code) const
    {
        // laneOf would turn a wrong lane into Condition and judge the wrong cell, so it is refused
        // before converting. List and step are left to dropRefusal.
        if (lane < 1 || lane > 3)
            return DropRefusal::OutsideList;
        return dropRefusal(mDoc.menu(), list, laneOf(lane), step, code);
    }
    MenuDocument mDoc;
    // null until the page sets one, which the change callback takes as nobody listening.
    val mListener = val::null();
};

// A run of a document's menu, as it was when the run was made, on a course.
class RobotRunBinding
{
public:
    // The run is built from the members and not from the parameters: course has already been moved
    // from by the time mRun is made.
    RobotRunBinding(const Menu &menu, Course course, const RobotPose &start, const RobotAssumptions &a)
        : mEncoded(encodeMenuWithOrigins(menu)), mCourse(std::move(course)), mAssumptions(a),
          mRun(std::make_unique<RobotRun>(mEncoded, mCourse, start, mAssumptions))
    {
    }

    static std::unique_ptr<RobotRunBinding> make(const DocumentBinding &doc, Course course, val start, val assumptions)
    {
        // Taken while course still holds its data, since it is moved away below. It stands when
        // the page passes null or undefined as the start.
        RobotPose pose = course.suggestedStart();
        if (!start.isNull() && !start.isUndefined()) {
            // A start off the sheet (or not a number) is no start: the course's own.
            const RobotPose given = poseFrom(start);
            if (const std::optional<RobotPose> usable = usableStart(given.x, given.y, given.heading, course))
                pose = *usable;
            else
                return nullptr;
        }
        return std::make_unique<RobotRunBinding>(doc.document().menu(), std::move(course), pose,
                                                 assumptionsFrom(assumptions));
    }
    static std::unique_ptr<RobotRunBinding> onBuiltin(const DocumentBinding &doc, std::string name, val start,
                                                      val assumptions)
    {
        // A name that no built-in course has gives the page null instead of an exception.
        const auto which = Course::builtinByName(name);
        if (!which)
            return nullptr;
        return make(doc, Course::builtin(*which), start, assumptions);
    }
    static std::unique_ptr<RobotRunBinding> onRaster(const DocumentBinding &doc, int width, int height, val grey,
                                                     double widthMm, val start, val assumptions)
    {
        // Pixels and sizes that make no course come back as a null course, which the page receives
        // as null.
        Course course = Course::fromGrey(width, height, bytesFrom(grey), widthMm);
        if (course.isNull())
            return nullptr;
        return make(doc, std::move(course), start, assumptions);
    }

    bool tick() { return mRun->tick(); }
    // Robot time in ms; a time that is no number runs nothing, one past a
    // year of robot time runs to the run's own limit.
    void runUntil(double ms)
    {
        // Written this way round so that NaN is turned away along with negative times; "ms < 0"
        // would let it through.
        if (!(ms >= 0))
            return;
        // Capped before the conversion, because casting a double beyond the range of the integer
        // type is undefined. Infinity becomes 32,000,000,000 ms, about 370 days, and a fraction is
        // cut off: 1500.7 runs to 1500.
        mRun->runUntil(ms > 3.2e10 ? std::int64_t(32'000'000'000) : std::int64_t(ms));
    }
    void stop() { mRun->stop(); }
    void pressTouch() { mRun->pressTouch(); }
    bool ended() const { return mRun->ended(); }
    double timeMs() const { return double(mRun->timeMs()); }
    val pose() const { return poseOf(mRun->pose()); }
    val sensorPoints() const
    {
        double lx = 0, ly = 0, rx = 0, ry = 0;
        mRun->sensorPoints(&lx, &ly, &rx, &ry);
        val o = object();
        o.set("lx", lx);
        o.set("ly", ly);
        o.set("rx", rx);
        o.set("ry", ry);
        return o;
    }
    // The page passes the number of events it already has and gets those that came after, numbered
    // from 0 in the new array. With 5 events, index 3 gives events 3 and 4. A negative index reads
    // from the start, and one at or past the end gives an empty array.
    val eventsSince(int index) const
    {
        const auto &events = mRun->events();
        val a = val::array();
        int n = 0;
        for (std::size_t i = std::size_t(index < 0 ? 0 : index); i < std::size_t(events.size()); ++i)
            a.set(n++, eventOf(events[i]));
        return a;
    }

private:
    val eventOf(const RunEvent &e) const
    {
        // These three tables are indexed by the enum values, so their order has to follow the
        // enums. A value added there without a word here would read past the end of its table.
        static const char *const kinds[] = {"stepStarted", "sensorsChanged", "touchPressed", "notice", "ended"};
        static const char *const notices[] = {"subCallPassedOver", "repeatWithoutStart", "repeatInSubList",
                                              "repeatCountZero", "noProgress"};
        // The empty first word is for the value 0, so an event with that value reports no end.
        static const char *const ends[] = {"", "mainListEnded", "leftCourse", "timeLimit", "stoppedByUser"};
        // Every event object has the same fields. Those that make sense only for a started step
        // hold -1 or an empty string in other events, so the page need not test whether they
        // exist.
        const bool step = e.kind == RunEvent::Kind::StepStarted;
        val o = object();
        o.set("kind", std::string(kinds[int(e.kind)]));
        o.set("timeMs", double(e.timeMs));
        o.set("list", e.list);
        o.set("entryIndex", e.entryIndex);
        o.set("step", step ? e.gridStep : -1);
        o.set("stepPlace", step ? mEncoded.stepPlaceOf(e.list, e.entryIndex) : std::string());
        o.set("stepText", step ? runStepText(e) : std::string());
        o.set("repeatText", step ? repeatPassText(e.repeatPass, e.repeatCount) : std::string());
        o.set("listingLine", step ? mEncoded.listingLineOf(e.list, e.entryIndex, e.callerIndex) : -1);
        const bool notice = e.kind == RunEvent::Kind::Notice;
        o.set("notice", std::string(notice ? notices[int(e.notice)] : ""));
        o.set("noticeText", notice ? runNoticeText(e.notice) : std::string());
        o.set("pose", poseOf(e.pose));
        o.set("leftBlack", e.sensors.leftBlack);
        o.set("rightBlack", e.sensors.rightBlack);
        o.set("end", std::string(ends[int(e.end)]));
        o.set("endText", runEndText(e.end, mAssumptions));
        return o;
    }

    // The order of these members matters: they are initialised from top to bottom, and mRun is
    // given the three above it. In the destructor mRun goes first, while they still exist.
    EncodedMenu mEncoded;
    Course mCourse;
    RobotAssumptions mAssumptions;
    std::unique_ptr<RobotRun> mRun;
};

namespace {

// Gives the raster with the same measures that onRaster takes, and the suggested start beside it;
// an unknown name gives null.
val builtinCourse(std::string name)
{
    const auto which = Course::builtinByName(name);
    if (!which)
        return val::null();
    const Course c = Course::builtin(*which);
    val o = object();
    o.set("width", c.pixelWidth());
    o.set("height", c.pixelHeight());
    o.set("widthMm", c.widthMm());
    o.set("grey", bytesOf(c.grey()));
    o.set("start", poseOf(c.suggestedStart()));
    return o;
}

// The built-in courses in the order they are offered, with the words the
// windows show for them.
val builtinCourses()
{
    return arrayOf(Course::builtins(), [](const Course::BuiltinInfo &b) {
        val o = object();
        o.set("key", std::string(b.key));
        o.set("caption", std::string(b.caption));
        return o;
    });
}

val defaultAssumptions() { return assumptionsOf(RobotAssumptions{}); }

// The names are worked out with the menu as it is at this call, so the array is a snapshot and
// does not follow later edits.
val palette(const DocumentBinding &doc)
{
    const Menu &menu = doc.document().menu();
    val a = val::array();
    // Icons are numbered from 1 and the array from 0: icon 1 stands at index 0.
    for (int icon = 1; icon <= kPaletteIconCount; ++icon) {
        val o = object();
        o.set("icon", icon);
        o.set("page", int(palettePageOf(icon)));
        o.set("code", paletteCode(icon));
        o.set("picture", "icon-" + std::to_string(icon));
        o.set("name", paletteIconName(menu, icon));
        const LayoutBox place = paletteIconPlace(icon);
        o.set("x", place.x);
        o.set("y", place.y);
        a.set(icon - 1, o);
    }
    return a;
}

val cellRect(int list, int lane, int step)
{
    // A lane outside 1 to 3 gives a default box, since laneOf would otherwise answer with the box
    // of a condition cell.
    const LayoutBox box = lane >= 1 && lane <= 3 ? cellBox(list, laneOf(lane), step) : LayoutBox{};
    val o = object();
    o.set("x", box.x);
    o.set("y", box.y);
    o.set("width", box.width);
    o.set("height", box.height);
    return o;
}

val pictureKeys()
{
    val a = val::array();
    int n = 0;
    for (int icon = 1; icon <= kPaletteIconCount; ++icon)
        a.set(n++, "icon-" + std::to_string(icon));
    // Three kinds in three lanes make nine names, from "empty-repeat" to "unknown-condition".
    for (const char *kind : {"empty-", "blocked-", "unknown-"}) {
        for (const char *lane : {"repeat", "action", "condition"})
            a.set(n++, std::string(kind) + lane);
    }
    a.set(n++, std::string("repeat-start"));
    // Both bounds are included, so each count the dialog can give has a picture name of the form
    // pictureKey() builds.
    for (int count = kCountLow; count <= kCountHigh; ++count)
        a.set(n++, "repeat-" + std::to_string(count));
    return a;
}

// Reads the indexes 0 to 2 and ignores whatever follows in a longer array.
Digits digitsFrom(const val &v)
{
    Digits d{};
    for (int i = 0; i < 3; ++i)
        d[i] = v[i].as<int>();
    return d;
}

val digitsVal(const Digits &d)
{
    val a = val::array();
    for (int i = 0; i < 3; ++i)
        a.set(i, d[i]);
    return a;
}

// "count" is the only word tested; anything else is taken as the time dialog.
DigitDialogKind digitKind(const std::string &kind)
{
    return kind == "count" ? DigitDialogKind::Count : DigitDialogKind::Time;
}

val digitsOfValue(int value) { return digitsVal(digitsOf(value)); }
// The digits cross as a plain array of three numbers in both directions. The result is a new
// array, so the one the page passed in stays as it was.
val stepDigitOf(val digits, int position, int step, int low, int high)
{
    return digitsVal(stepDigit(digitsFrom(digits), position, step, low, high));
}
val typeDigitOf(val digits, int position, int digit, int low, int high)
{
    return digitsVal(typeDigit(digitsFrom(digits), position, digit, low, high));
}
std::string digitDialogNameOf(std::string kind, int preset) { return digitDialogName(digitKind(kind), preset); }
std::string digitRefusalOf(std::string kind, val before, int position, int wanted, val shown)
{
    return digitRefusal(digitKind(kind), digitsFrom(before), position, wanted, digitsFrom(shown));
}
std::string digitValueTextOf(std::string kind, int value) { return digitValueText(digitKind(kind), value); }

// The keys end in an index from 0, as in "listTitle0" or "presetTitle0", so the page can build
// them from a list or preset number.
val words()
{
    val w = object();
    for (int list = 0; list < kListCount; ++list) {
        w.set("listTitle" + std::to_string(list), listTitle(list));
        w.set("listName" + std::to_string(list), listName(list));
    }
    for (int k = 0; k < kPresetCount; ++k)
        w.set("presetTitle" + std::to_string(k), presetTitle(k));
    // A val is a handle to a JavaScript object, so the words set through it land in the object
    // returned here.
    addCommandWords(w);
    return w;
}

std::string version() { return kProgramVersion; }

} // namespace

} // namespace robomichi

// Runs when the module starts and registers what the page can call. The quoted names are the
// page's interface and have to agree with robomichi_core.d.ts; the C++ names behind them may
// differ, as with dropRefusalOf, which is bound as "dropRefusal".
EMSCRIPTEN_BINDINGS(robomichi_core)
{
    using namespace emscripten;
    using namespace robomichi;

    class_<DocumentBinding>("Document")
        .constructor<>()
        .function("menu", &DocumentBinding::menu)
        .function("setChangeListener", &DocumentBinding::setChangeListener)
        .function("setTabIndexes", &DocumentBinding::setTabIndexes)
        .function("isModified", &DocumentBinding::isModified)
        .function("fileName", &DocumentBinding::fileName)
        .function("canUndo", &DocumentBinding::canUndo)
        .function("snapshotCount", &DocumentBinding::snapshotCount)
        .function("dropRefusal", &DocumentBinding::dropRefusalOf)
        .function("dropRefusalText", &DocumentBinding::dropRefusalTextOf)
        .function("carryDescription", &DocumentBinding::carryDescriptionOf)
        .function("dropIcon", &DocumentBinding::dropIcon)
        .function("eraseCell", &DocumentBinding::eraseCell)
        .function("deleteStep", &DocumentBinding::deleteStep)
        .function("insertStep", &DocumentBinding::insertStep)
        .function("initialiseMenu", &DocumentBinding::initialiseMenu)
        .function("initialiseTimes", &DocumentBinding::initialiseTimes)
        .function("editPresetTime", &DocumentBinding::editPresetTime)
        .function("editRepeatCount", &DocumentBinding::editRepeatCount)
        .function("undo", &DocumentBinding::undo)
        .function("loadFile", &DocumentBinding::loadFile)
        .function("saveFile", &DocumentBinding::saveFileAsDesktop)
        .function("saveFile", &DocumentBinding::saveFile)
        .function("markSaved", &DocumentBinding::markSaved)
        .function("listing", &DocumentBinding::listing)
        .function("check", &DocumentBinding::check)
        .function("transfer", &DocumentBinding::transfer)
        .function("transferAbortedAt", &DocumentBinding::transferAbortedAt)
        .function("entrySteps", &DocumentBinding::entrySteps);

    // No constructor is bound, so the page gets a run only from the two class functions. Their
    // unique_ptr hands ownership to the page, and an empty one arrives as null.
    class_<RobotRunBinding>("RobotRun")
        .class_function("onBuiltin", &RobotRunBinding::onBuiltin)
        .class_function("onRaster", &RobotRunBinding::onRaster)
        .function("tick", &RobotRunBinding::tick)
        .function("runUntil", &RobotRunBinding::runUntil)
        .function("stop", &RobotRunBinding::stop)
        .function("pressTouch", &RobotRunBinding::pressTouch)
        .function("ended", &RobotRunBinding::ended)
        .function("timeMs", &RobotRunBinding::timeMs)
        .function("pose", &RobotRunBinding::pose)
        .function("sensorPoints", &RobotRunBinding::sensorPoints)
        .function("eventsSince", &RobotRunBinding::eventsSince);

    function("builtinCourse", &builtinCourse);
    function("builtinCourses", &builtinCourses);
    function("defaultAssumptions", &defaultAssumptions);
    function("palette", &palette);
    function("cellRect", &cellRect);
    function("pictureKeys", &pictureKeys);
    // The wrappers have C++ names of their own because the core already uses the plain ones; the
    // quoted names give the page the plain ones again.
    function("digitsOf", &digitsOfValue);
    function("stepDigit", &stepDigitOf);
    function("typeDigit", &typeDigitOf);
    function("digitDialogName", &digitDialogNameOf);
    function("digitRefusal", &digitRefusalOf);
    function("digitValueText", &digitValueTextOf);
    function("words", &words);
    function("version", &version);
}
