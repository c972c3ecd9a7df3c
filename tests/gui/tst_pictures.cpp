// The drawn pictures: every one exists at the size the windows lay out with,
// and the places where captions are laid on icons keep the contrast the
// caption colour needs.
#include "pictures.h"

#include <QtTest>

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

} // namespace

class tst_Pictures : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void captionGrounds();
    void endCoverMatchesMainList();
    void cursorsAndIcon();
};

void tst_Pictures::sizes_data()
{
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QSize>("size");

    for (int n = 1; n <= 27; ++n)
        QTest::addRow("palette %d", n) << Pictures::paletteIcon(n) << QSize(55, 55);
    QTest::addRow("empty small") << Pictures::emptySmallCell() << QSize(29, 28);
    QTest::addRow("blocked small") << Pictures::blockedSmallCell() << QSize(29, 28);
    QTest::addRow("small repeat") << Pictures::smallRepeat() << QSize(29, 28);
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

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
