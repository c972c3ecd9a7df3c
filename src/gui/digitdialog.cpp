#include "digitdialog.h"
#include "uifont.h"

#include "picturebutton.h"
#include "pictures.h"

#include <QLabel>

namespace robomichi {

namespace {

constexpr int kSide = 298;
constexpr int kPanelWidth = 33;
constexpr int kPanelHeight = 129;
constexpr int kMinusTop = 96;

QFont dialogFont(int pixelSize)
{
    return uiFont(pixelSize, true);
}

} // namespace

DigitDialog::DigitDialog(QWidget *parent, int low, int high)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , mLow(low)
    , mHigh(high)
{
    setModal(true);
    setFixedSize(kSide, kSide);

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
    if (place.isEmpty()) {
        caption->move(place.topLeft());
        caption->adjustSize();
    } else {
        caption->setGeometry(place);
    }
    return caption;
}

void DigitDialog::addDigitPanel(int position, const QString &name, QPoint topLeft, PictureButton **plus,
                                PictureButton **minus, const QString &plusName, const QString &minusName)
{
    auto *panel = new QLabel(this);
    panel->setObjectName(name);
    panel->setGeometry(topLeft.x(), topLeft.y(), kPanelWidth, kPanelHeight);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(dialogFont(16));
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(colours);
    mPanels[position] = panel;

    *plus = new PictureButton(Pictures::plusButton(), panel);
    (*plus)->setObjectName(plusName);
    (*plus)->setGeometry(0, 0, kPanelWidth, kPanelWidth);
    *minus = new PictureButton(Pictures::minusButton(), panel);
    (*minus)->setObjectName(minusName);
    (*minus)->setGeometry(0, kMinusTop, kPanelWidth, kPanelWidth);
}

PictureButton *DigitDialog::addButton(const QString &name, QPoint topLeft, const QPixmap &picture)
{
    auto *button = new PictureButton(picture, this);
    button->setObjectName(name);
    button->move(topLeft);
    return button;
}

void DigitDialog::showValue(int value)
{
    showDigits(digitsOf(value));
}

void DigitDialog::stepDigit(int position, int step)
{
    showDigits(robomichi::stepDigit(mDigits, position, step, mLow, mHigh));
}

int DigitDialog::valueFromCaptions() const
{
    Digits shown{};
    for (int i = 0; i < 3; ++i)
        shown[i] = mPanels[i] ? mPanels[i]->text().toInt() : 0;
    return valueOf(shown);
}

void DigitDialog::showDigits(const Digits &digits)
{
    mDigits = digits;
    for (int i = 0; i < 3; ++i) {
        if (mPanels[i])
            mPanels[i]->setText(QString::number(digits[i]));
    }
}

} // namespace robomichi
