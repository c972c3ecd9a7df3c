#include "transfercommand.h"

#include "abortflag.h"
#include "countdownport.h"
#include "flashlink.h"
#include "lightsquare.h"
#include "lightwindows.h"
#include "linkthread.h"
#include "menucheck.h"
#include "menudocument.h"
#include "pictures.h"
#include "positionpanel.h"
#include "screensaverinhibitor.h"
#include "squarewindow.h"
#include "transfercheck.h"
#include "transferinstructions.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

namespace robomichi {
namespace {

void paintBlack(QWidget *w)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::Base, Qt::black);
    w->setPalette(pal);
}

} // namespace

TransferCommand::TransferCommand(QWidget *client, const TransferPositionPanel &positions,
                                 const MenuDocument &document, QList<QAction *> commands)
    : QObject(client->window()), mWindow(client->window()), mClient(client), mPositions(positions),
      mDocument(document), mCommands(std::move(commands))
{
    buildPanel();
    // Close requests reach this filter before the window's own handler, so a
    // close during a transfer can be held back until the transfer has unwound.
    mWindow->installEventFilter(this);
    mClient->installEventFilter(this);
}

TransferCommand::~TransferCommand() = default;

void TransferCommand::buildPanel()
{
    QWidget *client = mClient;

    mTransferPanel = new QFrame(client);
    mTransferPanel->setObjectName(QStringLiteral("FlatPanel4"));
    mTransferPanel->setFrameShape(QFrame::NoFrame);
    paintBlack(mTransferPanel);
    mTransferPanel->setGeometry(client->rect());
    mTransferPanel->hide();

    QFont captionFont = client->font();
    captionFont.setPixelSize(19);
    captionFont.setBold(true);
    mGaugeCaption = new QLabel(QStringLiteral("転送中"), mTransferPanel);
    mGaugeCaption->setObjectName(QStringLiteral("FlatPanel6"));
    mGaugeCaption->setGeometry(296, 246, 185, 25);
    mGaugeCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mGaugeCaption->setFont(captionFont);
    paintBlack(mGaugeCaption);
    QPalette captionPalette = mGaugeCaption->palette();
    captionPalette.setColor(QPalette::WindowText, Qt::white);
    mGaugeCaption->setPalette(captionPalette);

    mGauge = new QProgressBar(mTransferPanel);
    mGauge->setObjectName(QStringLiteral("FlatGauge1"));
    mGauge->setGeometry(296, 272, 281, 25);
    mGauge->setAlignment(Qt::AlignCenter);
    mGauge->setRange(0, 1);
    mGauge->setValue(0);
    // A framed dark groove with the percentage in white across it, so the gauge
    // reads on the black panel.
    mGauge->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid #c8c8c8; background: #202020; color: white; text-align: center; }"
        "QProgressBar::chunk { background: #3c8ee0; }"));

    // The seconds left, counting down from what the instructions announced.
    QFont secondsFont = client->font();
    secondsFont.setPixelSize(16);
    secondsFont.setBold(true);
    mSecondsLeft = new QLabel(mTransferPanel);
    mSecondsLeft->setObjectName(QStringLiteral("SecondsLeft"));
    mSecondsLeft->setGeometry(587, 272, 120, 25);
    mSecondsLeft->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mSecondsLeft->setFont(secondsFont);
    paintBlack(mSecondsLeft);
    QPalette secondsPalette = mSecondsLeft->palette();
    secondsPalette.setColor(QPalette::WindowText, Qt::white);
    mSecondsLeft->setPalette(secondsPalette);
    mSecondsLeft->hide();

    mCancelButton = new QToolButton(mTransferPanel);
    mCancelButton->setObjectName(QStringLiteral("FlatButton1"));
    mCancelButton->setGeometry(384, 200, 102, 28);
    mCancelButton->setIcon(Pictures::icon(Pictures::abortTransferButton(), mCancelButton));
    mCancelButton->setIconSize(QSize(102, 28));
    mCancelButton->setAutoRaise(true);
    mCancelButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    mCancelButton->setAccessibleName(QStringLiteral("転送中止"));
    mCancelButton->setToolTip(QStringLiteral("転送中止"));
    connect(mCancelButton, &QToolButton::clicked, this, &TransferCommand::cancelTransfer);

    // The inner panel lies exactly where the position panel is, so the squares
    // land on the screen where the user set the targets.
    mSquaresPanel = new QFrame(mTransferPanel);
    mSquaresPanel->setObjectName(QStringLiteral("FlatPanel5"));
    mSquaresPanel->setFrameShape(QFrame::NoFrame);
    paintBlack(mSquaresPanel);
    mSquaresPanel->setGeometry(mPositions.geometry());

    const QPixmap target = Pictures::targetPicture();
    mUpperTargetPicture = new QLabel(mSquaresPanel);
    mUpperTargetPicture->setObjectName(QStringLiteral("Image2"));
    Pictures::show(mUpperTargetPicture, target);
    mUpperTargetPicture->hide();
    mLowerTargetPicture = new QLabel(mSquaresPanel);
    mLowerTargetPicture->setObjectName(QStringLiteral("Image1"));
    Pictures::show(mLowerTargetPicture, target);
    mLowerTargetPicture->hide();
    // Created in stacking order: the data square lies over the clock square.
    mClockSquare = new LightSquare(mSquaresPanel);
    mClockSquare->setObjectName(QStringLiteral("Shape4"));
    mClockSquare->hide();
    mDataSquare = new LightSquare(mSquaresPanel);
    mDataSquare->setObjectName(QStringLiteral("Shape5"));
    mDataSquare->hide();
}

