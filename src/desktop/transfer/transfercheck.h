#pragma once
// The question before a transfer when the menu checker has found something:
// each finding on a line of its own, in Japanese with its list and step
// ("メニュー 3 番: …"), and two answers, "このまま転送" (send anyway) and "戻る"
// (go back to the menu). Going back is the safe answer, so it is the default
// and has the focus when the question opens: Enter there, Escape and the close
// box all go back. Enter on a focused "このまま転送", its access key Alt+T or a
// click sends. Created for one question, modal, centred on the main window.

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace robomichi {

class TransferCheck : public QDialog
{
    Q_OBJECT
public:
    explicit TransferCheck(const QStringList &findings, QWidget *parent = nullptr);
    ~TransferCheck() override;

    QListWidget *findingsList() const { return mFindings; }
    QPushButton *sendButton() const { return mSend; }
    QPushButton *backButton() const { return mBack; }

    // Shows the findings modally over parent; true when the user chose to
    // send anyway.
    static bool sendAnyway(QWidget *parent, const QStringList &findings);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *mHeading = nullptr;
    QListWidget *mFindings = nullptr;
    QLabel *mQuestion = nullptr;
    QPushButton *mSend = nullptr;
    QPushButton *mBack = nullptr;
};

} // namespace robomichi
