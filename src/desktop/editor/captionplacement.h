#pragma once
// Caption placement: lays a caption right-aligned along the bottom edge of the
// control it belongs to. Used for the time captions, the repeat count caption,
// the value labels and the caption of the drag image.

class QWidget;

namespace robomichi {

// Caption c lies on control i: c becomes right-aligned, w + 31 wide, with its
// left at i's left and its top at i's top + i's height + h - c's height - 2.
void placeCaption(QWidget *c, const QWidget *i, int w, int h);

} // namespace robomichi