void TransferCommand::setPortFactory(PortFactory factory)
{
    mPortFactory = std::move(factory);
}

void TransferCommand::showSecondsLeft(qint64 seconds)
{
    const QString text = QStringLiteral("残り %1 秒").arg(seconds);
    mSecondsLeft->setText(text);
    mSecondsLeft->setAccessibleName(text);
}

void TransferCommand::cancelTransfer()
{
    setAbortFlag(true);
}

// Also runs while the window is being destroyed, so it touches only plain
// widget pointers, nothing of the window's own class.
bool TransferCommand::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mClient && event->type() == QEvent::Resize) {
        mTransferPanel->setGeometry(mClient->rect());
    } else if (watched == mWindow && event->type() == QEvent::Close && mRunning) {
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

    // Nothing in the menu bar may start while the squares blink.
    const QList<QAction *> &commands = mCommands;
    QList<bool> wasEnabled;
    for (QAction *a : commands) {
        wasEnabled.append(a->isEnabled());
        a->setEnabled(false);
    }

    // 1. A fresh start.
    mStrings = {};
    setAbortFlag(false);

    // Mistakes are caught before anything turns black: what the menu checker
    // finds (an empty menu among it) is shown first, and going back leaves the
    // window as it was, with the menu in sight.
    if (!confirmFindings()) {
        finish(commands, wasEnabled);
        return;
    }

    // 2, 3. Pictures and squares on the target places at the current spread.
    const QPixmap target = Pictures::targetPicture();
    const QRect upper = mPositions.upperTarget();
    const QRect lower = mPositions.lowerTarget();
    mUpperTargetPicture->setGeometry(upper);
    Pictures::show(mUpperTargetPicture, target);
    mClockSquare->hide();
    mClockSquare->setGeometry(mUpperTargetPicture->geometry());
    mLowerTargetPicture->setGeometry(lower);
    Pictures::show(mLowerTargetPicture, target);
    mDataSquare->hide();
    mDataSquare->setGeometry(mLowerTargetPicture->geometry());

    // 4. The window turns black.
    mTransferPanel->raise();
    mTransferPanel->show();

    // 5. An empty gauge. (A 0..0 range would show a busy indicator; 0..1 at
    // value 0 is the empty bar the user should see.)
    mGauge->setRange(0, 1);
    mGauge->setValue(0);

    // 6.
    mLowerTargetPicture->hide();
    mUpperTargetPicture->hide();

    // How long the transfer will take, announced in the dialog. The menu
    // cannot change while the dialog is up, so these are the strings step 8
    // takes.
    const TransferStrings encoded = encodeMenu(mDocument.menu());
    TransferStrings withChecksums = encoded;
    addChecksums(withChecksums);
    const qint64 durationMs = FlashLink::shortestTransferMs(withChecksums);

    // 7.
    if (TransferInstructions::showInstructions(mWindow, durationMs) && !mClosePending) {
        // 8, 9.
        mStrings = encoded;
        const qsizetype total = mStrings.main.size() + mStrings.sub1.size() + mStrings.sub2.size();
        mGauge->setRange(0, int(progressMaximum(mStrings)));
        mGauge->setValue(0);

        // 10.
        if (total > 0) {
            // 11.
            mStrings = withChecksums;

            // 12.
            mUpperTargetPicture->hide();
            mLowerTargetPicture->hide();
            mClockSquare->setBrushColor(Qt::black);
            mDataSquare->setBrushColor(Qt::black);
            mClockSquare->show();
            mDataSquare->show();
            mClockSquare->repaint();
            mDataSquare->repaint();

            showSecondsLeft(FlashLink::wholeSecondsUp(durationMs));
            mSecondsLeft->show();

            // 13. The screen must stay awake until the transfer is over,
            // however it ends.
            {
                const ScreenSaverInhibitor awake;
                if (mPortFactory) {
                    std::unique_ptr<LinkPort> port = mPortFactory(*this);
                    CountdownPort countdown(*port, durationMs, [this](qint64 s) { showSecondsLeft(s); });
                    FlashLink(countdown).sendMenu(mStrings.main, mStrings.sub1, mStrings.sub2);
                } else {
                    runLinkThread(durationMs);
                }
            }
            mSecondsLeft->hide();
            mClockSquare->hide();
            mDataSquare->hide();
            mUpperTargetPicture->show();
            mLowerTargetPicture->show();
        }
    }

    // 14.
    mTransferPanel->hide();
    finish(commands, wasEnabled);
}

