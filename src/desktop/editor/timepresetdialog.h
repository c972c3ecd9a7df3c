#pragma once
// The time preset dialog: three digit panels for tens of seconds, seconds and
// tenths with a decimal point, held within 0.5 s to 25.5 s (5 to 255 tenths).
// Made for one use with the preset's number and time; closing it any way but
// OK cancels.

#include "digitdialog.h"

namespace robomichi {

class TimePresetDialog : public DigitDialog
{
    Q_OBJECT
public:
    // Preset k (0-8) with its time in tenths of a second; only the low byte of
    // a time outside 5-255 is shown.
    TimePresetDialog(int k, int time, QWidget *parent = nullptr);
};

} // namespace robomichi
