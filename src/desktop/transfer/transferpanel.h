#pragma once
// The black transfer panel over the whole client area (FlatPanel4): the
// caption "転送中", the gauge, the seconds left, the cancel button "転送中止" and,
// exactly over the position panel, the two light squares the robot reads.
//
// While it covers the window the controls under it take no keys (as they take
// no mouse): a key meant for one of them is dropped, the window's shortcuts
// stay quiet, and the focus cannot wander under the panel. Once the squares
// blink the cancel button has the focus, with a light ring around it;
// Escape anywhere in the window, or Return or Enter on the button, cancels.
// Afterwards the focus is back where it was. Nothing is disabled or repainted
// for this, so the squares' timing is left alone.
//
// A screen reader hears the seconds left every few seconds and how the
// transfer ended ("転送が終わりました", "転送を中止しました"); the same words
// stand on the window for a moment after the panel has gone.

#include <QFrame>
#include <QPointer>

class QLabel;
class QProgressBar;
class QTimer;
class QToolButton;

namespace robomichi {

class LightSquare;
class TransferPositionPanel;

class TransferPanel : public QFrame
{
    Q_OBJECT
public:
    // How long the end words stay on the window.
    static constexpr int kEndWordsMs = 4000;
    // The seconds left are spoken at the start and every so many seconds.
    static constexpr int kSpokenEverySeconds = 5;

    // Covers client; the squares go where positions sets the targets.
    TransferPanel(QWidget *client, const TransferPositionPanel &positions);
    ~TransferPanel() override;

    // The window turns black: the squares wait hidden on the two targets at
    // the current spread, the gauge is empty, and the keys stop reaching the
    // controls under the panel. The focus stays where it was.
    void cover();
    // The transfer starts: the squares show black, the gauge runs to maximum,
    // the seconds left are shown, and the cancel button takes the focus.
    void startSending(int gaugeMaximum, qint64 secondsLeft);
    void showSecondsLeft(qint64 seconds);
    void advanceGauge();
    // The squares and the seconds go; the end is told and shown.
    void endSending(bool cancelled);
    // The panel goes and the focus returns to where it was before cover().
    void uncover();

    QProgressBar *gauge() const { return mGauge; }            // FlatGauge1
    QLabel *secondsLeft() const { return mSecondsLeft; }      // beside the gauge
    QToolButton *cancelButton() const { return mCancelButton; }  // FlatButton1
    LightSquare *clockSquare() const { return mClockSquare; }  // Shape4
    LightSquare *dataSquare() const { return mDataSquare; }    // Shape5
    // The end words on the window, hidden when there are none.
    QLabel *endWords() const { return mEndWords; }

    static QString endText(bool cancelled);

signals:
    void cancelRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void build();
    void showEndWords(const QString &text);
    // Whether w is one of the window's own widgets under the panel.
    bool isUnder(const QWidget *w) const;

    QWidget *mClient;
    const TransferPositionPanel &mPositions;
    bool mCovering = false;
    bool mSending = false;
    QPointer<QWidget> mFocusBefore;

    QLabel *mGaugeCaption = nullptr;
    QProgressBar *mGauge = nullptr;
    QLabel *mSecondsLeft = nullptr;
    QToolButton *mCancelButton = nullptr;
    QFrame *mSquaresPanel = nullptr;
    LightSquare *mClockSquare = nullptr;
    LightSquare *mDataSquare = nullptr;
    QLabel *mEndWords = nullptr;
    QTimer *mEndWordsTimer = nullptr;
};

} // namespace robomichi
