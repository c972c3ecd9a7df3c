/*
 * Builds the shared parts of the digit dialogs and turns keys and steps into new digits. Typing,
 * stepping and showValue all end in showDigits, which stores the digits in mDigits and passes them
 * to the panels. Places without a panel stay null and are skipped throughout. Panels must be added
 * before showValue is called, since a new panel is not given the digits already stored.
 */
#include "digitdialog.h"
#include "uifont.h"

#include "digitpanel.h"
#include "picturebutton.h"
#include "pictures.h"

#include <QKeyEvent>
#include <QLabel>

namespace robomichi {

namespace {

constexpr int kSide = 298;
constexpr int kPanelWidth = 33;
constexpr int kPanelHeight = 129;
// 129 - 33 = 96 puts the minus button flush with the panel's bottom edge, leaving 63 pixels
// between the two buttons for the digit.
constexpr int kMinusTop = 96;

QFont dialogFont(int pixelSize)
{
    return uiFont(pixelSize, true);
}

} // namespace

// The bounds are only stored here; they are applied when a digit is typed or stepped, not in
// showValue.
DigitDialog::DigitDialog(QWidget *parent, DigitDialogKind kind, int low, int high)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , mKind(kind)
    , mLow(low)
    , mHigh(high)
{
    setModal(true);
    setFixedSize(kSide, kSide);

    // Created before the other children, so captions, panels and buttons added later stack above
    // it.
    auto *background = new QLabel(this);
    background->setObjectName(QStringLiteral("Image1"));
    background->setGeometry(0, 0, kSide, kSide);
    Pictures::show(background, Pictures::digitDialogBackground());
    background->setScaledContents(true);
}

QLabel *DigitDialog::addCaption(const QString &name, const QRect &place, const QString &text, int pixelSize)
{
    auto *caption = new QLabel(text, this);
    caption->setObjectName(name);
    caption->setFont(dialogFont(pixelSize));
    caption->setAttribute(Qt::WA_TranslucentBackground);
    // A rectangle with no width or height gives just the position. The font is already set, so
    // adjustSize measures the text in its final size.
    if (place.isEmpty()) {
        caption->move(place.topLeft());
        caption->adjustSize();
    } else {
        caption->setGeometry(place);
    }
    return caption;
}

// position indexes the member arrays unchecked and must be 0 to 2. The buttons are children of the
// panel, so their coordinates are relative to it, and this class connects nothing to their clicks.
void DigitDialog::addDigitPanel(int position, const QString &name, QPoint topLeft, PictureButton **plus,
                                PictureButton **minus, const QString &plusName, const QString &minusName)
{
    auto *panel = new DigitPanel(this);
    panel->setObjectName(name);
    panel->setGeometry(topLeft.x(), topLeft.y(), kPanelWidth, kPanelHeight);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(dialogFont(16));
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(colours);
    panel->setAccessibleName(digitPlaceName(mKind, position));
    mPanels[position] = panel;
    if (position == 0)
        panel->setFocus(Qt::OtherFocusReason);

    *plus = new PictureButton(Pictures::plusButton(), panel);
    (*plus)->setObjectName(plusName);
    (*plus)->setGeometry(0, 0, kPanelWidth, kPanelWidth);
    (*plus)->setAccessibleName(digitStepName(mKind, position, +1));
    *minus = new PictureButton(Pictures::minusButton(), panel);
    (*minus)->setObjectName(minusName);
    (*minus)->setGeometry(0, kMinusTop, kPanelWidth, kPanelWidth);
    (*minus)->setAccessibleName(digitStepName(mKind, position, -1));
    // Kept besides the caller's pointers so that Up and Down can find the buttons of the focused
    // place.
    mPlus[position] = *plus;
    mMinus[position] = *minus;
}

PictureButton *DigitDialog::addButton(const QString &name, QPoint topLeft, const QPixmap &picture,
                                      const QString &accessibleName)
{
    auto *button = new PictureButton(picture, this);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->move(topLeft);
    return button;
}

// Until this is called, Return and Enter do nothing and Escape rejects the dialog directly.
void DigitDialog::setCommandButtons(PictureButton *ok, PictureButton *cancel)
{
    mOk = ok;
    mCancel = cancel;
}

int DigitDialog::focusedPlace() const
{
    // The dialog's focus widget, also while the window waits to be activated.
    for (int i = 0; i < 3; ++i) {
        // The null test matters: with no focus widget, a missing panel would otherwise compare
        // equal to it and count as focused.
        if (mPanels[i] && mPanels[i] == focusWidget())
            return i;
    }
    return -1;
}

// The keys act through the dialog's own buttons where it has one, so a key
// does exactly what a click does.
void DigitDialog::keyPressEvent(QKeyEvent *event)
{
    const int place = focusedPlace();
    // Out-of-range places are ignored, so after a digit typed in the units, place 3, the focus
    // stays put. With no place focused (-1), Right goes to place 0 and Left does nothing.
    const auto focusPlace = [this](int i) {
        if (i >= 0 && i < 3 && mPanels[i])
            mPanels[i]->setFocus(Qt::OtherFocusReason);
    };
    const int key = event->key();
    // Without a focused place a digit key is not consumed here and reaches QDialog through the
    // default case.
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && place >= 0) {
        showDigits(robomichi::typeDigit(mDigits, place, key - Qt::Key_0, mLow, mHigh));
        focusPlace(place + 1);
        return;
    }
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        PictureButton *button = place < 0 ? nullptr : (key == Qt::Key_Up ? mPlus : mMinus)[place];
        if (button)
            button->click();
        return;
    }
    case Qt::Key_Left:
        focusPlace(place - 1);
        return;
    case Qt::Key_Right:
        focusPlace(place + 1);
        return;
    // Consumed even without an OK button, which keeps QDialog from pressing a default button of
    // its own choice.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mOk)
            mOk->click();
        return;
    case Qt::Key_Escape:
        if (mCancel)
            mCancel->click();
        else
            reject();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void DigitDialog::showValue(int value)
{
    showDigits(digitsOf(value));
}

void DigitDialog::stepDigit(int position, int step)
{
    // The qualification is needed: inside the class the plain name finds this member instead of
    // the free function.
    showDigits(robomichi::stepDigit(mDigits, position, step, mLow, mHigh));
}

// A missing panel or a caption that is no number counts as 0. If the digits are 1, 2, 3 but the
// hundreds have no panel, the value is taken from 0, 2, 3, while digits() still returns the 1.
int DigitDialog::valueFromCaptions() const
{
    Digits shown{};
    for (int i = 0; i < 3; ++i)
        shown[i] = mPanels[i] ? mPanels[i]->text().toInt() : 0;
    return valueOf(shown);
}

void DigitDialog::showDigits(const Digits &digits)
{
    // The full set is stored even where a panel is missing, so the next step or typed digit starts
    // from all three places.
    mDigits = digits;
    for (int i = 0; i < 3; ++i) {
        if (mPanels[i])
            mPanels[i]->setDigit(digits[i]);
    }
}

} // namespace robomichi
