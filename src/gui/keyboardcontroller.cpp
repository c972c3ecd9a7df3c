/*
 * Works the palette and the grid from the keyboard, with one current item per palette page and per
 * list, the only one there that Tab reaches. The event filter receives the keys and focus changes
 * of icons and cells and passes them to the palette's or the grid's key handler, which move the
 * current item. Enter on an icon starts a carry: its code is held here while the focus goes into
 * the grid, and Enter on a fitting cell hands it to the document. A change of current cell, shown
 * list or menu must reach showCarry, or the drop frame goes stale.
 */
#include "keyboardcontroller.h"

#include "accessiblenames.h"
#include "cellmenu.h"
#include "dragcontroller.h"
#include "focusframe.h"
#include "listgrid.h"
#include "menudocument.h"
#include "palette.h"
#include "picturewidget.h"
#include "positionpanel.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace robomichi {

namespace {

// Room left beside a cell scrolled into view, so its focus frame shows too.
constexpr int kScrollMargin = FocusFrame::kGap + FocusFrame::kWidth + 4;

// The keypad flag is masked out, so arrows and Enter on the number pad count as plain keys too.
bool plainKey(const QKeyEvent *e)
{
    return (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

// The window is the parent, so the controller is deleted with it. The icons and cells must exist
// by now, because filters and focus policies are set on them once, here.
KeyboardController::KeyboardController(QWidget *client, Palette &palette, ListGrid &lists,
                                       TransferPositionPanel &positions, MenuDocument &document, CellMenu &cellMenu,
                                       const DragController &drag)
    : QObject(client->window()), mWindow(client->window()), mPalette(palette), mLists(lists), mDocument(document),
      mCellMenu(cellMenu), mDrag(drag)
{
    setObjectName(QStringLiteral("KeyboardController"));
    mFocusFrame = new FocusFrame(client);

    for (int n = 1; n <= kPaletteIconCount; ++n) {
        PictureWidget *icon = mPalette.icon(n);
        icon->setFocusPolicy(Qt::TabFocus);  // until the tab order is set below
        icon->installEventFilter(this);
        mFocusFrame->watch(icon);
    }
    for (int l = 0; l < kListCount; ++l) {
        mLists.scrollBox(l)->setFocusPolicy(Qt::NoFocus);
        for (Lane lane : {Lane::Repeat, Lane::Action, Lane::Condition}) {
            const int cells = lane == Lane::Repeat ? repeatCellCount(l) : stepCount(l);
            for (int k = 0; k < cells; ++k) {
                PictureWidget *cell = mLists.cell(l, lane, k);
                cell->setFocusPolicy(Qt::TabFocus);  // until the tab order is set below
                cell->installEventFilter(this);
                mFocusFrame->watch(cell);
            }
        }
    }
    // The sensor spread is set on its bar: it takes the focus by Tab and moves
    // with the arrows, Page Up/Down, Home and End.
    QScrollBar *spread = positions.scrollBar();
    spread->setFocusPolicy(Qt::TabFocus);
    mFocusFrame->watch(spread);

    // Tab goes from the palette's tabs to its item, then from the list tabs to
    // the grid's item. (The order is set while every icon and cell takes the
    // focus: setTabOrder passes over a control that takes none.)
    QWidget *previous = &mPalette;
    for (int n = 1; n <= kPaletteIconCount; ++n) {
        QWidget::setTabOrder(previous, mPalette.icon(n));
        previous = mPalette.icon(n);
    }
    previous = &mLists;
    for (int l = 0; l < kListCount; ++l) {
        for (Lane lane : {Lane::Repeat, Lane::Action, Lane::Condition}) {
            const int cells = lane == Lane::Repeat ? repeatCellCount(l) : stepCount(l);
            for (int k = 0; k < cells; ++k) {
                QWidget::setTabOrder(previous, mLists.cell(l, lane, k));
                previous = mLists.cell(l, lane, k);
            }
        }
    }

    // Only each page's and each list's item takes the focus by Tab (hidden
    // ones are passed over); a click gives none of them the focus.
    for (int n = 1; n <= kPaletteIconCount; ++n) {
        // mIcon is indexed by page, so its two entries are the items that stay reachable by Tab.
        if (n != mIcon[0] && n != mIcon[1])
            mPalette.icon(n)->setFocusPolicy(Qt::NoFocus);
    }
    for (int l = 0; l < kListCount; ++l) {
        for (Lane lane : {Lane::Repeat, Lane::Action, Lane::Condition}) {
            const int cells = lane == Lane::Repeat ? repeatCellCount(l) : stepCount(l);
            for (int k = 0; k < cells; ++k) {
                if (lane != mCell[l].lane || k != mCell[l].number)
                    mLists.cell(l, lane, k)->setFocusPolicy(Qt::NoFocus);
            }
        }
    }

    auto *nextPane = new QShortcut(QKeySequence(Qt::Key_F6), mWindow);
    nextPane->setContext(Qt::WindowShortcut);
    connect(nextPane, &QShortcut::activated, this, &KeyboardController::focusNextPane);
    auto *previousPane = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), mWindow);
    previousPane->setContext(Qt::WindowShortcut);
    connect(previousPane, &QShortcut::activated, this, &KeyboardController::focusPreviousPane);

    // A tab change can hide the carried icon or bring up another list, and a menu change can make
    // the current cell fit or stop fitting. All three signals therefore refresh the carry display.
    connect(&mPalette, &TabStrip::tabIndexSet, this, &KeyboardController::listOrPageShown);
    connect(&mLists, &TabStrip::tabIndexSet, this, &KeyboardController::listOrPageShown);
    connect(&mDocument, &MenuDocument::changed, this, &KeyboardController::showCarry);
}

// Any tab other than 1 counts as page 0, which keeps the result a valid index into mIcon.
int KeyboardController::shownPage() const
{
    return mPalette.selectedTab() == 1 ? 1 : 0;
}

// The clamp keeps the result a valid index into mCell whatever the tab strip reports.
int KeyboardController::shownList() const
{
    return std::clamp(mLists.selectedList(), 0, kListCount - 1);
}

// isHidden asks about the icon itself and not its parents, so the page has to be compared
// separately.
bool KeyboardController::iconOnShownPage(int n) const
{
    return palettePageOf(n) == shownPage() && !mPalette.icon(n)->isHidden();
}

// Gives 0 for a null pointer or a widget that is no palette icon. Callers use that as the test for
// being in the palette.
int KeyboardController::iconNumber(const PictureWidget *icon) const
{
    for (int n = 1; n <= kPaletteIconCount; ++n) {
        if (mPalette.icon(n) == icon)
            return n;
    }
    return 0;
}

// Searches every cell of every list. The outputs are written only on success, so callers must
// check the result before reading them.
bool KeyboardController::locateCell(const PictureWidget *cell, int *list, CellPlace *place) const
{
    for (int l = 0; l < kListCount; ++l) {
        for (Lane lane : {Lane::Repeat, Lane::Action, Lane::Condition}) {
            const int cells = lane == Lane::Repeat ? repeatCellCount(l) : stepCount(l);
            for (int k = 0; k < cells; ++k) {
                if (mLists.cell(l, lane, k) == cell) {
                    *list = l;
                    *place = {lane, k};
                    return true;
                }
            }
        }
    }
    return false;
}

PictureWidget *KeyboardController::currentIcon() const
{
    return mPalette.icon(mIcon[shownPage()]);
}

PictureWidget *KeyboardController::currentCell() const
{
    const int list = shownList();
    return mLists.cell(list, mCell[list].lane, mCell[list].number);
}

// Only from an icon does this go to the grid. From a cell, or from any other control in the
// window, it goes to the palette.
void KeyboardController::focusNextPane()
{
    if (iconNumber(qobject_cast<PictureWidget *>(mWindow->focusWidget())))
        focusGrid();
    else
        focusPalette();
}

// The mirror of focusNextPane: from a cell to the palette, from anywhere else to the grid. With
// the focus outside both panes, F6 thus enters the palette and Shift+F6 the grid.
void KeyboardController::focusPreviousPane()
{
    int list = 0;
    CellPlace place;
    if (locateCell(qobject_cast<PictureWidget *>(mWindow->focusWidget()), &list, &place))
        focusPalette();
    else
        focusGrid();
}

void KeyboardController::focusPalette()
{
    int n = mIcon[shownPage()];
    // The remembered icon may be hidden now (the sensor reference while a
    // sub-list is shown): the page's first icon stands in.
    if (!iconOnShownPage(n))
        n = firstIconOn(shownPage());
    setCurrentIcon(n, true);
}

void KeyboardController::focusGrid()
{
    const int list = shownList();
    setCurrentCell(list, mCell[list], true);
}

// Makes icon n the current one of its own page, which need not be the page shown. With focus false
// only the bookkeeping is done, for an icon that already has the focus.
void KeyboardController::setCurrentIcon(int n, bool focus)
{
    PictureWidget *icon = mPalette.icon(n);
    int &current = mIcon[palettePageOf(n)];
    icon->setFocusPolicy(Qt::TabFocus);
    // In an active window setFocus delivers FocusIn at once, and the event filter then calls this
    // method again with focus false. That inner call already sets mIcon to n.
    if (focus)
        icon->setFocus(Qt::OtherFocusReason);
    // current is a reference and is read again after the focus change. If the inner call has
    // updated it, it equals n, and without this test the new icon would lose its Tab stop.
    if (current != n)
        mPalette.icon(current)->setFocusPolicy(Qt::NoFocus);
    current = n;
}

// Works as setCurrentIcon does, with the same nested call through FocusIn, and refreshes the carry
// display at the end. The place is taken by value: focusGrid passes mCell[list] itself, which this
// method overwrites.
void KeyboardController::setCurrentCell(int list, CellPlace place, bool focus)
{
    PictureWidget *cell = mLists.cell(list, place.lane, place.number);
    CellPlace &current = mCell[list];
    cell->setFocusPolicy(Qt::TabFocus);
    if (focus) {
        // Scrolls sideways with room for the frame; the vertical margin is 0.
        mLists.scrollBox(list)->ensureWidgetVisible(cell, kScrollMargin, 0);
        cell->setFocus(Qt::OtherFocusReason);
    }
    if (current.lane != place.lane || current.number != place.number)
        mLists.cell(list, current.lane, current.number)->setFocusPolicy(Qt::NoFocus);
    current = place;
    showCarry();
}

// Looks for the best icon in the direction (dx, dy), of which one is 0 and the other 1 or -1.
// Returns 0 when nothing on the shown page lies that way.
int KeyboardController::nearestIcon(int from, int dx, int dy) const
{
    const QPoint origin = mPalette.icon(from)->geometry().center();
    int best = 0;
    int bestScore = INT_MAX;
    for (int n = 1; n <= kPaletteIconCount; ++n) {
        if (n == from || !iconOnShownPage(n))
            continue;
        const QPoint d = mPalette.icon(n)->geometry().center() - origin;
        // Multiplying by the direction makes the distance positive for icons on the wanted side.
        // For Left, dx is -1, so an icon at d.x() = -60 is 60 ahead.
        const int ahead = dx != 0 ? d.x() * dx : d.y() * dy;
        if (ahead <= 0)
            continue;
        // Straight ahead counts most: a step aside weighs twice a step ahead.
        const int aside = dx != 0 ? std::abs(d.y()) : std::abs(d.x());
        // With Right pressed, an icon 60 across and level scores 60, one 60 across and 60 down
        // scores 60 + 2 * 60 = 180, so the level one wins. On a tie the lower number stays.
        const int score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = n;
        }
    }
    return best;
}

