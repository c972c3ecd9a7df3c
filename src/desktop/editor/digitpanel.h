#pragma once
// One digit panel of the time preset and repeat count dialogs: a black panel
// with its digit in white between a plus and a minus button. It takes the
// keyboard focus by Tab (a click leaves the focus where it is), shows the focus
// with a frame around the digit, and is a spin box to a screen reader, named
// by its place ("十の位") with the digit as its value and the dialog's whole
// value as its description.

#include <QLabel>

namespace robomichi {

class DigitPanel : public QLabel
{
    Q_OBJECT
public:
    explicit DigitPanel(QWidget *parent = nullptr);

    // The digit the caption shows.
    int digit() const { return text().toInt(); }
    // Shows the digit as the caption and tells a screen reader of the change.
    void setDigit(int digit);
    // Sets the description a screen reader reads with the place; with again,
    // it is told even when the text has not changed (a refusal repeated).
    void describe(const QString &text, bool again = false);

    // The area between the plus and the minus button, where the digit stands.
    QRect digitArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace robomichi
