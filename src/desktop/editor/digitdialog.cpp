/*
 * Builds the digit dialog's controls and carries out the changes to its digits. A click on a plus
 * or minus button goes through stepDigit, a typed digit through keyPressEvent; both hand the digit
 * logic's result to showChange, which stores it in mDigits, refreshes the panels and the note, and
 * has the text announced. mDigits is the one record of the value: the panels are filled from it
 * and value() reads it. The constructor adds just the background, so a subclass adds its places
 * with addDigitPanel and then the buttons with addCommandButtons.
 */
#include "digitdialog.h"
#include "announcer.h"
#include "commandwords.h"
#include "qtstd.h"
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
// 129 - 33: the minus button ends at the panel's bottom edge, and 96 - 33 = 63 pixels stay free
// for the digit.
constexpr int kMinusTop = 96;
// The refusal note: one line between the digits and the buttons.
constexpr int kNoteHeight = 18;
constexpr int kNoteMargin = 9;

QFont dialogFont(int pixelSize)
{
    return uiFont(pixelSize, true);
}

int lowOf(DigitDialogKind kind)
{
    return kind == DigitDialogKind::Time ? kTimeLow : kCountLow;
}

int highOf(DigitDialogKind kind)
{
    return kind == DigitDialogKind::Time ? kTimeHigh : kCountHigh;
}

} // namespace

DigitDialog::DigitDialog(QWidget *parent, DigitDialogKind kind, int value, const QString &name)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , mKind(kind)
    , mDigits(digitsOf(value))
{
    setModal(true);
    setFixedSize(kSide, kSide);
    setWindowTitle(name);
    setAccessibleName(name);

    // Made before the other children, so that captions, panels and buttons added later stack above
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
    // QRect(20, 30, 0, 0) is empty but still has a top left: the caption goes to 20, 30 and takes
    // the size of its text in the font set above.
    if (place.isEmpty()) {
        caption->move(place.topLeft());
        caption->adjustSize();
    } else {
        caption->setGeometry(place);
    }
    return caption;
}

// position indexes the digit, panel and button arrays unchecked, so it must be 0, 1 or 2.
void DigitDialog::addDigitPanel(int position, const QString &name, QPoint topLeft, const QString &plusName,
                                const QString &minusName)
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
    panel->setAccessibleName(toQString(digitPlaceName(mKind, position)));
    panel->setDigit(mDigits[position]);
    mPanels[position] = panel;
    // Has to follow the entry in mPanels: describeValue reaches just the panels registered there,
    // and this one would stay without a description.
    describeValue();
    if (position == 0)
        panel->setFocus(Qt::OtherFocusReason);

    // The buttons are children of the panel, so their geometry counts from the panel's corner, not
    // the dialog's.
    auto *plus = new PictureButton(Pictures::plusButton(), panel);
    plus->setObjectName(plusName);
    plus->setGeometry(0, 0, kPanelWidth, kPanelWidth);
    plus->setAccessibleName(toQString(digitStepName(mKind, position, +1)));
    connect(plus, &QAbstractButton::clicked, this, [this, position] { stepDigit(position, +1); });
    auto *minus = new PictureButton(Pictures::minusButton(), panel);
    minus->setObjectName(minusName);
    minus->setGeometry(0, kMinusTop, kPanelWidth, kPanelWidth);
    minus->setAccessibleName(toQString(digitStepName(mKind, position, -1)));
    connect(minus, &QAbstractButton::clicked, this, [this, position] { stepDigit(position, -1); });
    mPlus[position] = plus;
    mMinus[position] = minus;
}

void DigitDialog::addCommandButtons(const QString &okName, QPoint okAt, const QString &cancelName, QPoint cancelAt)
{
    mNote = new QLabel(this);
    mNote->setObjectName(QStringLiteral("DigitNote"));
    // With okAt.y() at 240 the note starts at 240 - 18 - 3 = 219 and ends 3 pixels above the
    // buttons; its width is 298 - 18 = 280.
    mNote->setGeometry(kNoteMargin, okAt.y() - kNoteHeight - 3, kSide - 2 * kNoteMargin, kNoteHeight);
    mNote->setAlignment(Qt::AlignCenter);
    mNote->setFont(dialogFont(12));
    mNote->setAttribute(Qt::WA_TranslucentBackground);
    QPalette notePalette = mNote->palette();
    notePalette.setColor(QPalette::WindowText, QColor(170, 24, 24));
    mNote->setPalette(notePalette);
    mNote->hide();

    // Tab reaches the two buttons after the places, in this order.
    mOk = new PictureButton(Pictures::okButton(), this);
    mOk->setObjectName(okName);
    mOk->setAccessibleName(QStringLiteral("OK"));
    mOk->move(okAt);
    mOk->takeFocusByTab();
    connect(mOk, &QAbstractButton::clicked, this, [this] {
        emit accepting(value());
        accept();
    });
    mCancel = new PictureButton(Pictures::cancelButton(), this);
    mCancel->setObjectName(cancelName);
    mCancel->setAccessibleName(toQString(commandWord("Cancel")));
    mCancel->move(cancelAt);
    mCancel->takeFocusByTab();
    connect(mCancel, &QAbstractButton::clicked, this, &QDialog::reject);
}

