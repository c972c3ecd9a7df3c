#pragma once
// The repeat count dialog: three digit panels for hundreds, tens and units,
// held within 1 to 255. Created for one use by editRepeatCount; closing it any
// way but OK cancels.

#include "digitdialog.h"

namespace robomichi {

class RepeatCountDialog : public DigitDialog
{
    Q_OBJECT
public:
    // Reads the count handed over by editRepeatCount.
    explicit RepeatCountDialog(QWidget *parent = nullptr);

    void buildDigitPanels();
    void incrementHundreds();   // hundreds +1
    void decrementHundreds();   // hundreds -1
    void incrementTens();   // tens +1
    void decrementTens();  // tens -1
    void incrementUnits();  // units +1
    void decrementUnits();  // units -1
    void okClicked();        // OK
    void cancelClicked();        // Cancel
};

// Shows the dialog modally over parent's window with the given count. On OK
// returns true with the new count in value; any other close returns false and
// leaves value as it was.
bool editRepeatCount(QWidget *parent, int &value);

} // namespace robomichi
