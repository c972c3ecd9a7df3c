// A drag with real X input: the program runs on the X display, xdotool presses
// the forward icon and drags it onto the action cell of step 1, and the test
// reads the result off the screen. The places of the icon and the cell are
// found in a screen grab by their pictures, painted here by the same code the
// program uses; the grab also shows the red drop frame before the release and,
// after it, the forward picture in the cell, preset ① in the condition cell and
// the value label "1.0" (the glyphs of the palette's own "1.0" caption).
// A drag interrupted by the edit menu's key leaves nothing behind on the screen.
// A drag moved as briskly as a real hand moves it, in a few long jumps with
// the release straight after the last, lands where it is released.

#include "mainwindow.h"
#include "pictures.h"
#include "programsetup.h"
#include "realeditor.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <QScopeGuard>

#include <algorithm>
#include <memory>
#include <optional>

using namespace robomichi;

namespace {

using realeditor::xdotool;

int channelDiff(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

int luminance(QRgb c) { return (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100; }

// A picture to look for: its opaque pixels, and a spread-out sample of them
// that rules out most places cheaply.
struct Pattern {
    QSize size;
    QList<QPoint> points;
    QList<QRgb> colours;
    QList<int> sample;

    explicit Pattern(const QPixmap &picture)
    {
        const QImage img = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        size = img.size();
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                if (qAlpha(c) == 255) {
                    points << QPoint(x, y);
                    colours << c;
                }
            }
        }
        const int step = std::max<qsizetype>(1, points.size() / 24);
        for (int i = 0; i < points.size(); i += step)
            sample << i;
    }

    // Mean difference per pixel (sum of three channels) at `at`; pixels in
    // `ignore` (relative to the picture) are left out.
    double diffAt(const QImage &screen, QPoint at, const QRect &ignore = QRect()) const
    {
        qint64 sum = 0;
        int n = 0;
        for (int i = 0; i < points.size(); ++i) {
            if (ignore.contains(points[i]))
                continue;
            sum += channelDiff(screen.pixel(at + points[i]), colours[i]);
            ++n;
        }
        return n ? double(sum) / n : 1e9;
    }

    // The first place (row by row) in `area` where the picture is shown.
    std::optional<QPoint> find(const QImage &screen, QRect area, const QRect &ignore = QRect(),
                               double tolerance = 12.0) const
    {
        area &= QRect(QPoint(0, 0), screen.size() - size + QSize(1, 1));
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QPoint at(x, y);
                bool likely = true;
                for (int i : sample) {
                    if (ignore.contains(points[i]))
                        continue;
                    if (channelDiff(screen.pixel(at + points[i]), colours[i]) > 90) {
                        likely = false;
                        break;
                    }
                }
                if (likely && diffAt(screen, at, ignore) <= tolerance)
                    return at;
            }
        }
        return std::nullopt;
    }
};

} // namespace

class tst_DragX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void dragForwardOntoStepOne();
    void editMenuMidDragEndsTheDrag();
    void quickDragLandsWhereReleased_data();
    void quickDragLandsWhereReleased();

