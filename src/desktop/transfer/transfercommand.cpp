#include "transfercommand.h"

#include "abortflag.h"
#include "countdownport.h"
#include "flashlink.h"
#include "lightsquare.h"
#include "lightoutput.h"
#include "linkthread.h"
#include "menucheck.h"
#include "editordocument.h"
#include "positionpanel.h"
#include "qtstd.h"
#include "screensaverinhibitor.h"
#include "transfercheck.h"
#include "transferinstructions.h"
#include "transferpanel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProgressBar>
#include <QTimer>

namespace robomichi {

TransferCommand::TransferCommand(QWidget *client, const TransferPositionPanel &positions,
                                 const EditorDocument &document, QList<QAction *> commands)
    : QObject(client->window()), mWindow(client->window()), mDocument(document), mCommands(std::move(commands)),
      mPanel(new TransferPanel(client, positions))
{
    connect(mPanel, &TransferPanel::cancelRequested, this, &TransferCommand::cancelTransfer);
    // Close requests reach this filter before the window's own handler, so a
    // close during a transfer can be held back until the transfer has unwound.
    mWindow->installEventFilter(this);
}

TransferCommand::~TransferCommand() = default;

void TransferCommand::setPortFactory(PortFactory factory)
{
    mPortFactory = std::move(factory);
}

void TransferCommand::cancelTransfer()
{
    setAbortFlag(true);
}

// Also runs while the window is being destroyed, so it touches only plain
// widget pointers, nothing of the window's own class.
bool TransferCommand::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mWindow && event->type() == QEvent::Close && mRunning) {
        // Stop the link at its next check and close once the command is done;
        // the window must outlive the handler that is still on the stack.
        setAbortFlag(true);
        mClosePending = true;
        QWidget *question = QApplication::activeModalWidget();
        if (qobject_cast<TransferCheck *>(question) || qobject_cast<TransferInstructions *>(question))
            static_cast<QDialog *>(question)->reject();
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TransferCommand::sendMenu()
{
    if (mRunning)
        return;
    mRunning = true;
    mClosePending = false;
    const QList<bool> wasEnabled = disableCommands();
    mStrings = {};
    setAbortFlag(false);

    // Mistakes are caught before anything turns black: what the menu checker
    // finds (an empty menu among it) is shown first, and going back leaves the
    // window as it was, with the menu in sight. The menu cannot change while
    // the questions are up (they are modal), so the strings encoded once here
    // are the ones the check sees and the robot gets.
    const TransferStrings encoded = encodeMenu(mDocument.menu());
    if (confirmFindings(encoded)) {
        mPanel->cover();
        // How long the transfer will take, announced in the instructions.
        TransferStrings withChecksums = encoded;
        addChecksums(withChecksums);
        const qint64 durationMs = FlashLink::shortestTransferMs(withChecksums);
        if (confirmInstructions(durationMs)) {
            mStrings = encoded;
            // An empty menu sends nothing: the gauge stays empty at its maximum.
            const int gaugeMaximum = int(progressMaximum(mStrings));
            if (mStrings.isEmpty()) {
                mPanel->gauge()->setRange(0, gaugeMaximum);
                mPanel->gauge()->setValue(0);
            } else {
                mStrings = withChecksums;
                mPanel->startSending(gaugeMaximum, FlashLink::wholeSecondsUp(durationMs));
                sendStrings(durationMs);
                mPanel->endSending(abortFlag());
            }
        }
        mPanel->uncover();
    }
    finish(wasEnabled);
}

QList<bool> TransferCommand::disableCommands()
{
    // Nothing in the menu bar may start while the squares blink.
    QList<bool> wasEnabled;
    for (QAction *a : mCommands) {
        wasEnabled.append(a->isEnabled());
        a->setEnabled(false);
    }
    return wasEnabled;
}

bool TransferCommand::confirmInstructions(qint64 durationMs)
{
    return TransferInstructions::showInstructions(mWindow, durationMs) && !mClosePending;
}

void TransferCommand::sendStrings(qint64 durationMs)
{
    // The screen must stay awake until the transfer is over, however it ends.
    const ScreenSaverInhibitor awake;
    if (mPortFactory) {
        std::unique_ptr<LinkPort> port = mPortFactory(*this);
        CountdownPort countdown(*port, durationMs, [this](qint64 s) { mPanel->showSecondsLeft(s); });
        FlashLink(countdown).sendMenu(mStrings.main, mStrings.sub1, mStrings.sub2);
    } else {
        runLinkThread(durationMs);
    }
}

void TransferCommand::runLinkThread(qint64 durationMs)
{
    LinkThread link(mStrings, durationMs);
    link.setRecording(mLinkRecording);
    // On X11 the thread changes windows over the squares through a display
    // connection of its own; elsewhere it has the GUI thread repaint a square
    // and waits until that is done (LightOutput).
    const std::unique_ptr<LightOutput> lights = makeLightOutput(mPanel->clockSquare(), mPanel->dataSquare());
    LightOutput *out = lights.get();
    link.setLights([out](bool clock, bool white) { out->set(clock, white); }, [out] { out->pumpEvents(); });
    if (mLinkRecording)
        mLinkRecording->lights = lights->description();

    connect(&link, &LinkThread::byteSent, mPanel, &TransferPanel::advanceGauge);
    connect(&link, &LinkThread::secondsLeft, mPanel, &TransferPanel::showSecondsLeft);
    QEventLoop loop;
    connect(&link, &QThread::finished, &loop, &QEventLoop::quit);
    link.start();
    loop.exec();
    // Quitting the application ends every event loop at once: stop the link
    // then, and keep serving its paint requests until it has ended.
    if (!link.isFinished()) {
        setAbortFlag(true);
        while (!link.wait(QDeadlineTimer(10)))
            QCoreApplication::processEvents();
    }
    // What the link reported last is shown before the panel goes.
    QCoreApplication::sendPostedEvents(mPanel);
}

bool TransferCommand::confirmFindings(const TransferStrings &strings)
{
    QStringList lines;
    for (const MenuIssue &issue : checkBeforeTransfer(mDocument.menu(), strings))
        lines << toQString(issue.japaneseText());
    if (lines.isEmpty())
        return true;
    return TransferCheck::sendAnyway(mWindow, lines) && !mClosePending;
}

void TransferCommand::finish(const QList<bool> &wasEnabled)
{
    for (qsizetype i = 0; i < mCommands.size(); ++i)
        mCommands[i]->setEnabled(wasEnabled[i]);
    mRunning = false;

    if (mClosePending) {
        mClosePending = false;
        QTimer::singleShot(0, mWindow, &QWidget::close);
    }
}

} // namespace robomichi
