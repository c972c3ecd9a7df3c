#include "transfercommand.h"

#include "abortflag.h"
#include "flashlink.h"
#include "menudocument.h"
#include "pictures.h"
#include "positionpanel.h"
#include "screenport.h"
#include "tfrmwarn.h"
#include "tshape.h"

#include <QAction>
#include <QCloseEvent>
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
    mPortFactory = [](TransferCommand &c) { return c.makeScreenPort(); };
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

    mFlatPanel4 = new QFrame(client);
    mFlatPanel4->setObjectName(QStringLiteral("FlatPanel4"));
    mFlatPanel4->setFrameShape(QFrame::NoFrame);
    paintBlack(mFlatPanel4);
    mFlatPanel4->setGeometry(client->rect());
    mFlatPanel4->hide();

    QFont captionFont = client->font();
    captionFont.setPixelSize(19);
    captionFont.setBold(true);
    mFlatPanel6 = new QLabel(QStringLiteral("転送中"), mFlatPanel4);
    mFlatPanel6->setObjectName(QStringLiteral("FlatPanel6"));
    mFlatPanel6->setGeometry(296, 246, 185, 25);
    mFlatPanel6->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mFlatPanel6->setFont(captionFont);
    paintBlack(mFlatPanel6);
    QPalette captionPalette = mFlatPanel6->palette();
    captionPalette.setColor(QPalette::WindowText, Qt::white);
    mFlatPanel6->setPalette(captionPalette);

    mFlatGauge1 = new QProgressBar(mFlatPanel4);
    mFlatGauge1->setObjectName(QStringLiteral("FlatGauge1"));
    mFlatGauge1->setGeometry(296, 272, 281, 25);
    mFlatGauge1->setAlignment(Qt::AlignCenter);
    mFlatGauge1->setRange(0, 1);
    mFlatGauge1->setValue(0);
    // A framed dark groove with the percentage in white across it, so the gauge
    // reads on the black panel.
    mFlatGauge1->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid #c8c8c8; background: #202020; color: white; text-align: center; }"
        "QProgressBar::chunk { background: #3c8ee0; }"));

    const QPixmap abortPicture = Pictures::abortTransferButton();
    mFlatButton1 = new QToolButton(mFlatPanel4);
    mFlatButton1->setObjectName(QStringLiteral("FlatButton1"));
    mFlatButton1->setGeometry(384, 200, 102, 28);
    mFlatButton1->setIcon(QIcon(abortPicture));
    mFlatButton1->setIconSize(abortPicture.size());
    mFlatButton1->setAutoRaise(true);
    mFlatButton1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    mFlatButton1->setAccessibleName(QStringLiteral("転送中止"));
    mFlatButton1->setToolTip(QStringLiteral("転送中止"));
    connect(mFlatButton1, &QToolButton::clicked, this, &TransferCommand::FlatButton1Click);

    // The inner panel lies exactly where the position panel is, so the squares
    // land on the screen where the user set the targets.
    mFlatPanel5 = new QFrame(mFlatPanel4);
    mFlatPanel5->setObjectName(QStringLiteral("FlatPanel5"));
    mFlatPanel5->setFrameShape(QFrame::NoFrame);
    paintBlack(mFlatPanel5);
    mFlatPanel5->setGeometry(mPositions.geometry());

    const QPixmap target = Pictures::targetPicture();
    mImage2 = new QLabel(mFlatPanel5);
    mImage2->setObjectName(QStringLiteral("Image2"));
    mImage2->setPixmap(target);
    mImage2->hide();
    mImage1 = new QLabel(mFlatPanel5);
    mImage1->setObjectName(QStringLiteral("Image1"));
    mImage1->setPixmap(target);
    mImage1->hide();
    // Created in stacking order: the data square lies over the clock square.
    mShape4 = new TShape(mFlatPanel5);
    mShape4->setObjectName(QStringLiteral("Shape4"));
    mShape4->hide();
    mShape5 = new TShape(mFlatPanel5);
    mShape5->setObjectName(QStringLiteral("Shape5"));
    mShape5->hide();
}

void TransferCommand::setPortFactory(PortFactory factory)
{
    mPortFactory = std::move(factory);
}

std::unique_ptr<LinkPort> TransferCommand::makeScreenPort()
{
    return std::make_unique<ScreenPort>(mShape4, mShape5, mFlatGauge1);
}

void TransferCommand::FlatButton1Click()
{
    setAbortFlag(true);
}

// Also runs while the window is being destroyed, so it touches only plain
// widget pointers, nothing of the window's own class.
bool TransferCommand::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mClient && event->type() == QEvent::Resize) {
        mFlatPanel4->setGeometry(mClient->rect());
    } else if (watched == mWindow && event->type() == QEvent::Close && mRunning) {
        // Stop the link at its next check and close once the command is done;
        // the window must outlive the handler that is still on the stack.
        setAbortFlag(true);
        mClosePending = true;
        if (TFrmWarn::FrmWarn)
            TFrmWarn::FrmWarn->reject();
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TransferCommand::DataSend1Click()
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

    // 2, 3. Pictures and squares on the target places at the current spread.
    const QPixmap target = Pictures::targetPicture();
    const QRect upper = mPositions.upperTarget();
    const QRect lower = mPositions.lowerTarget();
    mImage2->setGeometry(upper);
    mImage2->setPixmap(target);
    mShape4->hide();
    mShape4->setGeometry(mImage2->geometry());
    mImage1->setGeometry(lower);
    mImage1->setPixmap(target);
    mShape5->hide();
    mShape5->setGeometry(mImage1->geometry());

    // 4. The window turns black.
    mFlatPanel4->raise();
    mFlatPanel4->show();

    // 5. An empty gauge. (A 0..0 range would show a busy indicator; 0..1 at
    // value 0 is the empty bar the user should see.)
    mFlatGauge1->setRange(0, 1);
    mFlatGauge1->setValue(0);

    // 6.
    mImage1->hide();
    mImage2->hide();

    // 7.
    if (TFrmWarn::showInstructions(mWindow) && !mClosePending) {
        // 8, 9.
        mStrings = EncodeMenu(mDocument.menu());
        const qsizetype total = mStrings.main.size() + mStrings.sub1.size() + mStrings.sub2.size();
        mFlatGauge1->setRange(0, int(progressMaximum(mStrings)));
        mFlatGauge1->setValue(0);

        // 10.
        if (total > 0) {
            // 11.
            AddChecksum(mStrings.main);
            AddChecksum(mStrings.sub1);
            AddChecksum(mStrings.sub2);

            // 12.
            mImage2->hide();
            mImage1->hide();
            mShape4->setBrushColor(Qt::black);
            mShape5->setBrushColor(Qt::black);
            mShape4->show();
            mShape5->show();
            mShape4->repaint();
            mShape5->repaint();

            // 13.
            {
                std::unique_ptr<LinkPort> port = mPortFactory(*this);
                FlashLink(*port).SendMenu(mStrings.main, mStrings.sub1, mStrings.sub2);
            }
            mShape4->hide();
            mShape5->hide();
            mImage2->show();
            mImage1->show();
        }
    }

    // 14.
    mFlatPanel4->hide();

    for (qsizetype i = 0; i < commands.size(); ++i)
        commands[i]->setEnabled(wasEnabled[i]);
    mRunning = false;

    if (mClosePending) {
        mClosePending = false;
        QTimer::singleShot(0, mWindow, &QWidget::close);
    }
}

} // namespace robomichi