private:
    // Starts the program and finds the forward icon, preset 1 and the action
    // cell of step 1 on the screen.
    void openEditor();
    // Presses in the forward icon and carries the image so that its top-left
    // corner lands 20 pixels below the cell's top-left corner, then waits for
    // the red frame; the button stays down.
    void carryForwardOverCell();

    // The program's window as it is on the screen now, and where it lies.
    QImage grab() const
    {
        return QGuiApplication::primaryScreen()->grabWindow(0, mWindow.x(), mWindow.y(), mWindow.width(),
                                                            mWindow.height()).toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QString screenPoint(QPoint inWindow) const
    {
        const QPoint p = mWindow.topLeft() + inWindow;
        return QStringLiteral("%1 %2").arg(p.x()).arg(p.y());
    }
    // The red frame around the action cell of step 1; the image hides its
    // lower part.
    bool frameShown(const QImage &img) const
    {
        static const QPoint frameEdge[] = {QPoint(10, 0), QPoint(45, 0), QPoint(0, 10), QPoint(56, 10)};
        for (const QPoint &p : frameEdge) {
            const QRgb c = img.pixel(mCell + p);
            if (qRed(c) < 200 || qGreen(c) > 60 || qBlue(c) > 60)
                return false;
        }
        return true;
    }
    // The menu bar and what opens under it at the left, with the edit menu
    // open: the way its first command "元に戻す (&U)" is drawn tells whether
    // there is anything to undo.
    QImage editMenu();

    std::unique_ptr<QProcess> mEditor;
    QRect mWindow;
    QRect mPaletteArea;
    QRect mListArea;
    QRect mMenuArea;
    QPoint mIcon;
    QPoint mPreset;
    QPoint mCell;
    QImage mBefore;
    const Pattern mForward{Pictures::paletteIcon(1)};
    const Pattern mPresetOne{Pictures::paletteIcon(5)};
    const Pattern mEmptyCell{Pictures::emptyLargeCell()};
    const Pattern mLeftTurn{Pictures::paletteIcon(2)};
};

