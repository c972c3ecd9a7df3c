#pragma once
// The time preset dialog: three digit panels for tens of seconds, seconds and
// tenths with a decimal point, held within 0.5 s to 25.5 s (5 to 255 tenths).
// Created for one use by editPresetTime; closing it any way but OK cancels.

#include "digitdialog.h"

namespace robomichi {

class TimePresetDialog : public DigitDialog
{
    Q_OBJECT
public:
    // Reads the title and the value handed over by editPresetTime.
    explicit TimePresetDialog(QWidget *parent = nullptr);

    void buildDigitPanels();
    void incrementTens();  // tens of seconds +1
    void decrementTens();  // tens of seconds -1
    void incrementSeconds();  // seconds +1
    void decrementSeconds();  // seconds -1
    void incrementTenths();  // tenths +1
    void decrementTenths();  // tenths -1
    void okClicked();       // OK
    void cancelClicked();       // Cancel

private:
    QLabel *mTitle = nullptr;
};

// Shows the dialog modally over parent's window with the given title and time
// (tenths of a second). On OK returns true with the new time in value; any
// other close returns false and leaves value as it was.
bool editPresetTime(QWidget *parent, const QString &title, int &value);

} // namespace robomichi
