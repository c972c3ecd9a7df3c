#pragma once
// The frame shared by the time preset and repeat count dialogs: a frameless,
// modal 298 x 298 window on the digit dialog background, centred on its parent
// window, with three digit panels that step one digit at a time and keep the
// value within the dialog's bounds. The subclasses lay out their own controls.
//
// Keyboard: the leftmost digit has the focus when the dialog opens; a typed
// digit goes into the focused place and the focus moves on to the next one;
// Up and Down press the place's plus and minus buttons; Left, Right and Tab move
// between the places; Enter presses OK and Escape Cancel.

#include "accessiblenames.h"
#include "digitlogic.h"
#include "windowplacement.h"

#include <QDialog>
#include <QPointer>
#include <QScopeGuard>

#include <array>

class QLabel;

namespace robomichi {

class DigitPanel;
class PictureButton;

class DigitDialog : public QDialog
{
    Q_OBJECT
public:
    // The three digits as the panels show them, hundreds first.
    Digits digits() const { return mDigits; }

protected:
    // kind names the digit places and buttons for a screen reader.
    DigitDialog(QWidget *parent, DigitDialogKind kind, int low, int high);

    // A transparent caption in bold "MS UI Gothic" of the given pixel size; an
    // empty size lets the caption size itself to its text.
    QLabel *addCaption(const QString &name, const QRect &place, const QString &text, int pixelSize);
    // Digit panel `position` (0 hundreds, 1 tens, 2 units), 33 x 129 at `topLeft`,
    // with its plus button on top and its minus button at the bottom.
    void addDigitPanel(int position, const QString &name, QPoint topLeft, PictureButton **plus,
                       PictureButton **minus, const QString &plusName, const QString &minusName);
    // A picture button; accessibleName is what its picture says.
    PictureButton *addButton(const QString &name, QPoint topLeft, const QPixmap &picture,
                             const QString &accessibleName);
    // The buttons Enter and Escape press.
    void setCommandButtons(PictureButton *ok, PictureButton *cancel);

    // Shows value AND 255 in the three panels.
    void showValue(int value);
    // Steps one digit by +1 or -1 and shows the value held within the bounds.
    void stepDigit(int position, int step);
    // The value the three panels show, read back from their captions.
    int valueFromCaptions() const;

    void keyPressEvent(QKeyEvent *event) override;

private:
    void showDigits(const Digits &digits);
    // The place of the digit panel that has the focus, or -1.
    int focusedPlace() const;

    DigitDialogKind mKind;
    int mLow;
    int mHigh;
    Digits mDigits{};
    std::array<DigitPanel *, 3> mPanels{};
    std::array<PictureButton *, 3> mPlus{};
    std::array<PictureButton *, 3> mMinus{};
    PictureButton *mOk = nullptr;
    PictureButton *mCancel = nullptr;
};

// Creates a Form for one use, centred on the parent, shows it modally and
// destroys it on every path; true when it closed with OK.
template<class Form> bool runDigitDialog(QWidget *parent)
{
    QPointer<Form> form = new Form(parent);
    const auto destroy = qScopeGuard([&form] { delete form.data(); });
    placeWindow(*form, parent, WindowPlace::Centred);
    return form->exec() == QDialog::Accepted;
}

} // namespace robomichi
