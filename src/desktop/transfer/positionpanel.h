#pragma once
// The transfer position panel on the left of the main window: the user sets how
// far apart the robot's two light sensors sit (the spread, 0-100 on its scroll
// bar), and the panel paints the two target places there. The target picture
// controls themselves stay hidden; the panel paints their pictures at their
// places, the upper one over the lower one.

#include <QFrame>

class QLabel;
class QScrollBar;

namespace robomichi {

class TransferPositionPanel : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kUpperHomeTop = 120;
    static constexpr int kLowerHomeTop = 220;
    // The distance of the two ring centres at spread 0; each step of the
    // spread moves each ring by one pixel.
    static constexpr int kRingDistance = 100;

    explicit TransferPositionPanel(QWidget *parent = nullptr);

    // Places of the two targets in panel coordinates at the current spread.
    QRect upperTarget() const;   // FlatImage37, where the clock square goes
    QRect lowerTarget() const;   // FlatImage38, where the data square goes
    int spread() const;
    // What the bar says at a position: the distance of the ring centres on
    // a screen of that many dots per inch, in millimetres.
    static QString spreadText(int position, double dotsPerInch);
    QScrollBar *scrollBar() const { return mSpreadBar; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void setSpreadFromBar(int position);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintTargets(QPainter &painter);
    void nameSpread(int position);

    QLabel *mCaption = nullptr;
    QLabel *mUpperTarget = nullptr;
    QLabel *mLowerTarget = nullptr;
    QScrollBar *mSpreadBar = nullptr;
};

} // namespace robomichi
