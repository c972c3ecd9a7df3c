#pragma once
// The instructions dialog "メニュー転送" shown before a transfer: how to get the
// robot ready, and OK to start. Created for one showing and destroyed; only its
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

    // The text the instructions picture carries, line by line.
    static const QStringList &instructionLines();

    explicit TransferInstructions(QWidget *parent = nullptr);
    ~TransferInstructions() override;

    // Shows the dialog modally, centred over parent; true when the user
    // pressed OK.
    static bool showInstructions(QWidget *parent);

    // The dialog while it is shown, otherwise null.
    static TransferInstructions *FrmWarn;
    // Whether the last showing ended with OK.
    static bool confirmed() { return sConfirmed; }

public slots:
    void okClicked();

private:
    static bool sConfirmed;
    QLabel *mPicture = nullptr;
    QPushButton *mOkButton = nullptr;
};

} // namespace robomichi
