// What the browser's page needs of the core beyond the document: where cells
// stand, the digit dialogs' bounds, the commands' words and the key table.
// Plain values only, as in bindings.cpp.
#include "pagebindings.h"

#include "accessiblenames.h"
#include "commandwords.h"
#include "digitlogic.h"
#include "gridgeometry.h"

#include <emscripten/bind.h>

using emscripten::val;

namespace robomichi {

// Sets the entries on the caller's own JavaScript object, so a key that it already holds is
// replaced and its other keys stay.
void addCommandWords(val &words)
{
    for (const auto &[key, text] : commandWords())
        words.set(key, text);
}

namespace {

// The list is ignored: the same lane and step give the same rectangle whichever list is asked for.
// The lane arrives as a plain number and is cast unchecked, so the page must pass the numeric
// value of a Lane.
val cellRectOf(int /*list*/, int lane, int step)
{
    const CellBox b = cellBox(Lane(lane), step);
    val o = val::object();
    o.set("x", b.x);
    o.set("y", b.y);
    o.set("width", b.width);
    o.set("height", b.height);
    return o;
}

val paletteIconPlaceOf(int icon)
{
    const PlacePoint p = paletteIconPlace(icon);
    val o = val::object();
    o.set("x", p.x);
    o.set("y", p.y);
    return o;
}

// Any word other than "count" gets the time bounds; kindOf falls back the same way, so bounds and
// names agree on the kind.
val digitBoundsOf(std::string kind)
{
    val o = val::object();
    o.set("low", kind == "count" ? kCountLow : kTimeLow);
    o.set("high", kind == "count" ? kCountHigh : kTimeHigh);
    return o;
}

DigitDialogKind kindOf(const std::string &kind) { return kind == "count" ? DigitDialogKind::Count : DigitDialogKind::Time; }

std::string digitPlaceNameOf(std::string kind, int position) { return digitPlaceName(kindOf(kind), position); }
std::string digitStepNameOf(std::string kind, int position, int step) { return digitStepName(kindOf(kind), position, step); }

// Rows keep the order of keyTable(web), at array indexes from 0.
val keyTableOf(bool web)
{
    val a = val::array();
    int i = 0;
    for (const KeyRow &r : keyTable(web)) {
        val o = val::object();
        o.set("where", r.where);
        o.set("keys", r.keys);
        o.set("what", r.what);
        a.set(i++, o);
    }
    return a;
}

} // namespace

} // namespace robomichi

// The quoted names are what the page calls. The C++ wrappers end in "Of" so that they don't clash
// with core functions such as keyTable and digitPlaceName.
EMSCRIPTEN_BINDINGS(robomichi_page)
{
    using namespace emscripten;
    function("cellRect", &robomichi::cellRectOf);
    function("paletteIconPlace", &robomichi::paletteIconPlaceOf);
    function("digitBounds", &robomichi::digitBoundsOf);
    function("keyTable", &robomichi::keyTableOf);
    function("digitPlaceName", &robomichi::digitPlaceNameOf);
    function("digitStepName", &robomichi::digitStepNameOf);
}
