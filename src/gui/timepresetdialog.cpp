/*
 * Lets the user edit a time in tenths of a second, digit by digit, in a modal dialog.
 * editPresetTime puts the title and time into two file-level variables, and the constructor reads
 * them back through buildDigitPanels once its widgets exist. The digit buttons go through
 * stepDigit, and OK stores the result in the same variable, from which editPresetTime copies it to
 * the caller. Because those variables are shared, only one such edit can be under way at a time.
 */
#include "timepresetdialog.h"

#include "picturebutton.h"
#include "pictures.h"

#include <QFrame>
#include <QLabel>

namespace robomichi {

namespace {

// What passes between editPresetTime and the dialog: the title and the time
// going in, the time coming out on OK.
QString gTitle;
// In tenths of a second: 125 stands for 12.5 s, shown as the digits 1, 2 and 5.
int gValue = 0;

} // namespace

TimePresetDialog::TimePresetDialog(QWidget *parent)
    : DigitDialog(parent, DigitDialogKind::Time, kTimeLow, kTimeHigh)
{
    setObjectName(QStringLiteral("TimeFrm"));
    mTitle = addCaption(QStringLiteral("TntLabel2"), QRect(9, 9, 281, 21), QString(), 21);

    // Both pointers are reused for all three panels, so each pair must be connected before the
    // next addDigitPanel call overwrites it.
    PictureButton *plus = nullptr;
    PictureButton *minus = nullptr;
    addDigitPanel(0, QStringLiteral("FlatPanel4"), QPoint(72, 79), &plus, &minus,
                  QStringLiteral("FlatSpeedButton1"), QStringLiteral("FlatSpeedButton2"));
    connect(plus, &QAbstractButton::clicked, this, &TimePresetDialog::incrementTens);
    connect(minus, &QAbstractButton::clicked, this, &TimePresetDialog::decrementTens);
    addDigitPanel(1, QStringLiteral("FlatPanel5"), QPoint(112, 79), &plus, &minus,
                  QStringLiteral("FlatSpeedButton3"), QStringLiteral("FlatSpeedButton4"));
    connect(plus, &QAbstractButton::clicked, this, &TimePresetDialog::incrementSeconds);
    connect(minus, &QAbstractButton::clicked, this, &TimePresetDialog::decrementSeconds);
    addDigitPanel(2, QStringLiteral("FlatPanel6"), QPoint(160, 79), &plus, &minus,
                  QStringLiteral("FlatSpeedButton5"), QStringLiteral("FlatSpeedButton6"));
    connect(plus, &QAbstractButton::clicked, this, &TimePresetDialog::incrementTenths);
    connect(minus, &QAbstractButton::clicked, this, &TimePresetDialog::decrementTenths);

    // The decimal point between seconds and tenths.
    auto *point = new QFrame(this);
    point->setObjectName(QStringLiteral("Shape1"));
    point->setGeometry(149, 167, 8, 8);
    // The radius is half of the 8-pixel side, which turns the square frame into a round dot.
    point->setStyleSheet(QStringLiteral("QFrame { background: black; border-radius: 4px; }"));
    point->setAccessibleName(QStringLiteral(u"小数点"));

    addCaption(QStringLiteral("TntLabel1"), QRect(201, 169, 0, 0), QStringLiteral("秒"), 15);

    PictureButton *ok = addButton(QStringLiteral("FlatSpeedButton8"), QPoint(32, 232), Pictures::okButton(),
                                  QStringLiteral("OK"));
    connect(ok, &QAbstractButton::clicked, this, &TimePresetDialog::okClicked);
    PictureButton *cancel = addButton(QStringLiteral("FlatSpeedButton7"), QPoint(168, 232), Pictures::cancelButton(),
                                  QStringLiteral(u"キャンセル"));
    connect(cancel, &QAbstractButton::clicked, this, &TimePresetDialog::cancelClicked);

    setCommandButtons(ok, cancel);

    // Must come after addCaption has set mTitle, which this call dereferences.
    buildDigitPanels();
}

// Creates no widgets; it only fills the existing ones from the handed-over title and time.
void TimePresetDialog::buildDigitPanels()
{
    mTitle->setText(gTitle);
    // Presets always lie within 5-255; only the low byte of anything else is shown.
    showValue(gValue);
}

// The first argument is the index given to addDigitPanel: 0 for tens of seconds, 1 for seconds, 2
// for tenths.
void TimePresetDialog::incrementTens() { stepDigit(0, +1); }
void TimePresetDialog::decrementTens() { stepDigit(0, -1); }
void TimePresetDialog::incrementSeconds() { stepDigit(1, +1); }
void TimePresetDialog::decrementSeconds() { stepDigit(1, -1); }
void TimePresetDialog::incrementTenths() { stepDigit(2, +1); }
void TimePresetDialog::decrementTenths() { stepDigit(2, -1); }

void TimePresetDialog::okClicked()
{
    // Stored before accept(), since editPresetTime reads gValue as soon as the dialog has ended
    // with OK.
    gValue = valueFromCaptions();
    accept();
}

void TimePresetDialog::cancelClicked()
{
    reject();
}

bool editPresetTime(QWidget *parent, const QString &title, int &value)
{
    // Both variables must be set before the dialog is constructed, because its constructor already
    // shows them.
    gTitle = title;
    gValue = value;
    if (!runDigitDialog<TimePresetDialog>(parent))
        return false;
    value = gValue;
    return true;
}

} // namespace robomichi
