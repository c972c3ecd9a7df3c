// The drawn pictures: every one exists at the size the windows lay out with,
// the places where captions are laid on icons keep the contrast the caption
// colour needs, and a picture asked for at another device pixel ratio is
// painted afresh at that resolution, keeping its logical size.
#include "lightconditions.h"
#include "qtstd.h"
#include "paletteicons.h"
#include "pictures.h"
#include "picturewidget.h"

#include <QPainter>
#include <QtTest>

#include <cmath>

using namespace robomichi;

namespace {

// Lightest and darkest luma in a rectangle of an image.
QPair<int, int> lumaRange(const QImage &img, const QRect &r)
{
    int lo = 255;
    int hi = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            const int luma = qRound(0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue());
            lo = qMin(lo, luma);
            hi = qMax(hi, luma);
        }
    }
    return {lo, hi};
}

// A representative picture of each kind by name, at a ratio.
QPixmap pictureAt(const QString &name, qreal ratio)
{
    if (name == QLatin1String("time icon"))
        return Pictures::paletteIcon(5, ratio);
    if (name == QLatin1String("light icon"))
        return Pictures::paletteIcon(17, ratio);
    if (name == QLatin1String("blocked cell"))
        return Pictures::blockedLargeCell(ratio);
    if (name == QLatin1String("lane header"))
        return Pictures::conditionHeader(ratio);
    if (name == QLatin1String("digit dialog"))
        return Pictures::digitDialogBackground(ratio);
    if (name == QLatin1String("drag cursor"))
        return Pictures::dragCursor(ratio).pixmap();
    return {};
}

// Pixels where two images of one size differ by more than a trace in any channel.
int differingPixels(const QImage &a, const QImage &b)
{
    const int t = 16;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > t || qAbs(qGreen(p) - qGreen(q)) > t || qAbs(qBlue(p) - qBlue(q)) > t
                || qAbs(qAlpha(p) - qAlpha(q)) > t)
                ++count;
        }
    }
    return count;
}

} // namespace

class tst_Pictures : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void captionGrounds();
    void lightPicturesShowTheListing_data();
    void lightPicturesShowTheListing();
    void endCoverMatchesMainList();
    void cursorsAndIcon();
    void paintedAtRatioTwo_data();
    void paintedAtRatioTwo();
    void ratioBounds_data();
    void ratioBounds();
    void cachedPerRatio();
    void widgetPaintsForItsPainter();
};

void tst_Pictures::sizes_data()
{
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QSize>("size");

    for (int n = 1; n <= 27; ++n)
        QTest::addRow("palette %d", n) << Pictures::paletteIcon(n) << QSize(55, 55);
    QTest::addRow("empty small") << Pictures::emptySmallCell() << QSize(29, 28);
    QTest::addRow("blocked small") << Pictures::blockedSmallCell() << QSize(29, 28);
    QTest::addRow("small repeat") << Pictures::smallRepeat(5) << QSize(29, 28);
    QTest::addRow("small repeat start") << Pictures::smallRepeatStart() << QSize(29, 28);
    QTest::addRow("unknown small") << Pictures::unknownSmallCell() << QSize(29, 28);
    QTest::addRow("empty large") << Pictures::emptyLargeCell() << QSize(57, 56);
    QTest::addRow("blocked large") << Pictures::blockedLargeCell() << QSize(57, 56);
    QTest::addRow("unknown large") << Pictures::unknownLargeCell() << QSize(57, 56);
    QTest::addRow("repeat header main") << Pictures::repeatHeaderMain() << QSize(30, 28);
    QTest::addRow("repeat header sub 1") << Pictures::repeatHeaderSub1() << QSize(30, 28);
    QTest::addRow("repeat header sub 2") << Pictures::repeatHeaderSub2() << QSize(30, 28);
    QTest::addRow("action header main") << Pictures::actionHeaderMain() << QSize(30, 56);
    QTest::addRow("action header sub") << Pictures::actionHeaderSub() << QSize(30, 56);
    QTest::addRow("condition header") << Pictures::conditionHeader() << QSize(30, 56);
    QTest::addRow("end cover") << Pictures::endCover() << QSize(31, 30);
    QTest::addRow("target") << Pictures::targetPicture() << QSize(110, 109);
    QTest::addRow("digit dialog") << Pictures::digitDialogBackground() << QSize(298, 298);
    QTest::addRow("plus") << Pictures::plusButton() << QSize(33, 33);
    QTest::addRow("minus") << Pictures::minusButton() << QSize(33, 33);
    QTest::addRow("ok") << Pictures::okButton() << QSize(98, 31);
    QTest::addRow("cancel") << Pictures::cancelButton() << QSize(98, 31);
    QTest::addRow("message band") << Pictures::messageBand() << QSize(489, 83);
    QTest::addRow("message button band") << Pictures::messageButtonBand() << QSize(491, 58);
    QTest::addRow("yes") << Pictures::yesButton() << QSize(113, 30);
    QTest::addRow("no") << Pictures::noButton() << QSize(113, 30);
    QTest::addRow("instructions") << Pictures::transferInstructions() << QSize(586, 337);
    QTest::addRow("abort transfer") << Pictures::abortTransferButton() << QSize(102, 28);
    QTest::addRow("about") << Pictures::aboutPicture() << QSize(414, 313);
}

