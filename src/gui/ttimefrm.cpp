/*
 * Runs a modal dialog for editing a time in tenths of a second, passing its input and result
 * through two file-level variables. EditPresetTime fills them and runs the dialog, whose
 * constructor builds the controls and then loads both values through FormCreate. The plus and
 * minus buttons all lead to StepDigit with a digit position and a direction. Only the OK handler
 * writes a result back, so a cancelled dialog leaves the caller's value alone.
 */
#include "ttimefrm.h"

#include "picturebutton.h"
#include "pictures.h"

#include <QFrame>
#include <QLabel>

namespace robomichi {

namespace {

// What passes between EditPresetTime and the dialog: the title and the time
// going in, the time coming out on OK.
QString gTitle;
// Counted in tenths of a second: 125 stands for 12.5 s, shown as the digits 1, 2 and 5. There is
// one slot for the whole program, so only one such dialog can be in use at a time.
int gValue = 0;

} // namespace

TTimeFrm::TTimeFrm(QWidget *parent)
    : DigitDialog(parent, DigitDialogKind::Time, kTimeLow, kTimeHigh)
{
    setObjectName(QStringLiteral("TimeFrm"));
    mTitle = addCaption(QStringLiteral("TntLabel2"), QRect(9, 9, 281, 21), QString(), 21);

    PictureButton *plus = nullptr;
    PictureButton *minus = nullptr;
    // The same two pointers are reused for all three panels, so each pair must be connected before
    // the next addDigitPanel call replaces them.
    addDigitPanel(0, QStringLiteral("FlatPanel4"), QPoint(72, 79), &plus, &minus,
                  QStringLiteral("FlatSpeedButton1"), QStringLiteral("FlatSpeedButton2"));
    connect(plus, &QAbstractButton::clicked, this, &TTimeFrm::FlatSpeedButton1Click);
    connect(minus, &QAbstractButton::clicked, this, &TTimeFrm::FlatSpeedButton2Click);
    addDigitPanel(1, QStringLiteral("FlatPanel5"), QPoint(112, 79), &plus, &minus,
                  QStringLiteral("FlatSpeedButton3"), QStringLiteral("FlatSpeedButton4"));
    connect(plus, &QAbstractButton::clicked, this, &TTimeFrm::FlatSpeedButton3Click);
    connect(minus, &QAbstractButton::clicked, this, &TTimeFrm::FlatSpeedButton4Click);
    addDigitPanel(2, QStringLiteral("FlatPanel6"), QPoint(160, 79), &plus, &minus,
                  QStringLiteral("FlatSpeedButton5"), QStringLiteral("FlatSpeedButton6"));
    connect(plus, &QAbstractButton::clicked, this, &TTimeFrm::FlatSpeedButton5Click);
    connect(minus, &QAbstractButton::clicked, this, &TTimeFrm::FlatSpeedButton6Click);

    // The decimal point between seconds and tenths.
    auto *point = new QFrame(this);
    point->setObjectName(QStringLiteral("Shape1"));
    point->setGeometry(149, 167, 8, 8);
    // A radius of 4 on an 8 by 8 frame rounds the square into a full dot.
    point->setStyleSheet(QStringLiteral("QFrame { background: black; border-radius: 4px; }"));
    point->setAccessibleName(QStringLiteral(u"小数点"));

    addCaption(QStringLiteral("TntLabel1"), QRect(201, 169, 0, 0), QStringLiteral("秒"), 15);

    PictureButton *ok = addButton(QStringLiteral("FlatSpeedButton8"), QPoint(32, 232), Pictures::okButton(),
                                  QStringLiteral("OK"));
    connect(ok, &QAbstractButton::clicked, this, &TTimeFrm::FlatButton1Click);
    PictureButton *cancel = addButton(QStringLiteral("FlatSpeedButton7"), QPoint(168, 232), Pictures::cancelButton(),
                                  QStringLiteral(u"キャンセル"));
    connect(cancel, &QAbstractButton::clicked, this, &TTimeFrm::FlatButton2Click);

    setCommandButtons(ok, cancel);

    // Comes last because it writes to the title caption and the digits, which must exist by then.
    FormCreate();
}

void TTimeFrm::FormCreate()
{
    mTitle->setText(gTitle);
    // Presets always lie within 5-255; only the low byte of anything else is shown.
    showValue(gValue);
}

void TTimeFrm::FlatSpeedButton1Click() { StepDigit(0, +1); }
void TTimeFrm::FlatSpeedButton2Click() { StepDigit(0, -1); }
void TTimeFrm::FlatSpeedButton3Click() { StepDigit(1, +1); }
void TTimeFrm::FlatSpeedButton4Click() { StepDigit(1, -1); }
void TTimeFrm::FlatSpeedButton5Click() { StepDigit(2, +1); }
void TTimeFrm::FlatSpeedButton6Click() { StepDigit(2, -1); }

void TTimeFrm::FlatButton1Click()
{
    // Stored before accept(), since EditPresetTime reads gValue as soon as the dialog has
    // returned.
    gValue = valueFromCaptions();
    accept();
}

void TTimeFrm::FlatButton2Click()
{
    reject();
}

bool EditPresetTime(QWidget *parent, const QString &title, int &value)
{
    // Both must be set before the dialog is constructed, because the constructor already reads
    // them.
    gTitle = title;
    gValue = value;
    if (!runDigitDialog<TTimeFrm>(parent))
        return false;
    value = gValue;
    return true;
}

} // namespace robomichi
