/*
 * Carries a palette icon to a grid cell by keyboard. pickUp() stores the icon's code and moves the
 * grid's current cell to the matching lane, drop() hands the code to the document, and putBack()
 * gives it up. A non-zero mCarried means that something is carried, so clearing it relies on
 * kEmptyCode testing false. Changes of the current cell or the document lead to showCarry(), which
 * works out the target afresh and redraws the frame, picture and note.
 */
#include "keyboardcarry.h"
#include "qtstd.h"

#include "accessiblenames.h"
#include "dragcontroller.h"
#include "gridkeys.h"
#include "listgrid.h"
#include "editordocument.h"
#include "palette.h"
#include "palettekeys.h"
#include "picturewidget.h"

#include <QLabel>
#include <QScrollArea>

#include <algorithm>

namespace robomichi {

namespace {

// The carried picture stands this far right of the focused cell's top right
// corner, over the next step, so the cell and its focus frame stay visible.
constexpr int kPictureGap = 8;
const QString kNoteStyle = QStringLiteral("background: #fff8c0; color: #202020; border: 1px solid #808080; padding: 2px;");

} // namespace

KeyboardCarry::KeyboardCarry(QWidget *client, Palette &palette, PaletteKeys &paletteKeys, ListGrid &lists,
                             GridKeys &gridKeys, EditorDocument &document, const DragController &drag)
    : QObject(client), mClient(client), mPalette(palette), mPaletteKeys(paletteKeys), mLists(lists),
      mGridKeys(gridKeys), mDocument(document), mDrag(drag)
{
    mPicture = new QLabel(client);
    mPicture->setObjectName(QStringLiteral("CarriedIcon"));
    // Clicks pass through to whatever lies under the picture.
    mPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    mPicture->setFocusPolicy(Qt::NoFocus);
    mPicture->hide();
    mNote = new QLabel(client);
    mNote->setObjectName(QStringLiteral("CarryRefusal"));
    mNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    mNote->setFocusPolicy(Qt::NoFocus);
    mNote->setStyleSheet(kNoteStyle);
    mNote->hide();

    connect(&mGridKeys, &GridKeys::currentCellChanged, this, &KeyboardCarry::showCarry);
    connect(&mDocument, &EditorDocument::changed, this, &KeyboardCarry::showCarry);
}

void KeyboardCarry::pickUp(int icon)
{
    if (mDrag.isDragging() || !mPaletteKeys.iconOnShownPage(icon))
        return;
    Lane lane;
    const CellCode code = mPalette.icon(icon)->tag();
    // A code without a lane returns before any member is set, so an icon already carried stays
    // carried.
    if (!laneOfCategory(category(code), &lane))
        return;
    mCarried = code;
    mCarriedIcon = icon;
    // Into the grid, to the same step in the icon's lane.
    ListGrid::CellPlace p = mGridKeys.currentPlace();
    // A repeat icon in a sub-list keeps its present lane, since the repeat lane is not shown
    // there.
    if (lane != Lane::Repeat || p.list == 0) {
        // Tests the lane being left, so it must run before p.lane is overwritten.
        if (p.lane == Lane::Repeat)
            p.number = std::min(p.number, lastStep(p.list));
        p.lane = lane;
    }
    // Emits currentCellChanged, which draws the marks, so mCarried and mCarriedIcon must already
    // be set.
    mGridKeys.setCurrentCell(p, true);
}

DropRefusal KeyboardCarry::refusal() const
{
    const ListGrid::CellPlace p = mGridKeys.currentPlace();
    return dropRefusal(mDocument.menu(), p.list, p.lane, p.number, mCarried);
}

DropTarget KeyboardCarry::carryTarget() const
{
    // mCarried is tested first because mCarriedIcon is 0, not a picked icon, while nothing is
    // carried.
    if (!mCarried || !mPalette.icon(mCarriedIcon)->isVisible() || refusal() != DropRefusal::None)
        return {};
    const ListGrid::CellPlace p = mGridKeys.currentPlace();
    return {p.list, p.number, p.lane};
}

void KeyboardCarry::drop()
{
    if (!mCarried || mDrag.isDragging())
        return;
    const DropTarget target = carryTarget();
    // A refused drop keeps the icon carried, so another cell can be tried.
    if (!target.isSet())
        return;
    const CellCode code = mCarried;
    // Cleared before dropIcon(), so a changed signal sent during the drop finds nothing carried
    // and does not draw the marks again.
    mCarried = kEmptyCode;
    mCarriedIcon = 0;
    mDocument.dropIcon(target, code);
    showCarry();
}

void KeyboardCarry::putBack()
{
    mCarried = kEmptyCode;
    mCarriedIcon = 0;
    showCarry();
}

void KeyboardCarry::showCarry()
{
    // A mouse drag owns the drop frames while it lasts.
    if (mDrag.isDragging())
        return;
    // The description sits on the cell of the previous call, which may no longer be the current
    // one, so it is removed there first.
    if (mDescribedCell) {
        mDescribedCell->setAccessibleDescription(QString());
        mDescribedCell = nullptr;
    }
    mLists.hideDropFrames();
    if (!mCarried) {
        mPicture->hide();
        mNote->hide();
        return;
    }
    const DropTarget target = carryTarget();
    // Can be None without a target, when the palette icon is hidden: then neither frame nor note
    // appears.
    const DropRefusal why = target.isSet() ? DropRefusal::None : refusal();
    PictureWidget *cell = mGridKeys.currentCell();
    if (target.isSet())
        mLists.showDropFrame(target.list, target.lane, target.step);
    QString description = toQString(carryDescription(mDocument.menu(), mCarried, target.isSet()));
    if (why != DropRefusal::None)
        description += QStringLiteral(u"。") + toQString(dropRefusalText(why));
    cell->setAccessibleDescription(description);
    mDescribedCell = cell;
    placeMarks(cell, why);
}

void KeyboardCarry::placeMarks(PictureWidget *cell, DropRefusal why)
{
    // Beside the cell as the list shows it now (scrolled), inside the client.
    const QRect cellRect(cell->mapTo(mClient, QPoint(0, 0)), cell->size());
    const QPixmap picture = mPalette.icon(mCarriedIcon)->pixmap();
    mPicture->setPixmap(picture);
    mPicture->setAccessibleName(QStringLiteral(u"持っているアイコン: ") + toQString(codeName(mDocument.menu(), mCarried)));
    mPicture->resize(picture.deviceIndependentSize().toSize());
    int x = cellRect.right() + kPictureGap;
    // Flips to the cell's left when the right side lacks room: a cell spanning 700 to 739 gives x
    // = 747, and a picture 32 wide in a client of 760 would end at 779, so x becomes 700 - 8 - 32
    // = 660.
    if (x + mPicture->width() > mClient->width())
        x = cellRect.left() - kPictureGap - mPicture->width();
    mPicture->move(x, std::max(0, cellRect.top() - mPicture->height() / 2));
    mPicture->show();
    mPicture->raise();

    if (why == DropRefusal::None) {
        mNote->hide();
        return;
    }
    mNote->setText(toQString(dropRefusalText(why)));
    mNote->adjustSize();
    // The inner max keeps the upper bound from going below 0 when the note is wider than the
    // client, as std::clamp needs ordered bounds.
    const int noteX = std::clamp(cellRect.left(), 0, std::max(0, mClient->width() - mNote->width()));
    int noteY = cellRect.bottom() + kPictureGap;
    // Without room below, the note goes above the cell.
    if (noteY + mNote->height() > mClient->height())
        noteY = cellRect.top() - kPictureGap - mNote->height();
    mNote->move(noteX, noteY);
    mNote->show();
    mNote->raise();
}

void KeyboardCarry::listOrPageShown()
{
    // An icon the palette no longer shows cannot be carried on, as it could
    // not be dragged.
    if (mCarried && !mPalette.icon(mCarriedIcon)->isVisible())
        putBack();
    else
        showCarry();
}

} // namespace robomichi
