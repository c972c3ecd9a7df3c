#pragma once
// The repeat count dialog: three digit panels for hundreds, tens and units,
// held within 1 to 255. Created for one use by EditRepeatCount; closing it any
// way but OK cancels.

#include "digitdialog.h"

namespace robomichi {

class TFrmCyc : public DigitDialog
{
    Q_OBJECT
public:
    // Reads the count handed over by EditRepeatCount.
    explicit TFrmCyc(QWidget *parent = nullptr);

    void FormCreate();
    void FlatSpeedButton7Click();   // hundreds +1
    void FlatSpeedButton8Click();   // hundreds -1
    void FlatSpeedButton9Click();   // tens +1
    void FlatSpeedButton10Click();  // tens -1
    void FlatSpeedButton11Click();  // units +1
    void FlatSpeedButton12Click();  // units -1
    void FlatButton3Click();        // OK
    void FlatButton4Click();        // Cancel
};

// Shows the dialog modally over parent's window with the given count. On OK
// returns true with the new count in value; any other close returns false and
// leaves value as it was.
bool EditRepeatCount(QWidget *parent, int &value);

} // namespace robomichi