void tst_Pictures::sizes()
{
    QFETCH(QPixmap, picture);
    QFETCH(QSize, size);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), size);
}

// A time caption (black) lies right-aligned in the 31 pixels at the left of a
// time preset icon, just above its bottom; the repeat count (white) lies 9
// pixels higher on the repeat icon. Under each the picture must stay quiet
// and of the right brightness.
void tst_Pictures::captionGrounds()
{
    const QRect timeCaption(3, 40, 28, 12);
    for (int n = 5; n <= 13; ++n) {
        const auto range = lumaRange(Pictures::paletteIcon(n).toImage(), timeCaption);
        QVERIFY2(range.first >= 190, qPrintable(QStringLiteral("time icon %1 darkest %2").arg(n).arg(range.first)));
    }
    const auto range = lumaRange(Pictures::paletteIcon(23).toImage(), timeCaption.translated(0, -9));
    QVERIFY2(range.second <= 120, qPrintable(QStringLiteral("repeat icon lightest %1").arg(range.second)));
}

// A light condition's picture shows what its step does as the listing reads
// it (the listing is read back from what the robot receives): "両方" and "片側"
// show both squares in the sentence's colour, "左側" the left one in it and the
// right as either colour, "右側" the mirror. Pictures whose sentences name the
// same sensors carry the same word; others differ there.
void tst_Pictures::lightPicturesShowTheListing_data()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < kSensorReferenceIndex; ++index)
        QTest::addRow("%d: %s", index, qPrintable(toQString(lightConditionText(index)))) << index;
}

void tst_Pictures::lightPicturesShowTheListing()
{
    QFETCH(int, index);
    const auto picture = [](int i) { return Pictures::paletteIcon(lightConditionIcon(i)).toImage(); };
    const auto sensorsNamed = [](int i) { return toQString(lightConditionText(i)).section(QStringLiteral(u"のセンサー"), 0, 0); };
    const QString sentence = toQString(lightConditionText(index));
    QVERIFY(sentence.contains(QStringLiteral(u"白色")) != sentence.contains(QStringLiteral(u"黒色")));
    const QChar colour = sentence.contains(QStringLiteral(u"黒色")) ? u'B' : u'W';

    // Each square (left at x 6.5, right at x 33.5, 15 pixels wide) is read at
    // its upper left and its lower right: white, black, or split along its
    // rising diagonal for either colour.
    const QImage image = picture(index);
    const auto square = [&image](int left) {
        const auto dark = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 100; };
        const bool upper = dark(left + 4, 10);
        const bool lower = dark(left + 12, 18);
        return upper && lower ? u'B' : !upper && !lower ? u'W' : !upper ? u'E' : u'?';
    };
    const QString sensors = sensorsNamed(index);
    QString expected;
    if (sensors == u"左側")
        expected = QString(colour) + u'E';
    else if (sensors == u"右側")
        expected = QString(u'E') + colour;
    else
        expected = QString(colour) + colour;
    QCOMPARE(QString(square(6)) + square(33), expected);

    // The word lies in the lower half of the card.
    const QRect wordArea(0, 28, 55, 27);
    for (int other = 0; other < kSensorReferenceIndex; ++other) {
        const bool sameWord = picture(other).copy(wordArea) == image.copy(wordArea);
        QVERIFY2(sameWord == (sensorsNamed(other) == sensors),
                 qPrintable(QStringLiteral("word of %1 against %2").arg(index).arg(other)));
    }
    QCOMPARE(toQString(lightConditionLook(index).word), sensors);
}

