#pragma once
// The transfer command "メニュー転送": the menu check, the instructions dialog,
// encoding and the screen-flash link, shown on the black transfer panel. It runs
// inside the menu command's handler; while it runs every command of the menu
// bar is disabled, and a close request only sets the abort flag and closes the
// window once the transfer has unwound.
//
// The lights are blinked by a LinkThread, which keeps the phases on time on a
// busy machine; the GUI thread meanwhile runs an event loop of its own, shows
// the progress the link reports and takes the cancel button and the close
// request. A port given through setPortFactory (the tests' ports) is driven
// on the GUI thread instead, as the sequencer was first written.

#include "encoder.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>

class QAction;
class QWidget;

namespace robomichi {

class LinkPort;
struct LinkRecording;
class EditorDocument;
class TransferPanel;
class TransferPositionPanel;

class TransferCommand : public QObject
{
    Q_OBJECT
public:
    // Makes a port for a transfer to drive on the GUI thread. Without one (the
    // program's case) the link thread blinks the squares with real 40 ms phases.
    using PortFactory = std::function<std::unique_ptr<LinkPort>(TransferCommand &)>;

    // The transfer panel covers the client area; the squares go where the
    // position panel sets the targets; the document's menu is what is sent;
    // the commands are disabled while the squares blink.
    TransferCommand(QWidget *client, const TransferPositionPanel &positions, const EditorDocument &document,
                    QList<QAction *> commands);
    ~TransferCommand() override;

    void sendMenu();
    bool isRunning() const { return mRunning; }

    void setPortFactory(PortFactory factory);
    // Timestamps of the link thread's next transfers go here (the benchmark).
    void setLinkRecording(LinkRecording *recording) { mLinkRecording = recording; }

    TransferPanel *panel() const { return mPanel; }
    // The strings of the running or last transfer, checksum bytes included.
    const TransferStrings &strings() const { return mStrings; }

public slots:
    void cancelTransfer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The steps of a transfer, in the order sendMenu takes them.
    QList<bool> disableCommands();
    // Shows what the menu checker finds, if anything; true to go on sending.
    bool confirmFindings(const TransferStrings &strings);
    // The instructions with how long it will take; true on OK.
    bool confirmInstructions(qint64 durationMs);
    // Blinks mStrings out, keeping the screen awake; returns when it is done.
    void sendStrings(qint64 durationMs);
    // Sends the strings on the link thread and returns when it is done.
    void runLinkThread(qint64 durationMs);
    // Gives the menu bar back and ends the command (closing the window if a
    // close came meanwhile).
    void finish(const QList<bool> &wasEnabled);

    QWidget *mWindow;
    const EditorDocument &mDocument;
    QList<QAction *> mCommands;
    bool mRunning = false;
    bool mClosePending = false;
    TransferStrings mStrings;
    PortFactory mPortFactory;
    LinkRecording *mLinkRecording = nullptr;
    TransferPanel *mPanel = nullptr;
};

} // namespace robomichi
