#include "menupages.h"

#include "listingwindow.h"
#include "uifont.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include <memory>
#include <vector>

namespace robomichi {

namespace {

// Sizes in points (1/72 inch).
constexpr qreal kTitleSize = 11;
constexpr qreal kDateSize = 10;
constexpr qreal kFootSize = 8.5;
constexpr qreal kListingSize = 10;
constexpr qreal kLineFactor = 1.3;        // line pitch of the listing, in line spacings
constexpr qreal kHeaderRuleGap = 4;       // from the header's text to its rule
constexpr qreal kAfterHeader = 14;        // from the rule to the page's content
constexpr qreal kAfterPicture = 16;       // from the picture to the listing
constexpr qreal kPictureShare = 0.7;      // most of the content height the picture may take
// The pictures are fetched at the page's scale, at most at this ratio (about
// 500 dpi on an A4 page), which is sharp on any printer.
constexpr qreal kMaxPictureRatio = 4;

const QColor kRuleColour(150, 150, 150);
const QColor kFootColour(90, 90, 90);

// The program's font at a size in points, laid out as the page sets it rather
// than snapped to screen pixels.
QFont pageFont(qreal points, bool bold = false)
{
    QFont f = uiFont(12, bold);
    f.setPointSizeF(points);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QString pageNumber(int page, int pages)
{
    return QStringLiteral("%1 / %2").arg(page).arg(pages);
}

} // namespace

struct MenuPages::Layout
{
    struct Line {
        int page = 1;
        QPointF at;
        std::unique_ptr<QTextLayout> text;
    };

