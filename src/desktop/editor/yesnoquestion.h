#pragma once
// A question answered yes or no: a message box made for one question and
// destroyed after it, centred on its window, with "はい (&Y)" and "いいえ (&N)"
// (Alt+Y, Alt+N, Enter for the default one, Escape and the close box for
// いいえ), each with its accessible name.

#include <QMessageBox>

namespace robomichi {

class YesNoQuestion : public QMessageBox
{
    Q_OBJECT
public:
    // name: the box's objectName; yesIsDefault: which button Enter presses.
    YesNoQuestion(const QString &name, const QString &title, const QString &text, const QString &details,
                  bool yesIsDefault, QWidget *parent);

    QAbstractButton *yesButton() const { return button(QMessageBox::Yes); }
    QAbstractButton *noButton() const { return button(QMessageBox::No); }

    // Shows the question modally over parent; true only for はい.
    static bool ask(const QString &name, const QString &title, const QString &text, const QString &details,
                    bool yesIsDefault, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace robomichi
