// The program on a screen of device pixel ratio 2, as QT_SCALE_FACTOR=2 or a
// 2x monitor gives it: every picture on the window, the dialogs, the cursors
// and the drag image is the picture painted at ratio 2, while every control
// keeps its size in logical pixels.

#include "aboutbox.h"
#include "dragcontroller.h"
#include "listgrid.h"
#include "mainwindow.h"
#include "menusnapshot.h"
#include "palette.h"
#include "picturebutton.h"
#include "pictures.h"
#include "picturewidget.h"
#include "tabstrip.h"
#include "timepresetdialog.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <memory>

using namespace robomichi;

namespace {

// The named picture at a ratio.
QPixmap pictureAt(const QString &name, qreal ratio)
{
    static const QHash<QString, QPixmap (*)(qreal)> pictures{
        {QStringLiteral("emptySmall"), &Pictures::emptySmallCell},
        {QStringLiteral("emptyLarge"), &Pictures::emptyLargeCell},
        {QStringLiteral("repeatHeaderMain"), &Pictures::repeatHeaderMain},
        {QStringLiteral("actionHeaderMain"), &Pictures::actionHeaderMain},
        {QStringLiteral("conditionHeader"), &Pictures::conditionHeader},
        {QStringLiteral("endCover"), &Pictures::endCover},
    };
    if (name.startsWith(QLatin1String("palette")))
        return Pictures::paletteIcon(name.mid(7).toInt(), ratio);
    return pictures.value(name)(ratio);
}

// The middle of a widget as the screen shows it, in device pixels, away from
// the transparent corners where the ground shows through.
QImage shownMiddle(QWidget *w)
{
    const QImage shown = w->grab().toImage();
    return shown.copy(shown.rect().adjusted(12, 12, -12, -12)).convertToFormat(QImage::Format_ARGB32);
}

QImage middleOf(const QPixmap &picture)
{
    const QImage image = picture.toImage();
    return image.copy(image.rect().adjusted(12, 12, -12, -12)).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class tst_PictureDisplay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowPictures_data();
    void windowPictures();
    void cellsFollowTheMenu();
    void cursorsAndDragImage();
    void dialogs();

private:
    std::unique_ptr<MainWindow> mWin;
};

void tst_PictureDisplay::init()
{
    mWin = std::make_unique<MainWindow>();
    mWin->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWin.get()));
    QCOMPARE(mWin->devicePixelRatioF(), 2.0);
}

void tst_PictureDisplay::cleanup()
{
    mWin.reset();
}

void tst_PictureDisplay::windowPictures_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");

    QTest::newRow("palette: forward") << "FlatImage1" << "palette1" << QSize(55, 55);
    QTest::newRow("palette: time 1") << "FlatImage5" << "palette5" << QSize(55, 55);
    QTest::newRow("palette: light 0") << "FlatImage14" << "palette14" << QSize(55, 55);
    QTest::newRow("repeat cell") << "MlxImg100" << "emptySmall" << QSize(29, 28);
    QTest::newRow("action cell") << "MlxImg200" << "emptyLarge" << QSize(57, 56);
    QTest::newRow("condition cell") << "MlxImg3023" << "emptyLarge" << QSize(57, 56);
    QTest::newRow("repeat header") << "FlatImage28" << "repeatHeaderMain" << QSize(30, 28);
    QTest::newRow("action header") << "FlatImage29" << "actionHeaderMain" << QSize(30, 56);
    QTest::newRow("condition header") << "FlatImage30" << "conditionHeader" << QSize(30, 56);
    QTest::newRow("end cover") << "FlatImage46" << "endCover" << QSize(31, 30);
}

