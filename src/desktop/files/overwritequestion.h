#pragma once
// The overwrite question of Save As: "<name>は既に存在します。上書きしますか？"
// over a warning band, with はい (focused and default, so Enter answers yes) and
// いいえ. Created for one question and destroyed after it; only はい answers yes.

#include <QDialog>

class QLabel;
class QPushButton;

namespace robomichi {

class OverwriteQuestion : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kClientWidth = 491;
    static constexpr int kClientHeight = 143;

    explicit OverwriteQuestion(QWidget *parent = nullptr);

    // Shows the file's name, without its folder, in the question.
    void setFileName(const QString &name);

    QLabel *message() const { return mQuestion; }
    QPushButton *yesButton() const { return mYesButton; }
    QPushButton *noButton() const { return mNoButton; }

protected:
    // Y answers はい and N いいえ, as the buttons' pictures say.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *mQuestion = nullptr;
    QPushButton *mYesButton = nullptr;
    QPushButton *mNoButton = nullptr;
};

// Asks whether the file at path may be replaced; true only for はい.
bool confirmOverwrite(QWidget *parent, const QString &path);

} // namespace robomichi
