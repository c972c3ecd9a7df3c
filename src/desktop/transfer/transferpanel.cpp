#include "transferpanel.h"

#include "announcer.h"
#include "commandwords.h"
#include "lightsquare.h"
#include "pictures.h"
#include "positionpanel.h"
#include "qtstd.h"
#include "uifont.h"


#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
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

void writeWhite(QWidget *w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(pal);
}

// The focus ring around the cancel button: light on the black panel, clear of
// the button's picture.
constexpr int kRingGap = 2;
constexpr int kRingWidth = 2;
const QColor kRingColour(255, 214, 0);

} // namespace

TransferPanel::TransferPanel(QWidget *client, const TransferPositionPanel &positions)
    : QFrame(client), mClient(client), mPositions(positions)
{
    setObjectName(QStringLiteral("FlatPanel4"));
    setFrameShape(QFrame::NoFrame);
    paintBlack(this);
    setGeometry(client->rect());
    hide();
    build();
    mClient->installEventFilter(this);
}

TransferPanel::~TransferPanel()
{
    qApp->removeEventFilter(this);
}

void TransferPanel::build()
{
    QFont captionFont = mClient->font();
    captionFont.setPixelSize(19);
    captionFont.setBold(true);
    mGaugeCaption = new QLabel(toQString(commandWord("FlatPanel6")), this);
    mGaugeCaption->setObjectName(QStringLiteral("FlatPanel6"));
    mGaugeCaption->setGeometry(296, 246, 185, 25);
    mGaugeCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mGaugeCaption->setFont(captionFont);
    paintBlack(mGaugeCaption);
    writeWhite(mGaugeCaption);

    mGauge = new QProgressBar(this);
    mGauge->setObjectName(QStringLiteral("FlatGauge1"));
    mGauge->setAccessibleName(toQString(commandWord("FlatGauge1")));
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
    QFont secondsFont = mClient->font();
    secondsFont.setPixelSize(16);
    secondsFont.setBold(true);
    mSecondsLeft = new QLabel(this);
    mSecondsLeft->setObjectName(QStringLiteral("SecondsLeft"));
    mSecondsLeft->setGeometry(587, 272, 120, 25);
    mSecondsLeft->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mSecondsLeft->setFont(secondsFont);
    paintBlack(mSecondsLeft);
    writeWhite(mSecondsLeft);
    mSecondsLeft->hide();

    mCancelButton = new QToolButton(this);
    mCancelButton->setObjectName(QStringLiteral("FlatButton1"));
    mCancelButton->setGeometry(384, 200, 102, 28);
    mCancelButton->setIcon(Pictures::icon(Pictures::abortTransferButton(), mCancelButton));
    mCancelButton->setIconSize(QSize(102, 28));
    mCancelButton->setAutoRaise(true);
    mCancelButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    mCancelButton->setAccessibleName(toQString(commandWord("transferCancel")));
    mCancelButton->setToolTip(QStringLiteral("転送中止 (Esc)"));
    mCancelButton->installEventFilter(this);
    connect(mCancelButton, &QToolButton::clicked, this, &TransferPanel::cancelRequested);

    // The inner panel lies exactly where the position panel is, so the squares
    // land on the screen where the user set the targets.
    mSquaresPanel = new QFrame(this);
    mSquaresPanel->setObjectName(QStringLiteral("FlatPanel5"));
    mSquaresPanel->setFrameShape(QFrame::NoFrame);
    paintBlack(mSquaresPanel);
    mSquaresPanel->setGeometry(mPositions.geometry());
    // Created in stacking order: the data square lies over the clock square.
    mClockSquare = new LightSquare(mSquaresPanel);
    mClockSquare->setObjectName(QStringLiteral("Shape4"));
    mClockSquare->hide();
    mDataSquare = new LightSquare(mSquaresPanel);
    mDataSquare->setObjectName(QStringLiteral("Shape5"));
    mDataSquare->hide();

    // The end words stand on the window itself, since the panel goes at the
    // end, centred over the client area.
    mEndWords = new QLabel(mClient);
    mEndWords->setObjectName(QStringLiteral("TransferEnd"));
    mEndWords->setFont(uiFont(20, true));
    mEndWords->setAlignment(Qt::AlignCenter);
    mEndWords->setStyleSheet(QStringLiteral(
        "QLabel { background: #282c3c; color: white; border: 2px solid #ffd600; border-radius: 8px; padding: 14px 28px; }"));
    mEndWords->setAttribute(Qt::WA_TransparentForMouseEvents);
    mEndWords->hide();
    mEndWordsTimer = new QTimer(this);
    mEndWordsTimer->setSingleShot(true);
    mEndWordsTimer->setInterval(kEndWordsMs);
    connect(mEndWordsTimer, &QTimer::timeout, mEndWords, &QWidget::hide);
}

QString TransferPanel::endText(bool cancelled)
{
    return toQString(commandWord(cancelled ? "transferCancelled" : "transferDone"));
}

