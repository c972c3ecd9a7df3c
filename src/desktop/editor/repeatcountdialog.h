#pragma once
// The repeat count dialog: three digit panels for hundreds, tens and units,
// held within 1 to 255. Made for one use with the menu's count; closing it any
// way but OK cancels.

#include "digitdialog.h"

namespace robomichi {

class RepeatCountDialog : public DigitDialog
{
    Q_OBJECT
public:
    // A count read from a file may lie outside 1-255: like the time dialog,
    // the dialog shows its low byte, so that every panel holds a digit 0-9.
    explicit RepeatCountDialog(int count, QWidget *parent = nullptr);
};

} // namespace robomichi
