#pragma once
// The overwrite question of Save As: "<name>は既に存在します。上書きしますか？"
// over a warning band, with はい (focused and default, so Enter answers yes) and
// いいえ. Created for one question and destroyed after it; only はい answers yes.

#include <QDialog>

class QLabel;
class QPushButton;

namespace robomichi {

class TFrmMsg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kClientWidth = 491;
    static constexpr int kClientHeight = 143;

    explicit TFrmMsg(QWidget *parent = nullptr);

    // Shows the file's name, without its folder, in the question.
    void setFileName(const QString &name);

    QLabel *message() const { return mTntLabel2; }
    QPushButton *yesButton() const { return mFlatButton1; }
    QPushButton *noButton() const { return mFlatButton2; }

    // The dialog while a question is under way, otherwise null.
    static TFrmMsg *current();

private:
    QLabel *mTntLabel2 = nullptr;
    QPushButton *mFlatButton1 = nullptr;
    QPushButton *mFlatButton2 = nullptr;
};

// Asks whether the file at path may be replaced; true only for はい.
bool ConfirmOverwrite(QWidget *parent, const QString &path);

} // namespace robomichi