void TransferPanel::cover()
{
    mEndWordsTimer->stop();
    mEndWords->hide();
    mFocusBefore = window()->focusWidget();
    mCancelButton->setAccessibleDescription(QString());

    // The squares wait, hidden, on the targets at the current spread.
    mClockSquare->hide();
    mClockSquare->setGeometry(mPositions.upperTarget());
    mDataSquare->hide();
    mDataSquare->setGeometry(mPositions.lowerTarget());

    // An empty gauge. (A 0..0 range would show a busy indicator; 0..1 at
    // value 0 is the empty bar the user should see.)
    mGauge->setRange(0, 1);
    mGauge->setValue(0);

    mCovering = true;
    qApp->installEventFilter(this);
    raise();
    show();
}

void TransferPanel::startSending(int gaugeMaximum, qint64 secondsLeft)
{
    mGauge->setRange(0, gaugeMaximum);
    mGauge->setValue(0);
    mClockSquare->setBrushColor(Qt::black);
    mDataSquare->setBrushColor(Qt::black);
    mClockSquare->show();
    mDataSquare->show();
    mClockSquare->repaint();
    mDataSquare->repaint();
    mSending = true;
    showSecondsLeft(secondsLeft);
    mSecondsLeft->show();
    mCancelButton->setFocus(Qt::OtherFocusReason);
}

void TransferPanel::showSecondsLeft(qint64 seconds)
{
    const QString text = QStringLiteral("残り %1 秒").arg(seconds);
    mSecondsLeft->setText(text);
    mSecondsLeft->setAccessibleName(text);
    // Spoken with the focused cancel button now and then, not every second.
    if (mCancelButton->accessibleDescription().isEmpty() || seconds % kSpokenEverySeconds == 0) {
        if (mCancelButton->accessibleDescription() != text)
            Announcer::say(this, text);
        mCancelButton->setAccessibleDescription(text);
    }
}

void TransferPanel::advanceGauge()
{
    mGauge->setValue(qMin(mGauge->value() + 1, mGauge->maximum()));
}

void TransferPanel::endSending(bool cancelled)
{
    mSending = false;
    mSecondsLeft->hide();
    mClockSquare->hide();
    mDataSquare->hide();
    const QString text = endText(cancelled);
    mCancelButton->setAccessibleDescription(text);
    Announcer::say(this, text);
    showEndWords(text);
}

void TransferPanel::uncover()
{
    qApp->removeEventFilter(this);
    mSending = false;
    mCovering = false;
    // The focus goes back before the panel hides, so that hiding the focused
    // cancel button does not pass the focus on to some other control first.
    if (mFocusBefore)
        mFocusBefore->setFocus(Qt::OtherFocusReason);
    mFocusBefore.clear();
    hide();
    if (mEndWords->isVisibleTo(mClient))
        mEndWords->raise();
}

void TransferPanel::showEndWords(const QString &text)
{
    mEndWords->setText(text);
    mEndWords->setAccessibleName(text);
    mEndWords->adjustSize();
    mEndWords->move((mClient->width() - mEndWords->width()) / 2, (mClient->height() - mEndWords->height()) / 2);
    mEndWords->raise();
    mEndWords->show();
    mEndWordsTimer->start();
}

bool TransferPanel::isUnder(const QWidget *w) const
{
    return w && w->window() == window() && w != this && !isAncestorOf(w);
}

bool TransferPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mClient) {
        if (event->type() == QEvent::Resize)
            setGeometry(mClient->rect());
        return QFrame::eventFilter(watched, event);
    }
    if (watched == mCancelButton && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update(mCancelButton->geometry().adjusted(-kRingGap - kRingWidth, -kRingGap - kRingWidth,
                                                  kRingGap + kRingWidth, kRingGap + kRingWidth));
    if (!mCovering)
        return QFrame::eventFilter(watched, event);
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || w->window() != window())
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // None of the window's shortcuts acts while the panel covers it: the
        // key goes to the focused control as a plain key.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (mSending && key == Qt::Key_Escape) {
            emit cancelRequested();
            return true;
        }
        if (mSending && w == mCancelButton && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            mCancelButton->click();
            return true;
        }
        if (isUnder(w))
            return true;
        break;
    }
    case QEvent::KeyRelease:
        if (isUnder(w))
            return true;
        break;
    case QEvent::FocusIn:
        // Tab from the cancel button leads under the panel: back to it.
        if (mSending && isUnder(w))
            QMetaObject::invokeMethod(
                mCancelButton, [this] { mCancelButton->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void TransferPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!mCancelButton->hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(kRingColour, kRingWidth));
    p.setBrush(Qt::NoBrush);
    const qreal out = kRingGap + kRingWidth / 2.0;
    p.drawRoundedRect(QRectF(mCancelButton->geometry()).adjusted(-out, -out, out, out), 4, 4);
}

} // namespace robomichi
