// Renders every picture of the program into one PNG sheet, each on the ground
// it is shown on, so the whole set can be looked over at a glance.
// Usage: picturesheet <out.png> [scale] [ratio]
// scale enlarges the finished sheet pixel by pixel (1 to 4); ratio paints the
// sheet and every picture at that device pixel ratio (0.25 to 8), as a screen
// of that ratio shows them.
#include "listcolours.h"
#include "pictures.h"
#include "uifont.h"

#include <QApplication>
#include <QPainter>
#include <QTextStream>

#include <functional>

using namespace robomichi;

namespace {

// The device pixel ratio the sheet and its pictures are painted at.
qreal gRatio = 1.0;

const QColor kWindow(230, 230, 230);
// Two of the grounds a section band is filled with. The grid section takes its colours from
// listcolours.h instead, and kWindow also fills the bare sheet wherever no band is painted.
const QColor kPalette(232, 242, 235);

QFont sheetFont(int px, bool bold = false)
{
    return robomichi::uiFont(px, bold);
}

// A picture's size in the sheet's logical pixels.
QSize logical(const QPixmap &pic)
{
    // The pixel size divided by the pixmap's own ratio, rounded: 50 pixels at ratio 1.5 count as
    // 33. Layout has to use this and not size(), because every painter here works in logical
    // coordinates.
    return pic.deviceIndependentSize().toSize();
}

// A blank pixmap of w x h logical pixels at the sheet's ratio.
QPixmap canvas(int w, int h, const QColor &fill)
{
    // The size in device pixels is rounded, so 491 x 143 at ratio 1.5 becomes 737 x 215. The ratio
    // must be set before a painter opens on the pixmap, or the logical coordinates would cover
    // only part of it.
    QPixmap p(QSize(w, h) * gRatio);
    p.setDevicePixelRatio(gRatio);
    p.fill(fill);
    return p;
}

// Lays a caption on a picture the way the window does: right-aligned in a box
// 31 + w wide at the picture's left edge, its bottom 2 - h pixels above the
// picture's bottom.
void caption(QPainter &g, QPoint at, const QPixmap &pic, const QString &s, const QColor &colour, int w, int h)
{
    // Callers go on drawing with the same painter, so the font and pen changed here are put back
    // at the end.
    g.save();
    const QFont f = sheetFont(12, true);
    g.setFont(f);
    g.setPen(colour);
    const int height = QFontMetrics(f).height();
    // The font height cancels out of the bottom edge, which stays put whatever the font. With h =
    // -9 the box ends 11 pixels above the picture's bottom; with w = -3 it is 28 wide.
    const QRect box(at.x(), at.y() + logical(pic).height() + h - height - 2, 31 + w, height);
    g.drawText(box, Qt::AlignRight | Qt::AlignVCenter, s);
    g.restore();
}

// A running layout: x and y are where the next picture goes, rowHeight is the tallest entry of the
// current row, label included. The painter is borrowed and must outlive the Sheet; section() and
// labelled place() calls leave their font and pen set on it.
struct Sheet
{
    QPainter &g;
    int x = 10;
    int y = 10;
    int rowHeight = 0;

