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

    mTntPanel1 = new QLabel(QStringLiteral("メニュー転送位置"), this);
    mTntPanel1->setObjectName(QStringLiteral("TntPanel1"));
    mTntPanel1->setGeometry(16, 8, 185, 23);
    mTntPanel1->setAlignment(Qt::AlignCenter);
    QFont captionFont = font();
    captionFont.setPixelSize(14);
    mTntPanel1->setFont(captionFont);
    mTntPanel1->setAutoFillBackground(true);
    QPalette pal = mTntPanel1->palette();
    pal.setColor(QPalette::Window, Qt::white);
    mTntPanel1->setPalette(pal);

    // The target picture controls keep the places; the panel paints them.
    const QPixmap target = Pictures::targetPicture();
    mFlatImage37 = new QLabel(this);
    mFlatImage37->setObjectName(QStringLiteral("FlatImage37"));
    mFlatImage37->setPixmap(target);
    mFlatImage37->setGeometry(48, kUpperHomeTop, 110, 109);
    mFlatImage37->hide();
    mFlatImage38 = new QLabel(this);
    mFlatImage38->setObjectName(QStringLiteral("FlatImage38"));
    mFlatImage38->setPixmap(target);
    mFlatImage38->setGeometry(48, kLowerHomeTop, 110, 109);
    mFlatImage38->hide();

    mFlatScrollbar2 = new QScrollBar(Qt::Horizontal, this);
    mFlatScrollbar2->setObjectName(QStringLiteral("FlatScrollbar2"));
    mFlatScrollbar2->setGeometry(10, 455, 191, 17);
    mFlatScrollbar2->setRange(0, 100);
    mFlatScrollbar2->setSingleStep(1);
    mFlatScrollbar2->setPageStep(1);
    mFlatScrollbar2->setValue(0);
    mFlatScrollbar2->setAccessibleName(QStringLiteral(u"センサーの間隔"));
    connect(mFlatScrollbar2, &QScrollBar::valueChanged, this, &TransferPositionPanel::FlatScrollbar2Scroll);
}

QRect TransferPositionPanel::upperTarget() const { return mFlatImage37->geometry(); }
QRect TransferPositionPanel::lowerTarget() const { return mFlatImage38->geometry(); }
int TransferPositionPanel::spread() const { return mFlatScrollbar2->value(); }

// Moves the two targets apart by the spread: the distance between the ring
// centres is 100 + 2 x spread pixels.
void TransferPositionPanel::FlatScrollbar2Scroll(int position)
{
    mFlatImage37->move(mFlatImage37->x(), kUpperHomeTop - position);
    mFlatImage38->move(mFlatImage38->x(), kLowerHomeTop + position);
    repaint();
}

void TransferPositionPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    FlatPanel3Paint(painter);
}

// The whole panel, border included, is an off-screen white image with the lower
// target and then the upper target drawn on it, copied in one go.
void TransferPositionPanel::FlatPanel3Paint(QPainter &painter)
{
    QPixmap image(size());
    image.fill(Qt::white);
    {
        QPainter g(&image);
        g.drawPixmap(mFlatImage38->pos(), mFlatImage38->pixmap());
        g.drawPixmap(mFlatImage37->pos(), mFlatImage37->pixmap());
    }
    painter.drawPixmap(0, 0, image);
}

} // namespace robomichi
