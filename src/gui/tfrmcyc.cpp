/*
 * Lets the user edit a repeat count in three digit panels and hands it back only once confirmed.
 * EditRepeatCount puts the count in gValue, the dialog shows it from there while being built, and
 * OK writes the displayed digits back for EditRepeatCount to pick up. The step buttons go through
 * StepDigit and leave gValue alone. Since gValue is shared, one edit must finish before another
 * begins.
 */
#include "tfrmcyc.h"

#include "picturebutton.h"
#include "pictures.h"

#include <QLabel>

namespace robomichi {

namespace {

// The count passing between EditRepeatCount and the dialog, both ways.
int gValue = 0;

} // namespace

TFrmCyc::TFrmCyc(QWidget *parent)
    : DigitDialog(parent, DigitDialogKind::Count, kCountLow, kCountHigh)
{
    setObjectName(QStringLiteral("FrmCyc"));
    addCaption(QStringLiteral("TntLabel2"), QRect(9, 9, 272, 21), QStringLiteral("リピート回数"), 21);

    // Each addDigitPanel call overwrites both pointers, so a panel's buttons must be connected
    // before the next panel is added.
    PictureButton *plus = nullptr;
    PictureButton *minus = nullptr;
    addDigitPanel(0, QStringLiteral("FlatPanel7"), QPoint(72, 87), &plus, &minus,
                  QStringLiteral("FlatSpeedButton7"), QStringLiteral("FlatSpeedButton8"));
    connect(plus, &QAbstractButton::clicked, this, &TFrmCyc::FlatSpeedButton7Click);
    connect(minus, &QAbstractButton::clicked, this, &TFrmCyc::FlatSpeedButton8Click);
    addDigitPanel(1, QStringLiteral("FlatPanel8"), QPoint(116, 87), &plus, &minus,
                  QStringLiteral("FlatSpeedButton9"), QStringLiteral("FlatSpeedButton10"));
    connect(plus, &QAbstractButton::clicked, this, &TFrmCyc::FlatSpeedButton9Click);
    connect(minus, &QAbstractButton::clicked, this, &TFrmCyc::FlatSpeedButton10Click);
    addDigitPanel(2, QStringLiteral("FlatPanel9"), QPoint(160, 87), &plus, &minus,
                  QStringLiteral("FlatSpeedButton11"), QStringLiteral("FlatSpeedButton12"));
    connect(plus, &QAbstractButton::clicked, this, &TFrmCyc::FlatSpeedButton11Click);
    connect(minus, &QAbstractButton::clicked, this, &TFrmCyc::FlatSpeedButton12Click);

    addCaption(QStringLiteral("TntLabel1"), QRect(209, 177, 0, 0), QStringLiteral("回"), 19);

    PictureButton *ok = addButton(QStringLiteral("FlatSpeedButton1"), QPoint(32, 240), Pictures::okButton(),
                                  QStringLiteral("OK"));
    connect(ok, &QAbstractButton::clicked, this, &TFrmCyc::FlatButton3Click);
    PictureButton *cancel = addButton(QStringLiteral("FlatSpeedButton2"), QPoint(168, 240), Pictures::cancelButton(),
                                  QStringLiteral(u"キャンセル"));
    connect(cancel, &QAbstractButton::clicked, this, &TFrmCyc::FlatButton4Click);

    setCommandButtons(ok, cancel);

    // Comes last because the panels must exist before the count can be shown in them.
    FormCreate();
}

void TFrmCyc::FormCreate()
{
    // A count read from a file may lie outside 1-255; like the time dialog, show
    // its low byte so that every panel holds a digit 0-9.
    showValue(gValue);
}

void TFrmCyc::FlatSpeedButton7Click() { StepDigit(0, +1); }
void TFrmCyc::FlatSpeedButton8Click() { StepDigit(0, -1); }
void TFrmCyc::FlatSpeedButton9Click() { StepDigit(1, +1); }
void TFrmCyc::FlatSpeedButton10Click() { StepDigit(1, -1); }
void TFrmCyc::FlatSpeedButton11Click() { StepDigit(2, +1); }
void TFrmCyc::FlatSpeedButton12Click() { StepDigit(2, -1); }

void TFrmCyc::FlatButton3Click()
{
    // Must precede accept(), which ends the modal run after which EditRepeatCount reads gValue.
    gValue = valueFromCaptions();
    accept();
}

void TFrmCyc::FlatButton4Click()
{
    reject();
}

bool EditRepeatCount(QWidget *parent, int &value)
{
    gValue = value;
    if (!runDigitDialog<TFrmCyc>(parent))
        return false;
    // Reached only after OK: a count of 12 stepped up once in the units comes back as 13, while a
    // cancelled edit leaves the caller's 12 untouched.
    value = gValue;
    return true;
}

} // namespace robomichi
