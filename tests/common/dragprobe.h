#pragma once
// What the drag tests read of a drag's state beside what the screen shows:
// whether a press is armed or suppressed, the drop target, the dragged code
// and the drag image. Used as the controller is (drag()->isArmed()).

#include "dragcontroller.h"

namespace robomichi {

class DragProbe
{
public:
    explicit DragProbe(const DragController &drag) : mDrag(drag) {}
    const DragProbe *operator->() const { return this; }

    bool isDragging() const { return mDrag.isDragging(); }
    bool isArmed() const { return mDrag.mThreshold > 0; }
    bool pressSuppressed() const { return mDrag.mSuppressPress; }
    DropTarget dropTarget() const { return mDrag.mTarget; }
    CellCode draggedCode() const { return mDrag.mDragCode; }
    QWidget *dragImage() const { return mDrag.mDragImage; }

private:
    const DragController &mDrag;
};

} // namespace robomichi
