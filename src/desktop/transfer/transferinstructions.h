#pragma once
// The instructions dialog "メニュー転送" shown before a transfer: how to get the
// robot ready, and OK to start. The heading and the steps are text on the
// dialog's picture (which is only paper and the robot), so a screen reader
// reads them as they stand. Created for one showing and destroyed; only its
// OK button counts as confirming, any other way of closing it is a cancel.

#include <QDialog>

class QLabel;
class QPushButton;

namespace robomichi {

class TransferInstructions : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kClientWidth = 464;
    static constexpr int kClientHeight = 312;

    // The heading, and the steps in order; a step breaks its line on the
    // dialog where it has a '\n'.
    static QString heading();
    static const QStringList &steps();

    explicit TransferInstructions(QWidget *parent = nullptr);
    ~TransferInstructions() override;

    // The line that tells how long a transfer of ms milliseconds takes, in
    // whole seconds rounded up: "転送には約 13 秒かかります。".
    static QString durationLine(qint64 ms);

    // Shows how long the transfer will take below the steps; 0 or less shows
    // no such line (nothing will be sent).
    void setDuration(qint64 ms);

    // Shows the dialog modally, centred over parent; true when the user
    // pressed OK. durationMs as for setDuration.
    static bool showInstructions(QWidget *parent, qint64 durationMs = 0);

    // Whether the last showing ended with OK.
    static bool confirmed() { return sConfirmed; }

    // What is said as the dialog opens: the heading, each step, and how long
    // the transfer takes.
    QString spokenText() const;

public slots:
    void okClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    static bool sConfirmed;
    QLabel *mDuration = nullptr;
    QPushButton *mOkButton = nullptr;
};

} // namespace robomichi