    void section(const QString &title, const QColor &ground, int height)
    {
        newline();
        y += 6;
        // height only sizes the coloured band, 24 of it for the title line. The next section
        // starts below the last row placed, not at the end of this band, so a height larger than
        // the content is painted over by the following band.
        g.fillRect(QRect(0, y, 1400, height + 24), ground);
        g.setFont(sheetFont(13, true));
        g.setPen(Qt::black);
        g.drawText(QPoint(10, y + 16), title);
        y += 24;
        x = 10;
        rowHeight = 0;
    }
    void newline()
    {
        // An empty row still moves down by 8, so a call straight after section() adds a small gap
        // under the title.
        y += rowHeight + 8;
        x = 10;
        rowHeight = 0;
    }
    QPoint place(const QPixmap &pic, const QString &label = {})
    {
        const QSize size = logical(pic);
        // Only the picture's width decides the wrap, not its label's. The limit keeps a margin of
        // 10 on the 1400 wide sheet.
        if (x + size.width() > 1390)
            newline();
        // Taken after a possible wrap and returned, so that callers can draw captions or frames
        // over the picture just placed.
        const QPoint at(x, y);
        g.drawPixmap(at, pic);
        int h = size.height();
        if (!label.isEmpty()) {
            g.setFont(sheetFont(10));
            g.setPen(QColor(60, 60, 60));
            g.drawText(QPoint(x, y + size.height() + 11), label);
            h += 14;
        }
        // The wider of picture and label sets the step, so a long label under a narrow picture
        // does not run into the next one.
        x += qMax(size.width(), label.isEmpty() ? 0 : QFontMetrics(sheetFont(10)).horizontalAdvance(label)) + 10;
        rowHeight = qMax(rowHeight, h);
        return at;
    }
};

// A digit dialog as the time and repeat dialogs build it: background, title,
// three black digit panels with their plus and minus buttons, unit, OK, Cancel.
QPixmap digitDialog(const QString &title, QList<int> digits, int panelTop, int buttonTop, const QString &unit,
                    QPoint unitAt)
{
    QPixmap p = Pictures::digitDialogBackground(gRatio);
    QPainter g(&p);
    g.setFont(sheetFont(21, true));
    g.setPen(Qt::black);
    g.drawText(QRect(9, 9, 281, 21), Qt::AlignLeft | Qt::AlignVCenter, title);
    // digits needs at least three entries, and the last one also picks the layout: {0, 1, 0} puts
    // the middle panel at 112, leaving a gap of 15 before the third, while {0, 0, 5} puts it at
    // 116 with even gaps of 11. Changing the sample digits can therefore move the panel.
    const int lefts[3] = {72, digits[2] == 5 ? 116 : 112, 160};
    for (int i = 0; i < 3; ++i) {
        // The 129 pixels split into 33 for plus, 63 for the digit and 33 for minus, which is why
        // minus starts at 96.
        const QRect panel(lefts[i], panelTop, 33, 129);
        g.fillRect(panel, Qt::black);
        g.drawPixmap(panel.topLeft(), Pictures::plusButton(gRatio));
        g.drawPixmap(panel.topLeft() + QPoint(0, 96), Pictures::minusButton(gRatio));
        g.setFont(sheetFont(16, true));
        g.setPen(Qt::white);
        g.drawText(QRect(panel.left(), panel.top() + 33, 33, 63), Qt::AlignCenter, QString::number(digits[i]));
    }
    // The seconds dialog shows tenths, so a dot goes between the second and third panels, at 149
    // to 157 in the gap from 145 to 160. The digits 0, 1, 0 read as 01.0.
    if (unit == QStringLiteral("秒")) {
        g.setBrush(Qt::black);
        g.setRenderHint(QPainter::Antialiasing);
        g.drawEllipse(QRect(149, 167, 8, 8));
    }
    g.setFont(sheetFont(unit == QStringLiteral("秒") ? 15 : 19, true));
    g.setPen(Qt::black);
    g.drawText(QRect(unitAt, QSize(40, 24)), Qt::AlignLeft | Qt::AlignTop, unit);
    g.drawPixmap(32, buttonTop, Pictures::okButton(gRatio));
    g.drawPixmap(168, buttonTop, Pictures::cancelButton(gRatio));
    return p;
}

// The overwrite question, 491 x 143 on silver.
QPixmap messageDialog()
{
    QPixmap p = canvas(491, 143, QColor(192, 192, 192));
    QPainter g(&p);
    g.drawPixmap(0, 0, Pictures::messageBand(gRatio));
    // The band starts at 85, leaving 58 pixels to the bottom edge; the buttons at 103 are drawn
    // after it so that they lie on top.
    g.drawPixmap(0, 143 - 58, Pictures::messageButtonBand(gRatio));
    g.setFont(sheetFont(16, true));
    g.setPen(Qt::black);
    g.drawText(QRect(57, 29, 424, 19), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("test.dat は既に存在します。上書きしますか？"));
    g.drawPixmap(248, 103, Pictures::yesButton(gRatio));
    g.drawPixmap(368, 103, Pictures::noButton(gRatio));
    return p;
}

// The black transfer panel around the position panel's place, with the two
// targets, the cancel button and the caption.
QPixmap transferPanel()
{
    QPixmap p = canvas(600, 420, Qt::black);
    QPainter g(&p);
    g.drawPixmap(48, 120, Pictures::targetPicture(gRatio));
    g.drawPixmap(48, 220, Pictures::targetPicture(gRatio));
    g.drawPixmap(48, 20, Pictures::targetPicture(gRatio));
    g.drawPixmap(384, 200, Pictures::abortTransferButton(gRatio));
    g.setFont(sheetFont(19, true));
    g.setPen(Qt::white);
    g.drawText(QRect(296, 246, 185, 25), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("転送中"));
    return p;
}

} // namespace