// The cover hides the main list's last repeat cell, so it must be exactly the
// list's own background.
void tst_Pictures::endCoverMatchesMainList()
{
    const QImage cover = Pictures::endCover().toImage();
    for (int y = 0; y < cover.height(); ++y)
        for (int x = 0; x < cover.width(); ++x)
            QCOMPARE(cover.pixelColor(x, y).rgb(), QColor(201, 229, 253).rgb());
}

void tst_Pictures::cursorsAndIcon()
{
    // Drag cursor black, palette cursor white; both point with their tip.
    const QCursor drag = Pictures::dragCursor();
    const QCursor palette = Pictures::paletteCursor();
    QCOMPARE(drag.hotSpot(), QPoint(1, 1));
    QCOMPARE(palette.hotSpot(), QPoint(1, 1));
    const QPoint inside(4, 10);
    QVERIFY(qGray(drag.pixmap().toImage().pixel(inside)) < 60);
    QVERIFY(qGray(palette.pixmap().toImage().pixel(inside)) > 200);

    const QIcon icon = Pictures::programIcon();
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
    QVERIFY(!icon.pixmap(48).isNull());
}

// A picture at ratio 2 has twice the pixels each way, keeps its logical size,
// and is drawn at that resolution: it is no enlarged copy of the 1x picture,
// so it differs from one, sharp or smooth, along its edges and letters.
void tst_Pictures::paintedAtRatioTwo_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"time icon", "light icon", "blocked cell", "lane header", "digit dialog", "drag cursor"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_Pictures::paintedAtRatioTwo()
{
    QFETCH(QString, name);
    const QPixmap one = pictureAt(name, 1.0);
    const QPixmap two = pictureAt(name, 2.0);
    QCOMPARE(one.devicePixelRatio(), 1.0);
    QCOMPARE(two.devicePixelRatio(), 2.0);
    QCOMPARE(two.size(), one.size() * 2);
    QCOMPARE(two.deviceIndependentSize(), QSizeF(one.size()));

    const QImage sharp = two.toImage().convertToFormat(QImage::Format_ARGB32);
    for (Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
        const QImage enlarged =
            one.toImage().scaled(two.size(), Qt::IgnoreAspectRatio, mode).convertToFormat(QImage::Format_ARGB32);
        const int differing = differingPixels(sharp, enlarged);
        QVERIFY2(differing >= 50, qPrintable(QStringLiteral("%1 pixels differ from the %2 enlargement")
                                                  .arg(differing)
                                                  .arg(mode == Qt::FastTransformation ? "sharp" : "smooth")));
    }
}

// Ratios from any source give a usable picture: fractions round the pixel
// size up, nonsense paints the written size, and the extremes are bounded.
void tst_Pictures::ratioBounds_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<qreal>("paintedAt");
    QTest::addColumn<QSize>("pixels");

    QTest::newRow("1.5") << 1.5 << 1.5 << QSize(83, 83);
    QTest::newRow("1.1") << 1.1 << 1.1 << QSize(61, 61);
    QTest::newRow("3") << 3.0 << 3.0 << QSize(165, 165);
    QTest::newRow("zero") << 0.0 << 1.0 << QSize(55, 55);
    QTest::newRow("negative") << -2.0 << 1.0 << QSize(55, 55);
    QTest::newRow("not a number") << qreal(std::nan("")) << 1.0 << QSize(55, 55);
    QTest::newRow("infinite") << qreal(INFINITY) << Pictures::kLargestRatio << QSize(440, 440);
    QTest::newRow("huge") << 1000.0 << Pictures::kLargestRatio << QSize(440, 440);
    QTest::newRow("tiny") << 0.01 << Pictures::kSmallestRatio << QSize(14, 14);
}

void tst_Pictures::ratioBounds()
{
    QFETCH(qreal, ratio);
    QFETCH(qreal, paintedAt);
    QFETCH(QSize, pixels);
    const QPixmap p = Pictures::paletteIcon(9, ratio);
    QCOMPARE(p.devicePixelRatio(), paintedAt);
    QCOMPARE(p.size(), pixels);
    QVERIFY(p.deviceIndependentSize().width() >= 55);
}

