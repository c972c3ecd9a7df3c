#pragma once
// The time preset dialog: three digit panels for tens of seconds, seconds and
// tenths with a decimal point, held within 0.5 s to 25.5 s (5 to 255 tenths).
// Created for one use by EditPresetTime; closing it any way but OK cancels.

#include "digitdialog.h"

namespace robomichi {

class TTimeFrm : public DigitDialog
{
    Q_OBJECT
public:
    // Reads the title and the value handed over by EditPresetTime.
    explicit TTimeFrm(QWidget *parent = nullptr);

    void FormCreate();
    void FlatSpeedButton1Click();  // tens of seconds +1
    void FlatSpeedButton2Click();  // tens of seconds -1
    void FlatSpeedButton3Click();  // seconds +1
    void FlatSpeedButton4Click();  // seconds -1
    void FlatSpeedButton5Click();  // tenths +1
    void FlatSpeedButton6Click();  // tenths -1
    void FlatButton1Click();       // OK
    void FlatButton2Click();       // Cancel

private:
    QLabel *mTitle = nullptr;
};

// Shows the dialog modally over parent's window with the given title and time
// (tenths of a second). On OK returns true with the new time in value; any
// other close returns false and leaves value as it was.
bool EditPresetTime(QWidget *parent, const QString &title, int &value);

} // namespace robomichi