// Returns 2 when the output path is missing, 1 when the sheet cannot be written and 0 on success.
// The application object comes first because fonts and pixmaps need it.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: picturesheet <out.png> [scale] [ratio]\n";
        return 2;
    }
    // Text that is not a number converts to 0 and is raised to 1; 9 is lowered to 4.
    const int scale = argc > 2 ? qBound(1, QString::fromLocal8Bit(argv[2]).toInt(), 4) : 1;
    // Must be settled before anything is drawn, since the sheet, canvas() and the picture calls
    // all read gRatio.
    if (argc > 3)
        gRatio = Pictures::paintingRatio(QString::fromLocal8Bit(argv[3]).toDouble());

    QImage sheet(QSize(1400, 2100) * gRatio, QImage::Format_ARGB32);
    sheet.setDevicePixelRatio(gRatio);
    sheet.fill(kWindow);
    {
        // The inner block ends the painter before the sheet is scaled and saved.
        QPainter g(&sheet);
        Sheet s{g};

        s.section(QStringLiteral("palette icons (captions laid as the window lays them)"), kPalette, 150);
        for (int n = 1; n <= 27; ++n) {
            const QPixmap pic = Pictures::paletteIcon(n, gRatio);
            const QPoint at = s.place(pic, QString::number(n));
            // Icons 5 to 13 get the captions 1.0 to 9.0.
            if (n >= 5 && n <= 13)
                caption(g, at, pic, QStringLiteral("%1.0").arg(n - 4), Qt::black, 0, 0);
            if (n == 23)
                caption(g, at, pic, QStringLiteral("005"), Qt::white, 0, -9);
            if (n == 17)
                s.newline();
        }

        s.section(QStringLiteral("grid cells on the three list grounds"), kMainListColour, 240);
        for (int list = 0; list < 3; ++list) {
            s.newline();
            // The strip is filled after newline() has fixed the row and before its pictures, which
            // would otherwise be covered. It starts 4 pixels above them.
            g.fillRect(QRect(0, s.y - 4, 1400, 76), kListColours[list]);
            s.place(Pictures::emptySmallCell(gRatio), QStringLiteral("empty"));
            s.place(Pictures::blockedSmallCell(gRatio), QStringLiteral("blocked"));
            s.place(Pictures::smallRepeat(5, gRatio), QStringLiteral("repeat"));
            s.place(Pictures::smallRepeatStart(gRatio), QStringLiteral("start"));
            s.place(Pictures::unknownSmallCell(gRatio), QStringLiteral("unknown"));
            s.place(Pictures::emptyLargeCell(gRatio), QStringLiteral("empty"));
            s.place(Pictures::blockedLargeCell(gRatio), QStringLiteral("blocked"));
            s.place(Pictures::unknownLargeCell(gRatio), QStringLiteral("unknown"));
            // Icon 7 carries 3.0, matching its caption in the palette section (7 - 4).
            const QPixmap timed = Pictures::paletteIcon(7, gRatio);
            const QPoint at = s.place(timed, QStringLiteral("timed step"));
            caption(g, at, timed, QStringLiteral("3.0"), Qt::black, -3, -1);
            s.place(Pictures::endCover(gRatio), QStringLiteral("end cover"));
        }

        s.section(QStringLiteral("lane headers"), kWindow, 70);
        s.place(Pictures::repeatHeaderMain(gRatio), QStringLiteral("rep"));
        s.place(Pictures::repeatHeaderSub1(gRatio), QStringLiteral("rep1"));
        s.place(Pictures::repeatHeaderSub2(gRatio), QStringLiteral("rep2"));
        s.place(Pictures::actionHeaderMain(gRatio), QStringLiteral("act"));
        s.place(Pictures::actionHeaderSub(gRatio), QStringLiteral("act s"));
        s.place(Pictures::conditionHeader(gRatio), QStringLiteral("cond"));
        s.place(Pictures::dragCursor(gRatio).pixmap(), QStringLiteral("drag"));
        s.place(Pictures::paletteCursor(gRatio).pixmap(), QStringLiteral("palette"));
        for (int size : {16, 24, 32, 48, 64, 128})
            s.place(Pictures::programIcon().pixmap(QSize(size, size), gRatio), QString::number(size));

        s.section(QStringLiteral("dialogs, with their controls laid on as the windows lay them"), kWindow, 700);
        s.place(Pictures::plusButton(gRatio));
        s.place(Pictures::minusButton(gRatio));
        s.place(Pictures::okButton(gRatio));
        s.place(Pictures::cancelButton(gRatio));
        s.place(Pictures::yesButton(gRatio));
        s.place(Pictures::noButton(gRatio));
        s.place(Pictures::abortTransferButton(gRatio));
        s.newline();
        s.place(digitDialog(QStringLiteral("①時間設定"), {0, 1, 0}, 79, 232, QStringLiteral("秒"), QPoint(201, 169)));
        // Panels, buttons and unit all sit 8 pixels lower than in the time dialog.
        s.place(digitDialog(QStringLiteral("リピート回数"), {0, 0, 5}, 87, 240, QStringLiteral("回"),
                            QPoint(209, 177)));
        s.place(transferPanel());
        s.newline();
        s.place(messageDialog());
        s.newline();
        const QPixmap instructions = Pictures::transferInstructions(gRatio);
        const QPoint at = s.place(instructions);
        // This pen and brush also serve the frame on the about picture below. That works because
        // place() without a label leaves the pen alone; a label would turn the last frame solid
        // grey.
        g.setPen(QPen(Qt::red, 1, Qt::DashLine));
        g.setBrush(Qt::NoBrush);
        g.drawRect(QRect(at, QSize(464, 312)));        // the part the dialog shows
        g.drawRect(QRect(at + QPoint(192, 268), QSize(97, 29)));
        const QPoint about = s.place(Pictures::aboutPicture(gRatio));
        g.drawRect(QRect(about + QPoint(168, 212), QSize(89, 25)));
    }
    // Fast transformation repeats pixels without blending, so each becomes a scale x scale block.
    // The size is in device pixels: ratio 2 and scale 3 give 8400 x 12600.
    if (scale > 1)
        sheet = sheet.scaled(sheet.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // No format is passed, so Qt picks it from the file name's suffix; a name without a known
    // suffix fails here.
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        QTextStream(stderr) << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