// Each picture is painted once per ratio, and any picture in hand, or a copy,
// leads to the same picture at another ratio.
void tst_Pictures::cachedPerRatio()
{
    QCOMPARE(Pictures::paletteIcon(5, 2.0).cacheKey(), Pictures::paletteIcon(5, 2.0).cacheKey());
    QVERIFY(Pictures::paletteIcon(5, 2.0).cacheKey() != Pictures::paletteIcon(5).cacheKey());
    QCOMPARE(Pictures::atRatio(Pictures::paletteIcon(5), 2.0).cacheKey(), Pictures::paletteIcon(5, 2.0).cacheKey());
    QCOMPARE(Pictures::atRatio(Pictures::paletteIcon(5, 2.0), 1.0).cacheKey(), Pictures::paletteIcon(5).cacheKey());
    QCOMPARE(Pictures::atRatio(Pictures::dragCursor().pixmap(), 2.0).cacheKey(),
             Pictures::dragCursor(2.0).pixmap().cacheKey());

    // A pixmap from elsewhere, and a picture once drawn on, are not ours.
    QPixmap foreign(10, 10);
    foreign.fill(Qt::red);
    QCOMPARE(Pictures::atRatio(foreign, 2.0).cacheKey(), foreign.cacheKey());
    QPixmap changed = Pictures::paletteIcon(6);
    changed.fill(Qt::blue);
    QCOMPARE(Pictures::atRatio(changed, 2.0).cacheKey(), changed.cacheKey());
    QVERIFY(Pictures::atRatio(QPixmap(), 2.0).isNull());

    // Beyond the ratios of screens pictures are kept within a memory budget:
    // two large ones together exceed it, so the older is painted again when
    // asked for, and a copy of it still in hand is still known.
    const QPixmap bigIcon = Pictures::paletteIcon(5, 6.0);
    QCOMPARE(Pictures::paletteIcon(5, 6.0).cacheKey(), bigIcon.cacheKey());
    QCOMPARE(Pictures::atRatio(Pictures::paletteIcon(5), 6.0).cacheKey(), bigIcon.cacheKey());
    const QPixmap instructions = Pictures::transferInstructions(8.0);
    QCOMPARE(instructions.size(), QSize(586, 337) * 8);
    QCOMPARE(Pictures::aboutPicture(8.0).size(), QSize(414, 313) * 8);
    const QPixmap again = Pictures::transferInstructions(8.0);
    QVERIFY(again.cacheKey() != instructions.cacheKey());
    QCOMPARE(again.size(), instructions.size());
    QCOMPARE(Pictures::atRatio(instructions, 1.0).cacheKey(), Pictures::transferInstructions().cacheKey());

    // Many pictures painted for a new ratio one after the other, each found
    // from the picture in hand, while the cache grows.
    for (int n = 1; n <= 27; ++n) {
        const QPixmap p = Pictures::atRatio(Pictures::paletteIcon(n), 2.5);
        QCOMPARE(p.devicePixelRatio(), 2.5);
        QCOMPARE(p.cacheKey(), Pictures::paletteIcon(n, 2.5).cacheKey());
    }
}

// A picture control rendered into an image of another ratio (as a print or an
// export renders it) paints the picture for that ratio, not its screen copy.
void tst_Pictures::widgetPaintsForItsPainter()
{
    PictureWidget cell;
    Pictures::show(&cell, Pictures::paletteIcon(14));
    cell.setGeometry(0, 0, 55, 55);
    QCOMPARE(cell.pixmap().devicePixelRatio(), 1.0);

    QImage image(QSize(55, 55) * 3, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(3);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QCOMPARE(Pictures::ratioOf(painter), 3.0);
        cell.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    const QImage expected = Pictures::paletteIcon(14, 3.0).toImage().convertToFormat(image.format());
    QCOMPARE(image.size(), expected.size());
    QCOMPARE(differingPixels(image, expected), 0);

    // Scaled painters count too.
    QImage half(QSize(55, 55), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&half);
    painter.scale(0.5, 0.5);
    QCOMPARE(Pictures::ratioOf(painter), 0.5);
    painter.rotate(90);
    QCOMPARE(Pictures::ratioOf(painter), 0.5);
}

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