// Each picture control shows the picture at ratio 2 in the size written for
// it, and the screen shows those pixels, not an enlarged 1x picture.
void tst_PictureDisplay::windowPictures()
{
    QFETCH(QString, control);
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    auto *label = mWin->findChild<QLabel *>(control);
    QVERIFY(label);
    QCOMPARE(label->size(), size);
    QCOMPARE(label->pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(label->pixmap().deviceIndependentSize(), QSizeF(size));
    QCOMPARE(label->pixmap().toImage(), pictureAt(picture, 2.0).toImage());
    if (label->isVisible())
        QCOMPARE(shownMiddle(label), middleOf(pictureAt(picture, 2.0)));
}

// Cells given new pictures by the menu, and headers by the list tabs, get
// them at ratio 2 as well.
void tst_PictureDisplay::cellsFollowTheMenu()
{
    MenuSnapshot s = makeSnapshot(Menu{}, 0, 0);
    s.lists[0].action[0] = kForwardCode;
    s.lists[0].action[1] = 0x14;   // a motion with no picture
    mWin->selectTabs(mWin->document().loadRecord(s));
    PictureWidget *forward = mWin->listGrid()->cell(0, Lane::Action, 0);
    QCOMPARE(forward->size(), QSize(57, 56));
    QCOMPARE(forward->pixmap().toImage(), Pictures::paletteIcon(1, 2.0).toImage());
    QCOMPARE(mWin->listGrid()->cell(0, Lane::Action, 1)->pixmap().toImage(), Pictures::unknownLargeCell(2.0).toImage());

    mWin->listGrid()->setTabIndex(1);
    auto *header = mWin->findChild<QLabel *>(QStringLiteral("FlatImage28"));
    QCOMPARE(header->pixmap().toImage(), Pictures::repeatHeaderSub1(2.0).toImage());
    mWin->listGrid()->setTabIndex(0);
    QCOMPARE(header->pixmap().toImage(), Pictures::repeatHeaderMain(2.0).toImage());
}

// The palette cursor on icons and captions, the drag cursor and the drag
// image are all at ratio 2, with the hot spot still at the arrow's tip.
void tst_PictureDisplay::cursorsAndDragImage()
{
    for (const char *name : {"FlatImage5", "Label73", "Label154"}) {
        auto *w = mWin->findChild<QWidget *>(QString::fromLatin1(name));
        QVERIFY2(w, name);
        QCOMPARE(w->cursor().pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(w->cursor().pixmap().toImage(), Pictures::paletteCursor(2.0).pixmap().toImage());
        QCOMPARE(w->cursor().hotSpot(), QPoint(1, 1));
    }

    // A drag from the forward icon: pressed, then moved past the threshold.
    PictureWidget *icon = mWin->palette()->icon(1);
    const QPoint start = icon->mapToGlobal(QPoint(20, 20));
    const auto send = [icon](QEvent::Type type, QPoint global, Qt::MouseButtons held) {
        QMouseEvent e(type, icon->mapFromGlobal(QPointF(global)), QPointF(global), Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(icon, &e);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    send(QEvent::MouseMove, start + QPoint(11, 0), Qt::LeftButton);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->pixmap().toImage(), Pictures::dragCursor(2.0).pixmap().toImage());
    auto *image = mWin->findChild<PictureWidget *>(QStringLiteral("FlatImage31"));
    QVERIFY(image);
    QCOMPARE(image->pixmap().toImage(), Pictures::paletteIcon(1, 2.0).toImage());
    QCOMPARE(image->pixmap().devicePixelRatio(), 2.0);
    send(QEvent::MouseButtonRelease, start + QPoint(11, 0), Qt::NoButton);
    QVERIFY(!QApplication::overrideCursor());
}

// The digit dialog's background and picture buttons and the About picture
// are at ratio 2 in their written sizes.
void tst_PictureDisplay::dialogs()
{
    TimePresetDialog preset(0, 10, mWin.get());
    preset.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preset));
    auto *background = preset.findChild<QLabel *>(QStringLiteral("Image1"));
    QVERIFY(background);
    QCOMPARE(background->size(), QSize(298, 298));
    QCOMPARE(background->pixmap().toImage(), Pictures::digitDialogBackground(2.0).toImage());
    int plusButtons = 0;
    for (PictureButton *button : preset.findChildren<PictureButton *>()) {
        if (button->size() == QSize(33, 33) && button->y() == 0) {
            QCOMPARE(shownMiddle(button), middleOf(Pictures::plusButton(2.0)));
            ++plusButtons;
        }
    }
    QCOMPARE(plusButtons, 3);

    AboutBox about(mWin.get());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto *picture = about.findChild<QLabel *>(QStringLiteral("Image1"));
    QVERIFY(picture);
    QCOMPARE(picture->size(), QSize(414, 313));
    QCOMPARE(picture->pixmap().toImage(), Pictures::aboutPicture(2.0).toImage());
}

int main(int argc, char **argv)
{
    // A screen of ratio 2, as a user's setting gives it; the offscreen
    // platform the tests run on honours it like any other.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    tst_PictureDisplay test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picturedisplay.moc"
