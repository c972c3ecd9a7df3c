/*
 * Lets the user edit a repeat count digit by digit in a modal dialog. editRepeatCount stores the
 * caller's count in gValue, the constructor shows it, and the plus and minus buttons change single
 * digits through stepDigit. OK writes the digits back to gValue, which editRepeatCount then copies
 * out. As that one variable carries the count both ways, it must be set before the dialog is
 * built.
 */
#include "repeatcountdialog.h"

#include "picturebutton.h"
#include "pictures.h"

#include <QLabel>

namespace robomichi {

namespace {

// The count passing between editRepeatCount and the dialog, both ways.
int gValue = 0;

} // namespace

RepeatCountDialog::RepeatCountDialog(QWidget *parent)
    : DigitDialog(parent, DigitDialogKind::Count, kCountLow, kCountHigh)
{
    setObjectName(QStringLiteral("FrmCyc"));
    addCaption(QStringLiteral("TntLabel2"), QRect(9, 9, 272, 21), QStringLiteral("リピート回数"), 21);

    // Both pointers are refilled by each addDigitPanel call, so a panel's buttons must be
    // connected before the next panel is added.
    PictureButton *plus = nullptr;
    PictureButton *minus = nullptr;
    addDigitPanel(0, QStringLiteral("FlatPanel7"), QPoint(72, 87), &plus, &minus,
                  QStringLiteral("FlatSpeedButton7"), QStringLiteral("FlatSpeedButton8"));
    connect(plus, &QAbstractButton::clicked, this, &RepeatCountDialog::incrementHundreds);
    connect(minus, &QAbstractButton::clicked, this, &RepeatCountDialog::decrementHundreds);
    addDigitPanel(1, QStringLiteral("FlatPanel8"), QPoint(116, 87), &plus, &minus,
                  QStringLiteral("FlatSpeedButton9"), QStringLiteral("FlatSpeedButton10"));
    connect(plus, &QAbstractButton::clicked, this, &RepeatCountDialog::incrementTens);
    connect(minus, &QAbstractButton::clicked, this, &RepeatCountDialog::decrementTens);
    addDigitPanel(2, QStringLiteral("FlatPanel9"), QPoint(160, 87), &plus, &minus,
                  QStringLiteral("FlatSpeedButton11"), QStringLiteral("FlatSpeedButton12"));
    connect(plus, &QAbstractButton::clicked, this, &RepeatCountDialog::incrementUnits);
    connect(minus, &QAbstractButton::clicked, this, &RepeatCountDialog::decrementUnits);

    addCaption(QStringLiteral("TntLabel1"), QRect(209, 177, 0, 0), QStringLiteral("回"), 19);

    PictureButton *ok = addButton(QStringLiteral("FlatSpeedButton1"), QPoint(32, 240), Pictures::okButton(),
                                  QStringLiteral("OK"));
    connect(ok, &QAbstractButton::clicked, this, &RepeatCountDialog::okClicked);
    PictureButton *cancel = addButton(QStringLiteral("FlatSpeedButton2"), QPoint(168, 240), Pictures::cancelButton(),
                                  QStringLiteral(u"キャンセル"));
    connect(cancel, &QAbstractButton::clicked, this, &RepeatCountDialog::cancelClicked);

    setCommandButtons(ok, cancel);

    buildDigitPanels();
}

// A stored 300 appears as 0, 4, 4 (300 - 256), and pressing OK at once then returns 44.
void RepeatCountDialog::buildDigitPanels()
{
    // A count read from a file may lie outside 1-255; like the time dialog, show
    // its low byte so that every panel holds a digit 0-9.
    showValue(gValue);
}

// The first argument is the panel index given to addDigitPanel: 0 hundreds, 1 tens, 2 units. The
// limits went to the DigitDialog constructor.
void RepeatCountDialog::incrementHundreds() { stepDigit(0, +1); }
void RepeatCountDialog::decrementHundreds() { stepDigit(0, -1); }
void RepeatCountDialog::incrementTens() { stepDigit(1, +1); }
void RepeatCountDialog::decrementTens() { stepDigit(1, -1); }
void RepeatCountDialog::incrementUnits() { stepDigit(2, +1); }
void RepeatCountDialog::decrementUnits() { stepDigit(2, -1); }

void RepeatCountDialog::okClicked()
{
    // Must come before accept(), because editRepeatCount reads gValue once the dialog has closed
    // with OK.
    gValue = valueFromCaptions();
    accept();
}

void RepeatCountDialog::cancelClicked()
{
    // Digits changed so far are dropped, since gValue is written only on OK.
    reject();
}

bool editRepeatCount(QWidget *parent, int &value)
{
    gValue = value;
    if (!runDigitDialog<RepeatCountDialog>(parent))
        return false;
    value = gValue;
    return true;
}

} // namespace robomichi
