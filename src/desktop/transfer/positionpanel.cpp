#include "positionpanel.h"
#include "announcer.h"

#include "commandwords.h"
#include "pictures.h"
#include "qtstd.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

namespace robomichi {

TransferPositionPanel::TransferPositionPanel(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("FlatPanel3"));
    setAccessibleName(toQString(commandWord("FlatPanel3")));
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);

    mCaption = new QLabel(toQString(commandWord("TntPanel1")), this);
    mCaption->setObjectName(QStringLiteral("TntPanel1"));
    mCaption->setGeometry(16, 8, 185, 23);
    mCaption->setAlignment(Qt::AlignCenter);
    QFont captionFont = font();
    captionFont.setPixelSize(14);
    mCaption->setFont(captionFont);
    mCaption->setAutoFillBackground(true);
    QPalette pal = mCaption->palette();
    pal.setColor(QPalette::Window, Qt::white);
    mCaption->setPalette(pal);

    // The target picture controls keep the places; the panel paints them.
    const QPixmap target = Pictures::targetPicture();
    mUpperTarget = new QLabel(this);
    mUpperTarget->setObjectName(QStringLiteral("FlatImage37"));
    Pictures::show(mUpperTarget, target);
    mUpperTarget->setGeometry(48, kUpperHomeTop, 110, 109);
    mUpperTarget->hide();
    mLowerTarget = new QLabel(this);
    mLowerTarget->setObjectName(QStringLiteral("FlatImage38"));
    Pictures::show(mLowerTarget, target);
    mLowerTarget->setGeometry(48, kLowerHomeTop, 110, 109);
    mLowerTarget->hide();

    mSpreadBar = new QScrollBar(Qt::Horizontal, this);
    mSpreadBar->setObjectName(QStringLiteral("FlatScrollbar2"));
    mSpreadBar->setGeometry(10, 455, 191, 17);
    mSpreadBar->setRange(0, 100);
    mSpreadBar->setSingleStep(1);
    mSpreadBar->setPageStep(1);
    mSpreadBar->setValue(0);
    nameSpread(0);
    mSpreadBar->installEventFilter(this);
    connect(mSpreadBar, &QScrollBar::valueChanged, this, &TransferPositionPanel::setSpreadFromBar);
}

QString TransferPositionPanel::spreadText(int position, double dotsPerInch)
{
    const int pixels = kRingDistance + 2 * position;
    const double mm = dotsPerInch > 0 ? pixels * 25.4 / dotsPerInch : 0;
    return QStringLiteral(u"センサーの間隔 約 %1 mm").arg(mm, 0, 'f', 1);
}

// The bar is read as what it means: how far apart the two target rings stand
// on the screen, centre to centre, as the robot's sensors must; the bar's own
// number is only its place between 0 and 100. A change of the focused bar is
// said at once (a screen reader would say the bare number).
void TransferPositionPanel::nameSpread(int position)
{
    const QScreen *shownOn = screen();
    const QString text = spreadText(position, shownOn ? shownOn->physicalDotsPerInchY() : 0);
    const bool changed = !mSpreadBar->accessibleName().isEmpty() && mSpreadBar->accessibleName() != text;
    mSpreadBar->setAccessibleName(text);
    mSpreadBar->setAccessibleDescription(
        QStringLiteral(u"ターゲットの中心の間 %1 ピクセル。つまみの位置 %2 (0 から 100)")
            .arg(kRingDistance + 2 * position)
            .arg(position));
    if (changed && mSpreadBar->hasFocus())
        Announcer::say(mSpreadBar, text);
}

// The arrows move the bar as its picture suggests: right and up make the
// spread larger, left and down smaller; Page Up/Down by ten, Home and End to
// the ends. (A scroll bar's own keys take up for smaller.)
bool TransferPositionPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != mSpreadBar || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QFrame::eventFilter(watched, event);
    const int value = mSpreadBar->value();
    int to = value;
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up: to = value + 1; break;
    case Qt::Key_Left:
    case Qt::Key_Down: to = value - 1; break;
    case Qt::Key_PageUp: to = value + 10; break;
    case Qt::Key_PageDown: to = value - 10; break;
    case Qt::Key_Home: to = mSpreadBar->minimum(); break;
    case Qt::Key_End: to = mSpreadBar->maximum(); break;
    default: return QFrame::eventFilter(watched, event);
    }
    mSpreadBar->setValue(to);   // clamped to the range
    return true;
}

QRect TransferPositionPanel::upperTarget() const { return mUpperTarget->geometry(); }
QRect TransferPositionPanel::lowerTarget() const { return mLowerTarget->geometry(); }
int TransferPositionPanel::spread() const { return mSpreadBar->value(); }

// Moves the two targets apart by the spread: the distance between the ring
// centres is 100 + 2 x spread pixels.
void TransferPositionPanel::setSpreadFromBar(int position)
{
    nameSpread(position);
    mUpperTarget->move(mUpperTarget->x(), kUpperHomeTop - position);
    mLowerTarget->move(mLowerTarget->x(), kLowerHomeTop + position);
    repaint();
}

void TransferPositionPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTargets(painter);
}

// The whole panel, border included, is an off-screen white image with the lower
// target and then the upper target drawn on it, copied in one go. The image
// and the targets are painted at the ratio of the painter, so they are sharp
// on any screen.
void TransferPositionPanel::paintTargets(QPainter &painter)
{
    const qreal ratio = Pictures::paintingRatio(Pictures::ratioOf(painter));
    QPixmap image(size() * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter g(&image);
        g.drawPixmap(mLowerTarget->pos(), Pictures::atRatio(mLowerTarget->pixmap(), ratio));
        g.drawPixmap(mUpperTarget->pos(), Pictures::atRatio(mUpperTarget->pixmap(), ratio));
    }
    painter.drawPixmap(0, 0, image);
}

} // namespace robomichi
