#pragma once
// The frame shared by the time preset and repeat count dialogs: a frameless,
// modal 298 x 298 window on the digit dialog background with three digit
// panels that step one digit at a time and keep the value within the dialog's
// bounds, and OK and キャンセル. The dialog takes its value when it is made and
// gives the value shown through value(); the subclasses only lay out their
// controls, the plus, minus, OK and cancel wiring is all here.
//
// Keyboard: the leftmost digit has the focus when the dialog opens; a typed
// digit goes into the focused place and the focus moves on to the next one;
// Up and Down press the place's plus and minus buttons; Left and Right move
// between the places; Tab walks the places, OK and キャンセル; Enter presses the
// focused button (OK from a place), Escape Cancel.
//
// A screen reader hears the dialog's name ("① の時間", also the window title),
// and with every place the whole value ("2.5 秒") and, after a change that did
// not go in as asked, why ("最大は 255 回です"), which the dialog also shows.

#include "accessiblenames.h"
#include "digitlogic.h"

#include <QDialog>

#include <array>

class QLabel;

namespace robomichi {

class DigitPanel;
class PictureButton;

class DigitDialog : public QDialog
{
    Q_OBJECT
public:
    // The value the three places show.
    int value() const { return valueOf(mDigits); }

signals:
    // OK was chosen: emitted with the value before the dialog closes, so a
    // command can show the new value before the focus goes back.
    void accepting(int value);

protected:
    // kind names the places and buttons for a screen reader and sets the
    // bounds; value is shown as its low byte; name is the dialog's name.
    DigitDialog(QWidget *parent, DigitDialogKind kind, int value, const QString &name);

    // A transparent caption in bold "MS UI Gothic" of the given pixel size; an
    // empty size lets the caption size itself to its text.
    QLabel *addCaption(const QString &name, const QRect &place, const QString &text, int pixelSize);
    // Digit panel `position` (0 hundreds, 1 tens, 2 units), 33 x 129 at `topLeft`,
    // with its plus button on top and its minus button at the bottom.
    void addDigitPanel(int position, const QString &name, QPoint topLeft, const QString &plusName,
                       const QString &minusName);
    // OK and キャンセル at their places; the note that says why a digit was
    // refused stands just above them.
    void addCommandButtons(const QString &okName, QPoint okAt, const QString &cancelName, QPoint cancelAt);

    void keyPressEvent(QKeyEvent *event) override;

private:
    // Place `position` was asked to take `wanted`; the dialog shows `shown`.
    void showChange(int position, int wanted, const Digits &shown);
    void stepDigit(int position, int step);
    void describeValue();
    // The place of the digit panel that has the focus, or -1.
    int focusedPlace() const;

    DigitDialogKind mKind;
    Digits mDigits{};
    // Why the last change did not go in as asked; empty when it did.
    QString mRefusal;
    std::array<DigitPanel *, 3> mPanels{};
    std::array<PictureButton *, 3> mPlus{};
    std::array<PictureButton *, 3> mMinus{};
    PictureButton *mOk = nullptr;
    PictureButton *mCancel = nullptr;
    QLabel *mNote = nullptr;
};

} // namespace robomichi