// Returns true when the key is used up, and false to let it go on to the icon. An arrow with no
// icon in its direction is still used up, so the focus stays put.
bool KeyboardController::paletteKey(PictureWidget *icon, QKeyEvent *event)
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
        return true;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (!ctrl)
            return false;
        switchPage(event->key() == Qt::Key_PageUp ? -1 : 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!plainKey(event))
            return false;
        pickUp(n);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End: {
        if (!plainKey(event))
            return false;
        // The first or the last icon of the page in reading order.
        int to = 0;
        for (int m = 1; m <= kPaletteIconCount; ++m) {
            if (!iconOnShownPage(m))
                continue;
            const QRect r = mPalette.icon(m)->geometry();
            const QRect best = to ? mPalette.icon(to)->geometry() : QRect();
            // Two icons share a row only if their tops are exactly equal; otherwise the higher one
            // comes first, whatever its left edge.
            const auto before = [](const QRect &a, const QRect &b) {
                return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
            };
            // While to is 0 nothing has been found, and the first icon on the page is taken
            // whatever its place. After that Home keeps the earlier of the two and End the later.
            if (!to || (event->key() == Qt::Key_Home ? before(r, best) : before(best, r)))
                to = m;
        }
        if (to)
            setCurrentIcon(to, true);
        return true;
    }
    default:
        return false;
    }
}

