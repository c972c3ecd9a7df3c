/*
 * Moves the keyboard focus among the palette's icons and keeps one Tab stop per page. A key
 * arrives in key, the target is found from the icons' geometry, and setCurrentIcon then changes
 * the remembered icon and the focus policies together. A page switch goes through the tab strip
 * and ends in its tabIndexSet signal, where mSwitching tells a switch by key from any other. Icon
 * numbers start at 1, so 0 means no icon throughout.
 */
#include "palettekeys.h"

#include "cellcode.h"
#include "palette.h"
#include "paletteicons.h"
#include "picturewidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <climits>
#include <cstdlib>

#include <utility>

namespace robomichi {

namespace {

bool plainKey(const QKeyEvent *e)
{
    // The keypad flag is masked out, so the arrows of the numeric keypad count as plain too.
    return (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

PaletteKeys::PaletteKeys(Palette &palette, QObject *parent)
    : QObject(parent), mPalette(palette), mIcon{firstIconOn(kBasicPage), firstIconOn(kAppliedPage)}
{
    // exchange reads and clears the flag at once: one switch by key moves the focus once, and a
    // tab changed otherwise leaves it alone.
    connect(&mPalette, &TabStrip::tabIndexSet, this, [this] {
        if (std::exchange(mSwitching, false))
            focusPalette();
    });
}

void PaletteKeys::setup()
{
    // This only adds the two Tab stops, so it has to run after the policies of all icons were
    // cleared.
    for (int n : mIcon)
        mPalette.icon(n)->setFocusPolicy(Qt::TabFocus);
}

int PaletteKeys::shownPage() const
{
    // Whatever tab is selected, the result is 0 or 1 and can index mIcon.
    return mPalette.selectedTab() == 1 ? 1 : 0;
}

int PaletteKeys::iconNumber(const PictureWidget *icon) const
{
    // Callers pass the result of a qobject_cast, which is null for other widgets.
    if (!icon)
        return 0;
    for (int n = 1; n <= kPaletteIconCount; ++n) {
        if (mPalette.icon(n) == icon)
            return n;
    }
    return 0;
}

bool PaletteKeys::iconOnShownPage(int n) const
{
    return palettePageOf(n) == shownPage() && !mPalette.icon(n)->isHidden();
}

void PaletteKeys::focusPalette()
{
    int n = mIcon[shownPage()];
    // The remembered icon may be hidden now (the sensor reference while a
    // sub-list is shown): the page's first icon stands in.
    if (!iconOnShownPage(n))
        n = firstIconOn(shownPage());
    setCurrentIcon(n, true);
}

void PaletteKeys::iconFocused(int n)
{
    if (mIcon[palettePageOf(n)] != n)
        setCurrentIcon(n, false);
}

void PaletteKeys::setCurrentIcon(int n, bool focus)
{
    PictureWidget *icon = mPalette.icon(n);
    // A reference, because setFocus below can come back through iconFocused and update the entry
    // first; the test after it then sees n and leaves the new Tab stop alone.
    int &current = mIcon[palettePageOf(n)];
    icon->setFocusPolicy(Qt::TabFocus);
    if (focus)
        icon->setFocus(Qt::OtherFocusReason);
    if (current != n)
        mPalette.icon(current)->setFocusPolicy(Qt::NoFocus);
    current = n;
}

int PaletteKeys::nearestIcon(int from, int dx, int dy) const
{
    const QPoint origin = mPalette.icon(from)->geometry().center();
    int best = 0;
    int bestScore = INT_MAX;
    for (int n = 1; n <= kPaletteIconCount; ++n) {
        if (n == from || !iconOnShownPage(n))
            continue;
        const QPoint d = mPalette.icon(n)->geometry().center() - origin;
        // The sign turns the distance towards the key's direction: going up, an icon 40 higher has
        // d.y() = -40, times -1 gives 40. Icons level with the origin or behind it are skipped.
        const int ahead = dx != 0 ? d.x() * dx : d.y() * dy;
        if (ahead <= 0)
            continue;
        // Straight ahead counts most: a step aside weighs twice a step ahead.
        const int aside = dx != 0 ? std::abs(d.y()) : std::abs(d.x());
        // Going right, an icon 40 ahead in line scores 40 and beats one 20 ahead but 15 aside,
        // which scores 50. On a tie the lower number stays.
        const int score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = n;
        }
    }
    return best;
}

int PaletteKeys::endIcon(bool last) const
{
    // The first or the last icon of the page in reading order.
    const auto before = [](const QRect &a, const QRect &b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    };
    int to = 0;
    for (int m = 1; m <= kPaletteIconCount; ++m) {
        if (!iconOnShownPage(m))
            continue;
        const QRect r = mPalette.icon(m)->geometry();
        const QRect best = to ? mPalette.icon(to)->geometry() : QRect();
        // While to is 0 the empty rectangle is never compared, as the first test decides.
        if (!to || (last ? before(best, r) : before(r, best)))
            to = m;
    }
    return to;
}

void PaletteKeys::switchPage(int step)
{
    const int place = mPalette.tabIndex() + step;
    // Leaving before the flag is set matters: a flag left standing would pull the focus at the
    // next tab change.
    if (place < 0 || place >= mPalette.visibleTabCount())
        return;
    // The new page's first control takes the focus while the strip changes
    // pages, before the control on the page that hides could hand it on.
    mSwitching = true;
    mPalette.setTabIndex(place);
}

bool PaletteKeys::key(PictureWidget *icon, QKeyEvent *event)
{
    const int n = iconNumber(icon);
    const bool ctrl = (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!plainKey(event))
            return false;
        const int dx = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
        const int dy = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
        if (const int to = nearestIcon(n, dx, dy))
            setCurrentIcon(to, true);
        // The key is used up even when no icon lies that way.
        return true;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (!ctrl)
            return false;
        switchPage(event->key() == Qt::Key_PageUp ? -1 : 1);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!plainKey(event))
            return false;
        if (const int to = endIcon(event->key() == Qt::Key_End))
            setCurrentIcon(to, true);
        return true;
    default:
        return false;
    }
}

} // namespace robomichi
