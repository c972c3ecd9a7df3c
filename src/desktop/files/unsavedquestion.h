#pragma once
// The question before a command would drop unsaved changes of the menu
// (closing the window, "開く", "メニュー初期化"): save them, leave them, or
// cancel the command. A message box made for one question and destroyed after
// it, centred on the main window, with 保存 as the default button (Enter),
// キャンセル for Escape and the close box, and Alt+S and Alt+N for the other two.

#include <QMessageBox>

namespace robomichi {

class UnsavedQuestion : public QMessageBox
{
    Q_OBJECT
public:
    enum class Answer { Save, Discard, Cancel };

    // fileName: the file the menu was last opened from or saved to, or empty.
    UnsavedQuestion(const QString &fileName, QWidget *parent);

    QAbstractButton *saveButton() const { return button(QMessageBox::Save); }
    QAbstractButton *discardButton() const { return button(QMessageBox::Discard); }
    QAbstractButton *cancelButton() const { return button(QMessageBox::Cancel); }

    // Shows the question modally over parent and returns the answer.
    static Answer ask(const QString &fileName, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace robomichi