// Acts on the shown list's current cell and is not told which cell got the key. This relies on
// FocusIn having made the focused cell the current one.
bool KeyboardController::gridKey(QKeyEvent *event)
{
    const int list = shownList();
    const CellPlace place = mCell[list];
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (mods != Qt::NoModifier)
            return false;
        moveCell(event->key() == Qt::Key_Left ? -1 : 1, 0);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (mods != Qt::NoModifier)
            return false;
        moveCell(0, event->key() == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (mods != Qt::NoModifier)
            return false;
        // To the lane's first or last cell, or a list width (8 steps) on.
        const int far = repeatCellCount(list);
        // Home and End deliberately overshoot and leave the limit to moveCell. With 25 repeat
        // cells, Home from number 24 asks for -1 and lands on 0.
        const int by = event->key() == Qt::Key_Home ? -far : event->key() == Qt::Key_End ? far
            : event->key() == Qt::Key_PageUp ? -kSubSteps : kSubSteps;
        moveCell(by, 0);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mods != Qt::NoModifier)
            return false;
        drop();
        return true;
    case Qt::Key_Delete: {
        if (mods != Qt::NoModifier)
            return false;
        // As the cell menu offers "消去" only on a cell that holds an icon.
        const CellCode code = mDocument.menu().cell(list, place.lane, place.number);
        // On an empty or blocked cell the key does nothing but is still used up.
        if (code != kEmptyCode && code != kBlockedCode)
            mDocument.eraseCell(list, place.lane, place.number);
        return true;
    }
    case Qt::Key_F10:
        if (mods != Qt::ShiftModifier)
            return false;
        [[fallthrough]];
    case Qt::Key_Menu: {
        PictureWidget *cell = currentCell();
        // The cell menu is opened as if by a right click; with no mouse position to give, the
        // middle of the cell is passed.
        mCellMenu.cellPressed(cell, Qt::RightButton, Qt::NoModifier,
                                        QPoint(cell->width() / 2, cell->height() / 2));
        return true;
    }
    // Tab without Ctrl is refused here, so it keeps its usual work of moving the focus.
    case Qt::Key_Tab:
        // (Shift+Tab may come as Tab with Shift held, or as Backtab.)
        if (mods == Qt::ControlModifier)
            switchList(1);
        else if (mods == (Qt::ControlModifier | Qt::ShiftModifier))
            switchList(-1);
        else
            return false;
        return true;
    case Qt::Key_Backtab:
        if (mods != (Qt::ControlModifier | Qt::ShiftModifier))
            return false;
        switchList(-1);
        return true;
    default:
        return false;
    }
}

