#include "menusheet.h"

#include "cellpicture.h"
#include "listcolours.h"
#include "listgrid.h"
#include "menuwords.h"
#include "picturecache.h"
#include "pictures.h"
#include "picturewidget.h"
#include "qtstd.h"
#include "uifont.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QtMath>

namespace robomichi {

namespace {

constexpr int kMargin = 8;         // white border around the sheet
constexpr int kHeaderWidth = 30;   // the lane headers, as wide as in the window
constexpr int kHeaderGap = 2;      // between the headers and the list, as in the window
constexpr int kTabHeight = 22;     // title tab above each band
constexpr int kTabPadding = 12;    // each side of the title
constexpr int kBandGap = 10;       // between two bands
constexpr qreal kCorner = 6;
// Where a picture control puts its picture (QLabel's own default).
constexpr Qt::Alignment kPictureAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// The title tab: rounded at the top, open at the bottom where the band goes on.
QPainterPath tabPath(const QRectF &r)
{
    QPainterPath path;
    path.moveTo(r.bottomLeft());
    path.lineTo(r.left(), r.top() + kCorner);
    path.quadTo(r.topLeft(), QPointF(r.left() + kCorner, r.top()));
    path.lineTo(r.right() - kCorner, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + kCorner));
    path.lineTo(r.bottomRight());
    path.closeSubpath();
    return path;
}

// The band below its tab: square where the tab joins it, rounded elsewhere.
QPainterPath bandPath(const QRectF &r)
{
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - kCorner, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + kCorner));
    path.lineTo(r.right(), r.bottom() - kCorner);
    path.quadTo(r.bottomRight(), QPointF(r.right() - kCorner, r.bottom()));
    path.lineTo(r.left() + kCorner, r.bottom());
    path.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - kCorner));
    path.closeSubpath();
    return path;
}

QRect shifted(const QRect &r, QPointF origin)
{
    return r.translated(qRound(origin.x()), qRound(origin.y()));
}

} // namespace

MenuSheet::MenuSheet(const ListGrid &grid, const Menu &menu)
    : mRepeatCount(menu.repeatCount)
{
    struct BandOf {
        int list;
        int first;
        int last;
        QString title;
    };
    const BandOf bands[] = {
        {0, 0, kRowSteps - 1, toQString(listTitle(0)) + QStringLiteral("  1〜%1").arg(kRowSteps)},
        {0, kRowSteps, kMainSteps - 1, toQString(listTitle(0)) + QStringLiteral("  %1〜%2").arg(kRowSteps + 1).arg(kMainSteps)},
        {1, 0, kSubSteps - 1, toQString(listTitle(1))},
        {2, 0, kSubSteps - 1, toQString(listTitle(2))},
    };
    qreal y = kMargin;
    qreal right = 0;
    for (const BandOf &b : bands) {
        addBand(grid, menu, b.list, b.first, b.last, QPointF(kMargin, y), b.title);
        y = mBands.back().body.bottom() + kBandGap;
        right = std::max(right, mBands.back().body.right());
    }
    mSize = QSize(qCeil(right) + kMargin, qCeil(y - kBandGap) + kMargin);
}