void TransferCommand::runLinkThread(qint64 durationMs)
{
    LinkThread link(mStrings, durationMs);
    link.setRecording(mLinkRecording);
    // On X11 the thread changes windows over the squares through a display
    // connection of its own; elsewhere it has the GUI thread repaint a square
    // and waits until that is done.
    const std::unique_ptr<LightWindows> windows = LightWindows::create(mClockSquare, mDataSquare);
    if (LightWindows *w = windows.get()) {
        link.setLights([w](bool clock, bool white) { w->set(clock, white); }, [w] { w->dropEvents(); });
    } else {
        link.setLights([this](bool clock, bool white) {
            QMetaObject::invokeMethod(this, [this, clock, white] { paintSquare(clock, white); },
                                      Qt::BlockingQueuedConnection);
        });
    }
    if (mLinkRecording)
        mLinkRecording->lights = windows ? QStringLiteral("X11 windows through the link thread's own connection")
                                         : QStringLiteral("squares repainted by the GUI thread");

    connect(&link, &LinkThread::byteSent, this, [this] { mGauge->setValue(qMin(mGauge->value() + 1, mGauge->maximum())); });
    connect(&link, &LinkThread::secondsLeft, this, &TransferCommand::showSecondsLeft);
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
    QCoreApplication::sendPostedEvents(this);
}

void TransferCommand::paintSquare(bool clock, bool white)
{
    LightSquare *square = clock ? mClockSquare : mDataSquare;
    square->setBrushColor(white ? Qt::white : Qt::black);
    square->repaint();
    flushDisplay();
}

bool TransferCommand::confirmFindings()
{
    QStringList lines;
    for (const MenuIssue &issue : checkBeforeTransfer(mDocument.menu()))
        lines << issue.japaneseText();
    if (lines.isEmpty())
        return true;
    return TransferCheck::sendAnyway(mWindow, lines) && !mClosePending;
}

void TransferCommand::finish(const QList<QAction *> &commands, const QList<bool> &wasEnabled)
{
    for (qsizetype i = 0; i < commands.size(); ++i)
        commands[i]->setEnabled(wasEnabled[i]);
    mRunning = false;

    if (mClosePending) {
        mClosePending = false;
        QTimer::singleShot(0, mWindow, &QWidget::close);
    }
}

} // namespace robomichi