// Moves by steps, by lanes or both, and stops at the edges without wrapping. Setting the cell
// again at an edge does no harm and scrolls it back into view.
void KeyboardController::moveCell(int dSteps, int dLanes)
{
    const int list = shownList();
    CellPlace p = mCell[list];
    if (dSteps != 0) {
        const int cells = p.lane == Lane::Repeat ? repeatCellCount(list) : stepCount(list);
        p.number = std::clamp(p.number + dSteps, 0, cells - 1);
    }
    if (dLanes != 0) {
        // A sub-list's repeat lane is never shown and takes nothing.
        const Lane first = list == 0 ? Lane::Repeat : Lane::Action;
        // Lanes are stepped by their enum values, so this needs Repeat, Action and Condition to be
        // declared in that order from top to bottom.
        const Lane lane = Lane(std::clamp(int(p.lane) + dLanes, int(first), int(Lane::Condition)));
        if (lane != p.lane && p.lane == Lane::Repeat)
            p.number = std::min(p.number, lastStep(list));  // the 25th repeat cell stands over step 24
        p.lane = lane;
    }
    setCurrentCell(list, p, true);
}

// Stops at the first and last page, unlike switchList, which wraps round. The tab must change
// before focusPalette, which looks up the item of the page then shown.
void KeyboardController::switchPage(int step)
{
    TabStrip *tabs = &mPalette;
    const int place = tabs->tabIndex() + step;
    if (place < 0 || place >= tabs->visibleTabCount())
        return;
    tabs->setTabIndex(place);
    focusPalette();
}

void KeyboardController::switchList(int step)
{
    TabStrip *tabs = &mLists;
    const int visible = tabs->visibleTabCount();
    // With a single list there is nowhere to go; the test also keeps zero out of the remainder
    // below.
    if (visible < 2)
        return;
    // Adding the count keeps the left side from going negative, since % would keep the sign. With
    // 3 lists, going back from 0 gives (0 - 1 + 3) % 3 = 2.
    tabs->setTabIndex((tabs->tabIndex() + step + visible) % visible);
    focusGrid();
}

// Starts a carry, replacing any earlier one, and moves the focus to the grid. An icon whose
// category belongs to no lane is not picked up, and the earlier carry then stays.
void KeyboardController::pickUp(int icon)
{
    if (mDrag.isDragging() || !iconOnShownPage(icon))
        return;
    Lane lane;
    const CellCode code = mPalette.icon(icon)->tag();
    if (!laneOfCategory(category(code), &lane))
        return;
    // Set before setCurrentCell, whose showCarry call draws the frame for the carried code.
    mCarried = code;
    mCarriedIcon = icon;
    // Into the grid, to the same step in the icon's lane.
    const int list = shownList();
    CellPlace p = mCell[list];
    // A sub-list shows no repeat lane, so there a repeat icon leaves the current cell where it is.
    // It is carried all the same, but finds no target until the main list is shown.
    if (lane != Lane::Repeat || list == 0) {
        if (p.lane == Lane::Repeat)
            p.number = std::min(p.number, lastStep(list));
        p.lane = lane;
    }
    setCurrentCell(list, p, true);
}