void tst_DragX11::initTestCase()
{
    if (const QString missing = realeditor::missingForRealWindows(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    setUpApplication(*qApp);
}

void tst_DragX11::cleanup()
{
    xdotool({"mouseup", "1"});
    if (mEditor) {
        mEditor->kill();
        mEditor->waitForFinished(10000);
        mEditor.reset();
    }
}

void tst_DragX11::openEditor()
{
    mEditor = std::make_unique<QProcess>();
    const QString id = realeditor::startAndFindWindow(*mEditor);
    QVERIFY2(!id.isEmpty(), "the window ロボミチ did not appear");
    // A window manager gives a new window the keyboard; a bare X display does
    // not (the menu keys need it).
    xdotool({"windowfocus", "--sync", id});
    mWindow = realeditor::windowRects(id).client;
    QVERIFY2(mWindow.width() >= MainWindow::kClientWidth && mWindow.height() >= MainWindow::kClientHeight,
             qPrintable(QStringLiteral("window %1 x %2").arg(mWindow.width()).arg(mWindow.height())));
    QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(mWindow));

    // The client area is the window below the menu bar. The palette stands in
    // its upper part, the lists in its lower part right of the lane headers.
    const int clientTop = mWindow.height() - MainWindow::kClientHeight;
    mPaletteArea = QRect(232, clientTop, 660, 250);
    mListArea = QRect(263, clientTop + 261, 625, 237);
    mMenuArea = QRect(0, 0, 300, clientTop + 150);

    std::optional<QPoint> icon;
    std::optional<QPoint> preset;
    std::optional<QPoint> cell;
    QTRY_VERIFY_WITH_TIMEOUT((mBefore = grab(), icon = mForward.find(mBefore, mPaletteArea),
                              preset = mPresetOne.find(mBefore, mPaletteArea, QRect(0, 30, 55, 25)),
                              cell = mEmptyCell.find(mBefore, mListArea), icon && preset && cell),
                             30000);
    mIcon = *icon;
    mPreset = *preset;
    mCell = *cell;
}

void tst_DragX11::carryForwardOverCell()
{
    // The drag takes hold where the mouse first lies more than 10 pixels
    // right of the press, 12 pixels along; a few pixels either way still
    // leave the image over this one cell only.
    const QPoint press = mIcon + QPoint(27, 27);
    const QPoint grabOffset = QPoint(27 + 12, 27);
    const QPoint target = mCell + QPoint(0, 20) + grabOffset;
    QStringList path{"mousemove", screenPoint(press), "mousedown", "1"};
    for (int dx = 4; dx <= 16; dx += 4)
        path << "sleep" << "0.02" << "mousemove" << screenPoint(press + QPoint(dx, 0));
    const QPoint from = press + QPoint(16, 0);
    for (int i = 1; i <= 10; ++i)
        path << "sleep" << "0.02" << "mousemove" << screenPoint(from + (target - from) * i / 10);
    xdotool(QStringList{"mousemove", "--sync", screenPoint(press)});
    xdotool(path.join(QLatin1Char(' ')).split(QLatin1Char(' ')));
    QTRY_VERIFY2_WITH_TIMEOUT(frameShown(grab()), "no drop frame around the action cell of step 1", 20000);
}

QImage tst_DragX11::editMenu()
{
    // The keys go to the window under the mouse when no window manager gives
    // the focus: the mouse rests on the transfer position panel.
    xdotool({"mousemove", "--sync", screenPoint(QPoint(110, mWindow.height() - 120))});
    const QImage closed = grab().copy(mMenuArea);
    xdotool({"key", "alt+e"});
    // Open, and painted: two grabs in a row agree.
    QImage shown;
    QImage again;
    const auto opened = [&] {
        shown = again;
        again = grab().copy(mMenuArea);
        return again != closed && again == shown;
    };
    // (The checks run in lambdas: a failed one returns from there.)
    [&] { QTRY_VERIFY_WITH_TIMEOUT(opened(), 10000); }();
    xdotool({"key", "Escape"});
    [&] { QTRY_COMPARE_WITH_TIMEOUT(grab().copy(mMenuArea), closed, 10000); }();
    return shown;
}

void tst_DragX11::dragForwardOntoStepOne()
{
    openEditor();
    if (QTest::currentTestFailed())
        return;

    // The palette's own "1.0" caption: the dark pixels on preset ①'s icon that
    // its picture does not have.
    QList<QPoint> glyphs;
    for (int i = 0; i < mPresetOne.points.size(); ++i) {
        const QRgb shown = mBefore.pixel(mPreset + mPresetOne.points[i]);
        if (luminance(shown) < 90 && luminance(mPresetOne.colours[i]) > 150)
            glyphs << mPresetOne.points[i];
    }
    QVERIFY2(glyphs.size() >= 8, "no caption found on preset 1");
    QRect glyphBox;
    for (const QPoint &g : glyphs)
        glyphBox |= QRect(g, QSize(1, 1));
    for (QPoint &g : glyphs)
        g -= glyphBox.topLeft();

    carryForwardOverCell();
    if (QTest::currentTestFailed())
        return;
    xdotool({"mouseup", "1"});

    // The cell shows forward, the condition cell below preset ① with "1.0" on it.
    const QRect near(mCell - QPoint(3, 3), QSize(7, 7));
    const QRect labelArea(0, 30, 55, 25);
    std::optional<QPoint> shownForward;
    std::optional<QPoint> shownPreset;
    QImage after;
    QTRY_VERIFY_WITH_TIMEOUT((after = grab(), shownForward = mForward.find(after, near),
                              shownPreset = mPresetOne.find(after, near.translated(0, 66), labelArea),
                              shownForward && shownPreset && !frameShown(after)),
                             20000);
    // Dark where the glyphs lie, over a part of the picture that is light: the
    // darkness is the caption's.
    const QImage presetPicture = Pictures::paletteIcon(5).toImage().convertToFormat(QImage::Format_ARGB32);
    bool captionFound = false;
    for (int y = 0; y < 56 && !captionFound; ++y) {
        for (int x = 0; x < 57 && !captionFound; ++x) {
            captionFound = std::all_of(glyphs.begin(), glyphs.end(), [&](const QPoint &g) {
                const QPoint inPicture = QPoint(x, y) + g;
                const QPoint p = *shownPreset + inPicture;
                return presetPicture.valid(inPicture) && luminance(presetPicture.pixel(inPicture)) > 150
                    && after.valid(p) && luminance(after.pixel(p)) < 110;
            });
        }
    }
    QVERIFY2(captionFound, "the value label of step 1 does not show 1.0");
}

// Alt+E while the button holds a drag opens the edit menu, which takes the
// mouse: the release and Escape go to the menu. The drag must be gone with its
// image and frame, nothing dropped and nothing to undo, and the next drag works.
void tst_DragX11::editMenuMidDragEndsTheDrag()
{
    openEditor();
    if (QTest::currentTestFailed())
        return;
    const QImage menuAtStart = editMenu();
    if (QTest::currentTestFailed())
        return;

    carryForwardOverCell();
    if (QTest::currentTestFailed())
        return;
    xdotool({"key", "alt+e"});
    xdotool({"mouseup", "1"});
    xdotool({"key", "Escape"});

    // The menu closed, the image gone from the list (the palette still shows
    // the icon), no frame, the cell empty.
    const QRect near(mCell - QPoint(3, 3), QSize(7, 7));
    QImage after;
    QTRY_VERIFY2_WITH_TIMEOUT((after = grab(), after.copy(mMenuArea) == mBefore.copy(mMenuArea)
                               && !frameShown(after) && !mForward.find(after, mListArea)
                               && mEmptyCell.find(after, near) && mForward.find(after, mPaletteArea)),
                              "the drag image or its frame stays after the menu closed", 20000);
    // Nothing to undo: the edit menu looks as it did at start.
    QCOMPARE(editMenu(), menuAtStart);

    carryForwardOverCell();
    if (QTest::currentTestFailed())
        return;
    xdotool({"mouseup", "1"});
    QTRY_VERIFY_WITH_TIMEOUT((after = grab(), mForward.find(after, near) && !frameShown(after)), 20000);
    QVERIFY(editMenu() != menuAtStart);
}

void tst_DragX11::quickDragLandsWhereReleased_data()
{
    QTest::addColumn<int>("moves");     // from the press to the release point
    QTest::addColumn<QString>("pause"); // between two moves, in seconds
    QTest::addRow("80 moves of 5 px") << 80 << QStringLiteral("0.015");
    QTest::addRow("20 moves of 20 px") << 20 << QStringLiteral("0.015");
    QTest::addRow("10 moves of 40 px") << 10 << QStringLiteral("0.015");
    QTest::addRow("4 jumps, no pause") << 4 << QStringLiteral("0");
}

// From the left turn on the basic page to the action cell of main step 6; the
// image lies over the icon as pressed, so a release with the mouse where the
// press was on the icon, offset to the cell, puts it squarely on that cell.
void tst_DragX11::quickDragLandsWhereReleased()
{
    QFETCH(int, moves);
    QFETCH(QString, pause);
    openEditor();
    if (QTest::currentTestFailed())
        return;
    const std::optional<QPoint> leftTurn = mLeftTurn.find(mBefore, mPaletteArea);
    QVERIFY(leftTurn);
    // Step 2's empty action cell is the first one right of step 1's; the
    // steps stand at one pitch.
    const std::optional<QPoint> second =
        mEmptyCell.find(mBefore, QRect(mCell + QPoint(10, 0), QSize(200, 1)));
    QVERIFY(second);
    const QPoint stepSix = mCell + (*second - mCell) * 5;

    const QPoint grabbed(27, 27);
    const QPoint press = *leftTurn + grabbed;
    const QPoint release = stepSix + grabbed;
    QStringList path{"mousemove", screenPoint(press), "mousedown", "1"};
    for (int i = 1; i <= moves; ++i)
        path << "sleep" << pause << "mousemove" << screenPoint(press + (release - press) * i / moves);
    path << "mouseup" << "1";
    xdotool(QStringList{"mousemove", "--sync", screenPoint(press)});
    xdotool(path.join(QLatin1Char(' ')).split(QLatin1Char(' ')));

    const QRect near(stepSix - QPoint(3, 3), QSize(7, 7));
    QImage after;
    QTRY_VERIFY2_WITH_TIMEOUT((after = grab(), mLeftTurn.find(after, near).has_value()),
                              "the left turn is not on step 6", 20000);
    // Only there: step 5 and step 7 are still empty.
    QVERIFY(mEmptyCell.find(after, near.translated(mCell - *second)));
    QVERIFY(mEmptyCell.find(after, near.translated(*second - mCell)));
}

QTEST_MAIN(tst_DragX11)
#include "tst_drag_x11.moc"
