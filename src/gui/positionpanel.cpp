#include "positionpanel.h"

#include "pictures.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>

namespace robomichi {

TransferPositionPanel::TransferPositionPanel(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("FlatPanel3"));
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);

    mCaption = new QLabel(QStringLiteral("メニュー転送位置"), this);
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
    mSpreadBar->setAccessibleName(QStringLiteral(u"センサーの間隔"));
    connect(mSpreadBar, &QScrollBar::valueChanged, this, &TransferPositionPanel::setSpreadFromBar);
}

QRect TransferPositionPanel::upperTarget() const { return mUpperTarget->geometry(); }
QRect TransferPositionPanel::lowerTarget() const { return mLowerTarget->geometry(); }
int TransferPositionPanel::spread() const { return mSpreadBar->value(); }

// Moves the two targets apart by the spread: the distance between the ring
// centres is 100 + 2 x spread pixels.
void TransferPositionPanel::setSpreadFromBar(int position)
{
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