int DigitDialog::focusedPlace() const
{
    // The dialog's focus widget, also while the window waits to be activated.
    for (int i = 0; i < 3; ++i) {
        // A place not built is null, and so is focusWidget() when nothing has the focus; without
        // the first test the two would match.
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
    const auto focusPlace = [this](int i) {
        if (i >= 0 && i < 3 && mPanels[i])
            mPanels[i]->setFocus(Qt::OtherFocusReason);
    };
    const int key = event->key();
    // With no place focused a digit key falls through to the switch, whose default leaves it to
    // QDialog.
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && place >= 0) {
        const int digit = key - Qt::Key_0;
        showChange(place, digit, typeDigit(mDigits, place, digit, lowOf(mKind), highOf(mKind)));
        // The focus moves on after a refused digit too. From the units this asks for place 3,
        // which focusPlace ignores, so the focus stays.
        focusPlace(place + 1);
        return;
    }
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // With no place focused there is no button to press, and the key is still used up here.
        PictureButton *button = place < 0 ? nullptr : (key == Qt::Key_Up ? mPlus : mMinus)[place];
        if (button)
            button->click();
        return;
    }
    case Qt::Key_Left:
        focusPlace(place - 1);
        return;
    case Qt::Key_Right:
        // With place at -1 this asks for place 0, the leftmost digit, while Left asks for -2 and
        // nothing moves.
        focusPlace(place + 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusWidget() == mCancel)
            mCancel->click();
        else if (mOk)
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

void DigitDialog::stepDigit(int position, int step)
{
    // The wanted digit is passed on without a range check: plus on a 9 gives 10 and minus on a 0
    // gives -1, so digitRefusal sees what was really asked. The namespace is spelled out because
    // the member function hides the free one of the same name.
    showChange(position, mDigits[position] + step,
               robomichi::stepDigit(mDigits, position, step, lowOf(mKind), highOf(mKind)));
}

void DigitDialog::showChange(int position, int wanted, const Digits &shown)
{
    // Worked out while mDigits still holds the digits from before the change; after the assignment
    // below, old and shown would be the same.
    mRefusal = toQString(digitRefusal(mKind, mDigits, position, wanted, shown));
    mDigits = shown;
    for (int i = 0; i < 3; ++i) {
        if (mPanels[i])
            mPanels[i]->setDigit(shown[i]);
    }
    // The note exists once addCommandButtons has run. An empty refusal hides it, so a change that
    // goes in clears the last reason.
    if (mNote) {
        mNote->setText(mRefusal);
        mNote->setVisible(!mRefusal.isEmpty());
    }
    describeValue();
    // Said as well: a digit typed on the last place moves no focus, and a
    // screen reader does not read a description that changes in place.
    for (DigitPanel *panel : mPanels) {
        // describeValue gave each panel the same text, so the first one found will do; without the
        // break the text would be said once per panel.
        if (panel) {
            Announcer::say(this, panel->accessibleDescription());
            break;
        }
    }
}

// Each place's description is the whole value, and the reason of a refusal
// after it: a screen reader reads it with the focused place and again when it
// changes.
void DigitDialog::describeValue()
{
    QString text = toQString(digitValueText(mKind, value()));
    if (!mRefusal.isEmpty())
        text += QStringLiteral(u"。") + mRefusal;
    for (DigitPanel *panel : mPanels) {
        // Asks for a repeat on the focused panel alone: the same refusal twice leaves the text
        // unchanged, and repeating it on each place would send several events for one key.
        if (panel)
            panel->describe(text, !mRefusal.isEmpty() && panel == focusWidget());
    }
}

} // namespace robomichi