// Gives the current cell as the target if the carried icon may be dropped there, else an unset
// target. The icon must still be visible, its lane must be the cell's, and the menu must accept
// the code at that step.
DropTarget KeyboardController::carryTarget() const
{
    if (!mCarried || !mPalette.icon(mCarriedIcon)->isVisible())
        return {};
    const int list = shownList();
    const CellPlace p = mCell[list];
    Lane lane;
    if (!laneOfCategory(category(mCarried), &lane) || lane != p.lane
        || !isEligible(mDocument.menu(), list, p.lane, p.number, mCarried))
        return {};
    return {list, p.number, p.lane};
}

// Where the icon does not fit, Enter changes nothing and the carry goes on, so the user can move
// to another cell.
void KeyboardController::drop()
{
    if (!mCarried || mDrag.isDragging())
        return;
    // Has to be worked out before the carry is cleared, as carryTarget reads mCarried.
    const DropTarget target = carryTarget();
    if (!target.isSet())
        return;
    const CellCode code = mCarried;
    // Cleared before the document is touched: its changed signal runs showCarry, which would
    // otherwise still show the icon as carried. Testing mCarried as a truth value counts on
    // kEmptyCode being zero.
    mCarried = kEmptyCode;
    mCarriedIcon = 0;
    mDocument.dropIcon(target, code);
    showCarry();
}

void KeyboardController::putBack()
{
    mCarried = kEmptyCode;
    mCarriedIcon = 0;
    showCarry();
}

// Rebuilds the display from scratch, so it can be called at any time and more than once: the old
// description and frames go first, then those for the current cell are set.
void KeyboardController::showCarry()
{
    // A mouse drag owns the drop frames while it lasts.
    if (mDrag.isDragging())
        return;
    // mDescribedCell remembers which cell holds the description, as the current cell may have
    // moved on since.
    if (mDescribedCell) {
        mDescribedCell->setAccessibleDescription(QString());
        mDescribedCell = nullptr;
    }
    mLists.hideDropFrames();
    if (!mCarried)
        return;
    const DropTarget target = carryTarget();
    PictureWidget *cell = currentCell();
    if (target.isSet())
        mLists.showDropFrame(target.list, target.lane, target.step);
    // Set even where the icon does not fit. The last argument tells which case it is, so a screen
    // reader user learns that too.
    cell->setAccessibleDescription(carryDescription(mDocument.menu(), mCarried, target.isSet()));
    mDescribedCell = cell;
}

// isVisible also takes the icon's parents into account, so an icon on a page that has been hidden
// counts as gone.
void KeyboardController::listOrPageShown()
{
    // An icon the palette no longer shows cannot be carried on, as it could
    // not be dragged.
    if (mCarried && !mPalette.icon(mCarriedIcon)->isVisible())
        putBack();
    else
        showCarry();
}

// Returning true keeps a key from the widget. Focus and mouse events are only watched and go on as
// usual.
bool KeyboardController::eventFilter(QObject *watched, QEvent *event)
{
    // (An icon or a cell being destroyed is no PictureWidget any more.)
    auto *w = qobject_cast<PictureWidget *>(watched);
    if (!w)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Escape puts a carried icon back, wherever in the two panes it is.
        if (key->key() == Qt::Key_Escape && mCarried) {
            putBack();
            return true;
        }
        if (iconNumber(w))
            return paletteKey(w, key);
        return gridKey(key);
    }
    case QEvent::FocusIn: {
        // The focus came by Tab or by this controller: the item is the pane's.
        if (const int n = iconNumber(w)) {
            // Nothing is done if the item is already current. Otherwise focus is passed as false,
            // because the widget has the focus already and asking for it again would be pointless.
            if (mIcon[palettePageOf(n)] != n)
                setCurrentIcon(n, false);
        } else {
            int list = 0;
            CellPlace place;
            if (locateCell(w, &list, &place) && (mCell[list].lane != place.lane || mCell[list].number != place.number))
                setCurrentCell(list, place, false);
        }
        break;
    }
    case QEvent::MouseButtonPress:
        // The mouse takes over: whatever the keyboard carried goes back.
        if (mCarried && iconNumber(w))
            putBack();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace robomichi
