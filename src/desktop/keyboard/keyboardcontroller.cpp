#include "keyboardcontroller.h"

#include "focusframe.h"
#include "gridkeys.h"
#include "keyboardcarry.h"
#include "listgrid.h"
#include "palette.h"
#include "palettekeys.h"
#include "picturewidget.h"
#include "positionpanel.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

namespace robomichi {

namespace {

bool plainKey(const QKeyEvent *e)
{
    return (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

KeyboardController::KeyboardController(QWidget *client, Palette &palette, ListGrid &lists,
                                       TransferPositionPanel &positions, EditorDocument &document, CellMenu &cellMenu,
                                       const DragController &drag)
    : QObject(client->window()), mWindow(client->window()), mPalette(palette), mLists(lists),
      mPaletteKeys(new PaletteKeys(palette, this)), mGridKeys(new GridKeys(lists, document, cellMenu, this)),
      mCarry(new KeyboardCarry(client, palette, *mPaletteKeys, lists, *mGridKeys, document, drag))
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
    for (int n = 1; n <= kPaletteIconCount; ++n)
        mPalette.icon(n)->setFocusPolicy(Qt::NoFocus);
    mPaletteKeys->setup();
    for (int l = 0; l < kListCount; ++l) {
        for (Lane lane : {Lane::Repeat, Lane::Action, Lane::Condition}) {
            const int cells = lane == Lane::Repeat ? repeatCellCount(l) : stepCount(l);
            for (int k = 0; k < cells; ++k)
                mLists.cell(l, lane, k)->setFocusPolicy(Qt::NoFocus);
        }
    }
    mGridKeys->setup();

    auto *nextPane = new QShortcut(QKeySequence(Qt::Key_F6), mWindow);
    nextPane->setContext(Qt::WindowShortcut);
    connect(nextPane, &QShortcut::activated, this, &KeyboardController::focusNextPane);
    auto *previousPane = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), mWindow);
    previousPane->setContext(Qt::WindowShortcut);
    connect(previousPane, &QShortcut::activated, this, &KeyboardController::focusPreviousPane);

    connect(&mPalette, &TabStrip::tabIndexSet, mCarry, &KeyboardCarry::listOrPageShown);
    connect(&mLists, &TabStrip::tabIndexSet, mCarry, &KeyboardCarry::listOrPageShown);
}

void KeyboardController::focusNextPane()
{
    if (mPaletteKeys->iconNumber(qobject_cast<PictureWidget *>(mWindow->focusWidget())))
        focusGrid();
    else
        focusPalette();
}

void KeyboardController::focusPreviousPane()
{
    if (mLists.locate(qobject_cast<PictureWidget *>(mWindow->focusWidget())))
        focusPalette();
    else
        focusGrid();
}

void KeyboardController::focusPalette() { mPaletteKeys->focusPalette(); }
void KeyboardController::focusGrid() { mGridKeys->focusGrid(); }
CellCode KeyboardController::carried() const { return mCarry->carried(); }
DropTarget KeyboardController::carryTarget() const { return mCarry->carryTarget(); }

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
        if (key->key() == Qt::Key_Escape && mCarry->carried()) {
            mCarry->putBack();
            return true;
        }
        if (const int n = mPaletteKeys->iconNumber(w)) {
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
                if (!plainKey(key))
                    return false;
                mCarry->pickUp(n);
                return true;
            default:
                return mPaletteKeys->key(w, key);
            }
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && plainKey(key)) {
            mCarry->drop();
            return true;
        }
        return mGridKeys->key(key);
    }
    case QEvent::FocusIn:
        // The focus came by Tab or by this controller: the item is the pane's.
        if (const int n = mPaletteKeys->iconNumber(w))
            mPaletteKeys->iconFocused(n);
        else
            mGridKeys->cellFocused(w);
        break;
    case QEvent::MouseButtonPress:
        // The mouse takes over: whatever the keyboard carried goes back.
        if (mCarry->carried() && mPaletteKeys->iconNumber(w))
            mCarry->putBack();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace robomichi