// One band: the steps first..last of a list, with the list's lane headers at its
// left. Inside the band every control stands where the grid puts it, moved left
// by the place of the band's first step.
void MenuSheet::addBand(const ListGrid &grid, const Menu &menu, int list, int firstStep, int lastStep,
                        QPointF at, const QString &title)
{
    const MenuList &content = menu.lists[list];
    const QWidget *firstRepeat = grid.cell(list, Lane::Repeat, 0);
    const QWidget *firstAction = grid.cell(list, Lane::Action, 0);
    const QWidget *firstCondition = grid.cell(list, Lane::Condition, 0);
    const int shift = grid.cell(list, Lane::Repeat, firstStep)->x() - firstRepeat->x();
    const QPointF top(at.x(), at.y() + kTabHeight);
    const qreal left = top.x() + kHeaderWidth + kHeaderGap;
    const QPointF origin(left - shift, top.y());

    // Lane headers, level with the list's first cells, as the window shows them
    // beside this list.
    const auto header = [&](Art art, const QWidget *level) {
        mPictures.push_back({QRect(qRound(top.x()), qRound(origin.y()) + level->y(), kHeaderWidth, level->height()),
                             kPictureAlignment, art, list, Lane::Repeat, kEmptyCode, 0});
    };
    header(Art::RepeatHeader, firstRepeat);
    header(Art::ActionHeader, firstAction);
    header(Art::ConditionHeader, firstCondition);

    int contentRight = 0;
    int contentBottom = 0;
    const auto cell = [&](Lane lane, int step, CellCode code) {
        const QLabel *w = grid.cell(list, lane, step);
        // The sub-lists keep hidden repeat cells; the grid does not show them.
        if (w->isHidden())
            return;
        mPictures.push_back({shifted(w->geometry(), origin), w->alignment(), Art::Cell, list, lane, code, step});
        contentRight = std::max(contentRight, w->geometry().right() + 1);
        contentBottom = std::max(contentBottom, w->geometry().bottom() + 1);
    };
    const auto text = [&](const QLabel *label, const QString &s) {
        mTexts.push_back({QRectF(shifted(label->geometry(), origin)), s, label->alignment(), label->font(),
                          label->palette().color(QPalette::WindowText)});
    };
    for (int k = firstStep; k <= lastStep; ++k) {
        cell(Lane::Repeat, k, content.repeat[k]);
        cell(Lane::Action, k, content.action[k]);
        cell(Lane::Condition, k, content.condition[k]);
        if (content.labels[k].shown)
            text(grid.valueLabel(list, k), toQString(content.labels[k].caption));
        text(grid.stepLabel(list, k), QString::number(k + 1));
    }

    Band band;
    band.colour = kListColours[list];
    // The grid's margin left of its first cell is kept on the right and below.
    band.body = QRectF(left, top.y(), origin.x() + contentRight + firstRepeat->x() - left,
                       contentBottom + firstRepeat->y());
    const QFont titleFont = uiFont(14);
    const qreal titleWidth = QFontMetricsF(titleFont).horizontalAdvance(title) + 2 * kTabPadding;
    band.tab = QRectF(left, at.y(), titleWidth, kTabHeight);
    mBands.push_back(band);
    mTexts.push_back({band.tab, title, Qt::AlignCenter, titleFont, Qt::black});
}

QPixmap MenuSheet::picture(const Picture &p, qreal ratio) const
{
    switch (p.art) {
    case Art::Cell:
        // The picture the grid shows for the code, painted afresh for ratio.
        return Pictures::atRatio(Pictures::cellPicture(p.lane, p.code, mRepeatCount), ratio);
    case Art::RepeatHeader:
        return p.list == 0 ? Pictures::repeatHeaderMain(ratio)
             : p.list == 1 ? Pictures::repeatHeaderSub1(ratio)
                           : Pictures::repeatHeaderSub2(ratio);
    case Art::ActionHeader:
        return p.list == 0 ? Pictures::actionHeaderMain(ratio) : Pictures::actionHeaderSub(ratio);
    case Art::ConditionHeader:
        break;
    }
    return Pictures::conditionHeader(ratio);
}

QRect MenuSheet::cellRect(int list, Lane lane, int step) const
{
    for (const Picture &p : mPictures) {
        if (p.art == Art::Cell && p.list == list && p.lane == lane && p.step == step)
            return p.rect;
    }
    return {};
}

void MenuSheet::paint(QPainter &painter, qreal ratio) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    for (const Band &b : mBands) {
        painter.setPen(QPen(b.colour.darker(118), 1));
        painter.setBrush(b.colour);
        painter.drawPath(bandPath(b.body));
        painter.drawPath(tabPath(b.tab));
        // The tab opens into the band: no line between them.
        painter.setPen(Qt::NoPen);
        painter.drawRect(b.tab.adjusted(0.5, b.tab.height() - 1, -0.5, 1));
    }

    for (const Picture &p : mPictures) {
        const QPixmap pic = picture(p, ratio);
        const QRect at = QStyle::alignedRect(Qt::LeftToRight, p.align, pic.deviceIndependentSize().toSize(), p.rect);
        painter.drawPixmap(QRectF(at), pic, QRectF(pic.rect()));
    }

    for (const Text &t : mTexts) {
        painter.setFont(t.font);
        painter.setPen(t.colour);
        painter.drawText(t.rect, int(t.align), t.text);
    }
    painter.restore();
}

QImage MenuSheet::toImage(qreal ratio) const
{
    QImage image(QSize(qCeil(mSize.width() * ratio), qCeil(mSize.height() * ratio)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    // Shown at its logical size on a 96 dpi screen, printed at that size too.
    const int dotsPerMeter = qRound(96.0 * ratio / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    paint(painter, ratio);
    painter.end();
    return image;
}

} // namespace robomichi
