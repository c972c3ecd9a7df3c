#pragma once
// The transfer command "メニュー転送": the black transfer panel over the client
// area, the instructions dialog, encoding and the screen-flash link. It runs
// inside the menu command's handler; while it runs every command of the menu
// bar is disabled, and a close request only sets the abort flag and closes the
// window once the transfer has unwound.

#include "encoder.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QProgressBar;
class QToolButton;
class QWidget;

namespace robomichi {

class LinkPort;
class MenuDocument;
class LightSquare;
class TransferPositionPanel;

class TransferCommand : public QObject
{
    Q_OBJECT
public:
    // Makes the port a transfer drives; the default blinks the two squares on
    // the screen with real 40 ms phases.
    using PortFactory = std::function<std::unique_ptr<LinkPort>(TransferCommand &)>;

    // The transfer panel covers the client area; the squares go where the
    // position panel sets the targets; the document's menu is what is sent;
    // the commands are disabled while the squares blink.
    TransferCommand(QWidget *client, const TransferPositionPanel &positions, const MenuDocument &document,
                    QList<QAction *> commands);
    ~TransferCommand() override;

    void sendMenu();
    bool isRunning() const { return mRunning; }

    void setPortFactory(PortFactory factory);
    std::unique_ptr<LinkPort> makeScreenPort();

    QFrame *panel() const { return mTransferPanel; }          // FlatPanel4
    QProgressBar *gauge() const { return mGauge; }    // FlatGauge1
    QToolButton *cancelButton() const { return mCancelButton; }
    LightSquare *clockSquare() const { return mClockSquare; }
    LightSquare *dataSquare() const { return mDataSquare; }
    QLabel *upperPicture() const { return mUpperTargetPicture; }
    QLabel *lowerPicture() const { return mLowerTargetPicture; }
    // The strings of the running or last transfer, checksum bytes included.
    const TransferStrings &strings() const { return mStrings; }

public slots:
    void cancelTransfer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPanel();

    QWidget *mWindow;
    QWidget *mClient;
    const TransferPositionPanel &mPositions;
    const MenuDocument &mDocument;
    QList<QAction *> mCommands;
    bool mRunning = false;
    bool mClosePending = false;
    TransferStrings mStrings;
    PortFactory mPortFactory;

    QFrame *mTransferPanel = nullptr;
    QLabel *mGaugeCaption = nullptr;
    QProgressBar *mGauge = nullptr;
    QToolButton *mCancelButton = nullptr;
    QFrame *mSquaresPanel = nullptr;
    QLabel *mUpperTargetPicture = nullptr;
    QLabel *mLowerTargetPicture = nullptr;
    LightSquare *mClockSquare = nullptr;
    LightSquare *mDataSquare = nullptr;
};

} // namespace robomichi