    qreal pt = 1;             // device pixels per point
    QRectF area;              // the printable area at the painter's origin
    QFont titleFont;
    QFont dateFont;
    QFont footFont;
    qreal bodyTop = 0;        // below the header's rule
    qreal bodyBottom = 0;     // above the page number
    qreal headerBaseline = 0;
    QRectF picture;           // on the first page
    qreal pictureRatio = 1;
    std::vector<Line> lines;
    int pages = 1;
};

QString MenuPages::untitled()
{
    return QStringLiteral("無題");
}

MenuPages::MenuPages(MenuSheet sheet, QStringList listing, const QString &title, QDate date)
    : mSheet(std::move(sheet))
    , mListing(std::move(listing))
    , mTitle(title.isEmpty() ? untitled() : title)
    , mDate(date)
{
}

MenuPages::Layout MenuPages::layOut(QPagedPaintDevice &device) const
{
    Layout l;
    const int dpi = device.logicalDpiY();
    l.pt = dpi / 72.0;
    const QRect paintRect = device.pageLayout().paintRectPixels(dpi);
    l.area = QRectF(0, 0, paintRect.width(), paintRect.height());
    l.titleFont = pageFont(kTitleSize, true);
    l.dateFont = pageFont(kDateSize);
    l.footFont = pageFont(kFootSize);

    const QFontMetricsF titleMetrics(l.titleFont, &device);
    const QFontMetricsF footMetrics(l.footFont, &device);
    l.headerBaseline = titleMetrics.ascent();
    l.bodyTop = titleMetrics.height() + (kHeaderRuleGap + kAfterHeader) * l.pt;
    l.bodyBottom = l.area.bottom() - footMetrics.height() * 1.8;

    // The picture across the page, unless that would leave too little room
    // below it (a landscape page): then as high as it may be, centred.
    const QSizeF sheet = mSheet.size();
    qreal scale = l.area.width() / sheet.width();
    const qreal maxHeight = (l.bodyBottom - l.bodyTop) * kPictureShare;
    if (sheet.height() * scale > maxHeight)
        scale = maxHeight / sheet.height();
    const QSizeF shown = sheet * scale;
    l.picture = QRectF(QPointF((l.area.width() - shown.width()) / 2, l.bodyTop), shown);
    l.pictureRatio = std::clamp(std::ceil(scale), 1.0, kMaxPictureRatio);

    // The listing, line by line on the listing window's tab stops, wrapped at
    // the page's width should a line ever be longer.
    // A text layout on a device takes its tab stops in the screen's units and
    // scales them to the device itself, so they are measured as on the screen.
    const QFont listingFont = pageFont(kListingSize);
    const QFontMetricsF listingMetrics(listingFont, &device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setListingTabs(option, QFontMetricsF(listingFont));
    const qreal pitch = listingMetrics.lineSpacing() * kLineFactor;

    int page = 1;
    qreal y = l.picture.bottom() + kAfterPicture * l.pt;
    for (const QString &text : mListing) {
        auto layout = std::make_unique<QTextLayout>(text, listingFont, &device);
        layout->setTextOption(option);
        layout->beginLayout();
        int rows = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(l.area.width());
            line.setPosition(QPointF(0, rows * pitch + (pitch - line.height()) / 2));
            ++rows;
        }
        layout->endLayout();
        const qreal height = std::max(rows, 1) * pitch;
        if (y + height > l.bodyBottom && y > l.bodyTop) {
            ++page;
            y = l.bodyTop;
            // A new page never starts with an empty line.
            if (text.isEmpty())
                continue;
        }
        l.lines.push_back({page, QPointF(0, y), std::move(layout)});
        y += height;
    }
    l.pages = page;
    return l;
}

int MenuPages::pageCount(QPagedPaintDevice &device) const
{
    return layOut(device).pages;
}

bool MenuPages::print(QPagedPaintDevice &device, int fromPage, int toPage) const
{
    const Layout l = layOut(device);
    const int first = fromPage > 0 ? std::min(fromPage, l.pages) : 1;
    const int last = toPage > 0 ? std::clamp(toPage, first, l.pages) : l.pages;

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Flat colours, thin lines and small words: JPEG would blur them.
    painter.setRenderHint(QPainter::LosslessImageRendering);

    for (int page = first; page <= last; ++page) {
        if (page > first)
            device.newPage();

        // Header: the file's name at the left, the date at the right, a rule.
        painter.setPen(Qt::black);
        painter.setFont(l.titleFont);
        const QFontMetricsF titleMetrics(l.titleFont, &device);
        const QRectF header(0, 0, l.area.width(), titleMetrics.height());
        painter.setFont(l.dateFont);
        const QString date = mDate.toString(QStringLiteral("yyyy年M月d日"));
        const qreal dateWidth = QFontMetricsF(l.dateFont, &device).horizontalAdvance(date);
        painter.drawText(header, Qt::AlignRight | Qt::AlignBottom, date);
        painter.setFont(l.titleFont);
        const QString title = titleMetrics.elidedText(mTitle, Qt::ElideMiddle,
                                                      header.width() - dateWidth - 12 * l.pt);
        painter.drawText(header, Qt::AlignLeft | Qt::AlignBottom, title);
        const qreal ruleY = header.bottom() + kHeaderRuleGap * l.pt;
        painter.setPen(QPen(kRuleColour, 0.75 * l.pt));
        painter.drawLine(QPointF(0, ruleY), QPointF(l.area.width(), ruleY));

        // Foot: the page number.
        painter.setPen(kFootColour);
        painter.setFont(l.footFont);
        painter.drawText(QRectF(0, l.bodyBottom, l.area.width(), l.area.bottom() - l.bodyBottom),
                         Qt::AlignHCenter | Qt::AlignBottom, pageNumber(page, l.pages));

        if (page == 1) {
            painter.save();
            painter.translate(l.picture.topLeft());
            painter.scale(l.picture.width() / mSheet.size().width(), l.picture.height() / mSheet.size().height());
            mSheet.paint(painter, l.pictureRatio);
            painter.restore();
        }

        painter.setPen(Qt::black);
        for (const Layout::Line &line : l.lines) {
            if (line.page == page)
                line.text->draw(&painter, line.at);
        }
    }
    return painter.end();
}

} // namespace robomichi
