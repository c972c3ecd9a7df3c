#include "tabstrip.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace robomichi;

namespace {

const QColor kHostColor(230, 230, 230);
const QColor kPageColor(210, 229, 253);
const QColor kUnselected(213, 233, 219);
const QColor kBorder(90, 90, 90);
const QStringList kListCaptions{QStringLiteral("メニュー"), QStringLiteral("サブメニュー 1"),
                                QStringLiteral("サブメニュー２")};
const QStringList kPaletteCaptions{QStringLiteral("基 本 動 作"), QStringLiteral("応 用 動 作")};

QFont japaneseFont(int pixels, bool bold = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("MS UI Gothic"), QStringLiteral("IPAGothic"),
                   QStringLiteral("IPAPGothic")});
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// A tab control on a plain grey window with a line edit that holds the focus
// until something takes it.
struct Fixture {
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    QLineEdit *edit = new QLineEdit(host.get());
    TabStrip *tab = new TabStrip(host.get());

    explicit Fixture(TabStrip::TabPosition position)
    {
        host->setAutoFillBackground(true);
        QPalette pal = host->palette();
        pal.setColor(QPalette::Window, kHostColor);
        host->setPalette(pal);
        host->resize(700, 320);
        edit->setGeometry(0, 290, 100, 20);
        tab->setTabPosition(position);
        tab->setColor(kPageColor);
        tab->setColor(0, kBorder);
        tab->setColor(1, kUnselected);
        if (position == TabStrip::fpLeft) {
            // The palette: two tabs sharing the left edge.
            tab->setGeometry(10, 10, 655, 242);
            tab->setFont(japaneseFont(14, true));
            tab->setTabWidth(30);
            tab->setTabSpacing(1);
            tab->setTabHeight(120);
            tab->setTabs(kPaletteCaptions);
        } else {
            // The list tabs.
            tab->setGeometry(10, 10, 625, 237);
            tab->setFont(japaneseFont(14));
            tab->setTabHeight(20);
            tab->setTabs(kListCaptions);
        }
    }

    void show()
    {
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        edit->setFocus();
    }

    // The control as it appears on its parent, in the control's coordinates.
    QImage shot() const { return host->grab(tab->geometry()).toImage(); }
};

QString rgb(const QColor &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

QString rgbAt(const QImage &img, const QPoint &p) { return rgb(img.pixelColor(p)); }

struct Ink {
    int red = 0;
    int black = 0;
    int other = 0;   // clearly darker than any fill but neither red nor black
};

// Counts the caption pixels inside r: strong red, near black, and other dark
// pixels such as the anti-aliased edges of a dimmed caption.
Ink inkIn(const QImage &img, const QRect &r, const QColor &fill)
{
    Ink ink;
    const QRect area = r.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() >= 200 && c.green() <= 70 && c.blue() <= 70)
                ++ink.red;
            else if (c.red() <= 70 && c.green() <= 70 && c.blue() <= 70)
                ++ink.black;
            else if (c != fill)
                ++ink.other;
        }
    }
    return ink;
}

// A point inside place r, left of a centred caption and clear of the outline.
QPoint fillPoint(const QRect &r) { return QPoint(r.left() + 4, r.center().y()); }

} // namespace

class TstFlatTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placesAndCaptions_data();
    void placesAndCaptions();
    void placeGeometry();
    void pageArea_data();
    void pageArea();
    void tabIndexClamping_data();
    void tabIndexClamping();
    void hiddenTabs_data();
    void hiddenTabs();
    void hiddenTabsPainting();
    void hideShowOnlyRepaint();
    void mousePress();
    void keyboard_data();
    void keyboard();
    void focusMark();
    void verticalCaption();
    void leftEdgeFrame();
    void disabledLook();
    void noCaptions();
    void ansiLength_data();
    void ansiLength();
};

void TstFlatTab::initTestCase()
{
    const QFontInfo info(japaneseFont(14));
    if (!info.family().contains(QLatin1String("IPA")) && !info.family().contains(QLatin1String("Gothic")))
        qWarning("no Japanese font found, captions may show as boxes: %s", qPrintable(info.family()));
}

void TstFlatTab::placesAndCaptions_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<QColor>>("fills");

    const QColor l0(201, 229, 253), l1(150, 206, 253), l2(100, 183, 253);
    QTest::addRow("list tabs, place 1 selected") << kListCaptions << 1 << QList<QColor>{l0, l1, l2};
    QTest::addRow("list tabs, place 0 selected") << kListCaptions << 0 << QList<QColor>{l0, l1, l2};
    QTest::addRow("list tabs, place 2 selected") << kListCaptions << 2 << QList<QColor>{l0, l1, l2};
    // From the fourth place on an unselected tab takes ColorUnselectedTab and a
    // selected one the page colour.
    const QStringList four = kListCaptions + QStringList{QStringLiteral("D")};
    QTest::addRow("fourth place unselected") << four << 0 << QList<QColor>{l0, l1, l2, kUnselected};
    QTest::addRow("fourth place selected") << four << 3 << QList<QColor>{l0, l1, l2, kPageColor};
}

void TstFlatTab::placesAndCaptions()
{
    QFETCH(QStringList, captions);
    QFETCH(int, selected);
    QFETCH(QList<QColor>, fills);

    Fixture f(TabStrip::fpTop);
    f.tab->setTabs(captions);
    f.tab->setTabIndex(selected);
    const QImage img = f.shot();

    const int th = f.tab->tabHeight();
    for (int p = 0; p < captions.size(); ++p) {
        const QRect place = f.tab->tabPlace(p);
        QCOMPARE(rgbAt(img, fillPoint(place)), rgb(fills[p]));

        const QList<QRect> lines = f.tab->captionLines(p);
        QCOMPARE(lines.size(), 1);
        QVERIFY(place.contains(lines[0].center()));
        const Ink ink = inkIn(img, lines[0], fills[p]);
        if (p == selected) {
            QVERIFY2(ink.red > 0 && ink.black == 0, qPrintable(QString::number(p)));
        } else {
            QVERIFY2(ink.black > 0 && ink.red == 0, qPrintable(QString::number(p)));
        }

        // The page edge is open under the selected tab only: the selected
        // place runs into it, every other place sits on the frame line.
        const QPoint onEdge(place.center().x(), th);
        QCOMPARE(rgbAt(img, onEdge), rgb(p == selected ? fills[p] : kBorder));
        QCOMPARE(rgbAt(img, QPoint(place.left(), 0)), rgb(p == selected ? kBorder : fills[p]));
    }

    // Around the tabs the parent shows through; the page interior has Color.
    const QRect last = f.tab->tabPlace(int(captions.size()) - 1);
    QCOMPARE(rgbAt(img, QPoint(last.right() + 5, th / 2)), rgb(kHostColor));
    QCOMPARE(rgbAt(img, QPoint(300, 150)), rgb(kPageColor));
    QCOMPARE(rgbAt(img, QPoint(0, 150)), rgb(kBorder));
    QCOMPARE(rgbAt(img, QPoint(300, f.tab->height() - 1)), rgb(kBorder));
    QCOMPARE(rgbAt(img, QPoint(f.tab->width() - 1, 150)), rgb(kBorder));
}

void TstFlatTab::placeGeometry()
{
    Fixture f(TabStrip::fpTop);
    const QFontMetrics fm(f.tab->font());

    // Captions are trimmed; the first "&" takes no room on the tab.
    f.tab->setTabs({QStringLiteral("  メニュー "), QStringLiteral("&Sub&1"), QStringLiteral("x")});
    QCOMPARE(f.tab->tabs().first(), QStringLiteral("メニュー"));
    f.tab->setTabSpacing(3);
    const int w0 = fm.horizontalAdvance(QStringLiteral("メニュー")) + 20;
    const int w1 = fm.horizontalAdvance(QStringLiteral("Sub&1")) + 20;
    QCOMPARE(f.tab->tabPlace(0), QRect(0, 0, w0, 20));
    QCOMPARE(f.tab->tabPlace(1), QRect(w0 + 3, 0, w1, 20));
    QCOMPARE(f.tab->tabPlace(2).left(), w0 + 3 + w1 + 3);
    QCOMPARE(f.tab->tabPlace(3), QRect());

    f.tab->setTabPosition(TabStrip::fpBottom);
    QCOMPARE(f.tab->tabPlace(1), QRect(w0 + 3, 237 - 20, w1, 20));
    f.tab->resize(625, 300);
    QCOMPARE(f.tab->tabPlace(0).top(), 300 - 20);

    f.tab->setTabPosition(TabStrip::fpLeft);
    f.tab->setTabWidth(30);
    f.tab->setTabHeight(50);
    QCOMPARE(f.tab->tabPlace(0), QRect(0, 0, 30, 50));
    QCOMPARE(f.tab->tabPlace(2), QRect(0, 106, 30, 50));

    // A larger font widens the places on the top edge.
    f.tab->setTabPosition(TabStrip::fpTop);
    const int before = f.tab->tabPlace(0).width();
    f.tab->setFont(japaneseFont(20));
    QVERIFY(f.tab->tabPlace(0).width() > before);

    // Negative sizes are stored as 0.
    f.tab->setTabWidth(-4);
    f.tab->setTabHeight(-1);
    f.tab->setTabSpacing(-7);
    QCOMPARE(f.tab->tabWidth(), 0);
    QCOMPARE(f.tab->tabHeight(), 0);
    QCOMPARE(f.tab->tabSpacing(), 0);
    QCOMPARE(f.tab->tabPlace(1).left(), f.tab->tabPlace(0).right() + 1);
}

void TstFlatTab::pageArea_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("border");
    QTest::addColumn<QRect>("area");

    // 625 x 237 control, tab height 20, tab width 30.
    QTest::addRow("top") << int(TabStrip::fpTop) << 0 << QRect(1, 21, 623, 215);
    QTest::addRow("top, border 2") << int(TabStrip::fpTop) << 2 << QRect(3, 23, 619, 211);
    QTest::addRow("bottom") << int(TabStrip::fpBottom) << 0 << QRect(1, 1, 623, 215);
    QTest::addRow("left") << int(TabStrip::fpLeft) << 0 << QRect(31, 1, 593, 235);
    QTest::addRow("left, border 1") << int(TabStrip::fpLeft) << 1 << QRect(32, 2, 591, 233);
}

void TstFlatTab::pageArea()
{
    QFETCH(int, position);
    QFETCH(int, border);
    QFETCH(QRect, area);

    Fixture f(TabStrip::fpTop);
    f.show();
    auto *page = new QWidget;
    f.tab->addPage(page);
    QCOMPARE(page->parentWidget(), f.tab);
    f.tab->setTabWidth(30);
    f.tab->setTabPosition(TabStrip::TabPosition(position));
    f.tab->setBorderWidth(border);
    QCOMPARE(f.tab->pageArea(), area);
    QCOMPARE(page->geometry(), area);

    // Pages follow a resize of the control.
    f.tab->resize(f.tab->width() + 10, f.tab->height() + 4);
    QCOMPARE(page->geometry(), area.adjusted(0, 0, 10, 4));
    QCOMPARE(page->geometry(), f.tab->pageArea());

    // A page deleted by its owner is dropped.
    delete page;
    QVERIFY(f.tab->pages().isEmpty());
    f.tab->resize(100, 100);
}

void TstFlatTab::tabIndexClamping_data()
{
    QTest::addColumn<int>("captions");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stored");

    QTest::addRow("above the last") << 2 << 5 << 1;
    QTest::addRow("negative") << 2 << -1 << 0;
    QTest::addRow("last") << 2 << 1 << 1;
    QTest::addRow("same value as before") << 2 << 0 << 0;
    QTest::addRow("no captions") << 0 << 3 << 0;
    QTest::addRow("no captions, negative") << 0 << -2 << 0;
}

void TstFlatTab::tabIndexClamping()
{
    QFETCH(int, captions);
    QFETCH(int, index);
    QFETCH(int, stored);

    Fixture f(TabStrip::fpLeft);
    f.tab->setTabs(kPaletteCaptions.mid(0, captions));
    QCOMPARE(f.tab->tabIndex(), 0);
    QSignalSpy spy(f.tab, &TabStrip::tabIndexSet);
    f.tab->setTabIndex(index);
    QCOMPARE(f.tab->tabIndex(), stored);
    QCOMPARE(spy.count(), 1);
    f.tab->setTabIndex(index);   // the event fires again for the same value
    QCOMPARE(spy.count(), 2);
    QCOMPARE(f.tab->selectedTab(), captions == 0 ? 0 : stored);
}

void TstFlatTab::hiddenTabs_data()
{
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("visible");
    QTest::addColumn<int>("selectedTab");

    QTest::addRow("none hidden") << QList<int>{} << 2 << 3 << 2;
    QTest::addRow("tab 1 hidden, place 1") << QList<int>{1} << 1 << 2 << 2;
    QTest::addRow("tab 0 hidden, place 0") << QList<int>{0} << 0 << 2 << 1;
    QTest::addRow("tabs 1 and 2 hidden") << QList<int>{1, 2} << 0 << 1 << 0;
    QTest::addRow("index past the visible tabs") << QList<int>{1, 2} << 2 << 1 << 3;
    QTest::addRow("all hidden") << QList<int>{0, 1, 2} << 0 << 0 << 3;
    QTest::addRow("unknown numbers") << QList<int>{-1, 7} << 1 << 3 << 1;
}

void TstFlatTab::hiddenTabs()
{
    QFETCH(QList<int>, hidden);
    QFETCH(int, index);
    QFETCH(int, visible);
    QFETCH(int, selectedTab);

    Fixture f(TabStrip::fpTop);
    for (int t : hidden)
        f.tab->hideTab(t);
    f.tab->setTabIndex(index);
    QCOMPARE(f.tab->visibleTabCount(), visible);
    QCOMPARE(f.tab->selectedTab(), selectedTab);
    for (int t : hidden)
        QVERIFY(f.tab->isHidden(t));
}

void TstFlatTab::hiddenTabsPainting()
{
    Fixture f(TabStrip::fpTop);
    const QColor l1(150, 206, 253);

    // With tab 1 hidden, place 1 shows caption 2 in the colour of place 1.
    f.tab->hideTab(1);
    f.tab->setTabIndex(1);
    QCOMPARE(f.tab->tabInPlace(1), 2);
    QCOMPARE(f.tab->selectedTab(), 2);
    QImage img = f.shot();
    const QRect place1 = f.tab->tabPlace(1);
    QCOMPARE(rgbAt(img, fillPoint(place1)), rgb(l1));
    QVERIFY(inkIn(img, f.tab->captionLines(1).value(0), l1).red > 0);
    // Place 2 shows no tab any more and stays unpainted.
    QCOMPARE(rgbAt(img, f.tab->tabPlace(2).center()), rgb(kHostColor));

    // With tabs 1 and 2 hidden only place 0 is painted.
    f.tab->hideTab(2);
    f.tab->setTabIndex(0);
    img = f.shot();
    QCOMPARE(rgbAt(img, fillPoint(f.tab->tabPlace(0))), rgb(QColor(201, 229, 253)));
    for (int p : {1, 2}) {
        const QRect r = f.tab->tabPlace(p);
        QCOMPARE(inkIn(img, r.adjusted(0, 0, 0, -1), kHostColor).black, 0);
        QCOMPARE(rgbAt(img, r.center()), rgb(kHostColor));
    }
}

void TstFlatTab::hideShowOnlyRepaint()
{
    Fixture f(TabStrip::fpTop);
    f.tab->hideTab(2);
    f.tab->setTabIndex(1);
    QSignalSpy spy(f.tab, &TabStrip::tabIndexSet);

    f.tab->hideTab(2);   // already hidden
    f.tab->showTab(0);   // not hidden
    QCOMPARE(spy.count(), 0);
    QCOMPARE(f.tab->tabIndex(), 1);
    QCOMPARE(f.tab->visibleTabCount(), 2);
    QVERIFY(f.tab->isHidden(2));
    QVERIFY(!f.tab->isHidden(0));

    // Hiding and showing a real tab moves the later tabs but not tabIndex.
    f.tab->hideTab(0);
    QCOMPARE(f.tab->selectedTab(), 3);
    f.tab->showTab(0);
    f.tab->showTab(2);
    QCOMPARE(f.tab->selectedTab(), 1);
    QCOMPARE(f.tab->tabIndex(), 1);
    QCOMPARE(spy.count(), 0);
}

void TstFlatTab::mousePress()
{
    Fixture f(TabStrip::fpTop);
    f.show();
    QSignalSpy spy(f.tab, &TabStrip::tabIndexSet);
    const QPoint where1 = f.tab->tabPlace(1).center();

    // Tabs 1 and 2 hidden: a press where place 1 was selects nothing.
    f.tab->hideTab(1);
    f.tab->hideTab(2);
    QTest::mouseClick(f.tab, Qt::LeftButton, {}, where1);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(f.tab->tabIndex(), 0);

    // A press on the selected place changes nothing either, nor the focus.
    QTest::mouseClick(f.tab, Qt::LeftButton, {}, f.tab->tabPlace(0).center());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(f.host->focusWidget(), f.edit);

    // A press on the page area selects nothing.
    f.tab->showTab(1);
    f.tab->showTab(2);
    QTest::mouseClick(f.tab, Qt::LeftButton, {}, QPoint(200, 100));
    QCOMPARE(spy.count(), 0);

    // A press on another place selects it and takes the focus.
    QTest::mouseClick(f.tab, Qt::LeftButton, {}, f.tab->tabPlace(2).center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(f.tab->tabIndex(), 2);
    QCOMPARE(f.tab->selectedTab(), 2);
    QCOMPARE(f.host->focusWidget(), f.tab);

    // The spacing between two places belongs to neither.
    f.tab->setTabSpacing(6);
    QTest::mouseClick(f.tab, Qt::LeftButton, {}, QPoint(f.tab->tabPlace(0).right() + 3, 10));
    QCOMPARE(spy.count(), 1);
    QTest::mouseClick(f.tab, Qt::LeftButton, {}, f.tab->tabPlace(0).bottomLeft());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(f.tab->tabIndex(), 0);
}

void TstFlatTab::keyboard_data()
{
    QTest::addColumn<bool>("left");       // the palette's left edge, else the list tabs on top
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("index");       // tabIndex afterwards
    QTest::addColumn<int>("changes");     // tabIndexSet calls by the keys

    using K = QList<int>;
    QTest::addRow("top: right, right") << false << K{} << 0 << K{Qt::Key_Right, Qt::Key_Right} << 2 << 2;
    QTest::addRow("top: right stops at the last tab") << false << K{} << 2 << K{Qt::Key_Right} << 2 << 0;
    QTest::addRow("top: left stops at the first tab") << false << K{} << 0 << K{Qt::Key_Left} << 0 << 0;
    QTest::addRow("top: end, then home") << false << K{} << 1 << K{Qt::Key_End, Qt::Key_Home} << 0 << 2;
    QTest::addRow("top: hidden tabs are skipped") << false << K{1} << 0 << K{Qt::Key_Right} << 1 << 1;
    QTest::addRow("top: one visible tab") << false << K{1, 2} << 0 << K{Qt::Key_Right, Qt::Key_End} << 0 << 0;
    QTest::addRow("left: down, up") << true << K{} << 0 << K{Qt::Key_Down, Qt::Key_Up} << 0 << 2;
    QTest::addRow("left: other keys do nothing") << true << K{} << 0 << K{Qt::Key_Space, Qt::Key_A} << 0 << 0;
}

void TstFlatTab::keyboard()
{
    QFETCH(bool, left);
    QFETCH(QList<int>, hidden);
    QFETCH(int, start);
    QFETCH(QList<int>, keys);
    QFETCH(int, index);
    QFETCH(int, changes);
    Fixture f(left ? TabStrip::fpLeft : TabStrip::fpTop);
    f.show();
    for (int t : hidden)
        f.tab->hideTab(t);
    f.tab->setTabIndex(start);
    // Tab from the line edit reaches the strip.
    QTest::keyClick(f.edit, Qt::Key_Tab);
    QCOMPARE(f.host->focusWidget(), f.tab);
    QSignalSpy spy(f.tab, &TabStrip::tabIndexSet);
    for (int key : keys)
        QTest::keyClick(f.tab, Qt::Key(key));
    QCOMPARE(f.tab->tabIndex(), index);
    QCOMPARE(spy.count(), changes);
}

// While the strip has the focus a dashed frame stands inside the selected
// place, in a colour of its own; without the focus the strip looks as before.
void TstFlatTab::focusMark()
{
    const QColor mark(0, 70, 200);
    Fixture f(TabStrip::fpTop);
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(f.host.get()));
    f.tab->setTabIndex(1);
    const auto markPixels = [&](const QImage &img, const QRect &area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += QColor(img.pixel(x, y)) == mark ? 1 : 0;
        return n;
    };
    const QImage without = f.shot();
    QCOMPARE(markPixels(without, without.rect()), 0);
    f.tab->setFocus();
    QVERIFY(f.tab->hasFocus());
    const QImage with = f.shot();
    QVERIFY(markPixels(with, f.tab->tabPlace(1)) > 20);
    QCOMPARE(markPixels(with, f.tab->tabPlace(0)) + markPixels(with, f.tab->tabPlace(2)), 0);
    // Outside the selected place nothing changed.
    QImage masked = with;
    QImage maskedWithout = without;
    for (QImage *img : {&masked, &maskedWithout}) {
        for (int y = f.tab->tabPlace(1).top(); y <= f.tab->tabPlace(1).bottom(); ++y)
            for (int x = f.tab->tabPlace(1).left(); x <= f.tab->tabPlace(1).right(); ++x)
                img->setPixel(x, y, 0);
    }
    QCOMPARE(masked, maskedWithout);
}

void TstFlatTab::verticalCaption()
{
    Fixture f(TabStrip::fpLeft);
    f.tab->setTabIndex(0);
    const QFontMetrics fm(f.tab->font());
    const QRect place = f.tab->tabPlace(1);
    QCOMPARE(place, QRect(0, 121, 30, 120));

    // "応 用 動 作": four lines of one character, 11 bytes in the Japanese
    // code page, each line starting on the same x centred on a "W".
    const QList<QRect> lines = f.tab->captionLines(1);
    QCOMPARE(lines.size(), 4);
    const int lineHeight = fm.height();
    const int x = (30 - fm.horizontalAdvance(QLatin1Char('W'))) / 2;
    const int y0 = 121 + (120 - (lineHeight * 11) / 2) / 2;
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(lines[i].topLeft(), QPoint(x, y0 + i * lineHeight));
        QCOMPARE(lines[i].height(), lineHeight);
    }

    // Each character is drawn in black inside its own line, and nothing else
    // is drawn in the place outside the column of lines (give or take the
    // glyphs' overshoot).
    const QImage img = f.shot();
    const QColor fill(150, 206, 253);
    QRect column;
    for (const QRect &line : lines) {
        const Ink ink = inkIn(img, line, fill);
        QVERIFY(ink.black > 0);
        QCOMPARE(ink.red, 0);
        column |= line;
    }
    column.adjust(-2, -2, 2, 2);
    const Ink all = inkIn(img, place, fill);
    const Ink inColumn = inkIn(img, column, fill);
    QCOMPARE(all.black + all.other, inColumn.black + inColumn.other);

    // The selected caption on the left edge is red.
    const QList<QRect> first = f.tab->captionLines(0);
    QCOMPARE(first.size(), 4);
    QVERIFY(inkIn(img, first[2], kPageColor).red > 0);
}

void TstFlatTab::leftEdgeFrame()
{
    Fixture f(TabStrip::fpLeft);
    const QColor l0(201, 229, 253), l1(150, 206, 253);
    for (int selected : {0, 1}) {
        f.tab->setTabIndex(selected);
        const QImage img = f.shot();
        const QRect sel = f.tab->tabPlace(selected);
        const QRect other = f.tab->tabPlace(1 - selected);
        // The selected place has the page colour and runs into the frame
        // line at x = TabWidth; the other one keeps its list colour.
        QCOMPARE(rgbAt(img, QPoint(3, sel.center().y())), rgb(kPageColor));
        QCOMPARE(rgbAt(img, QPoint(30, sel.center().y())), rgb(kPageColor));
        QCOMPARE(rgbAt(img, QPoint(3, other.center().y())), rgb(selected == 0 ? l1 : l0));
        QCOMPARE(rgbAt(img, QPoint(30, other.center().y())), rgb(kBorder));
        QCOMPARE(rgbAt(img, QPoint(0, sel.center().y())), rgb(kBorder));
        QCOMPARE(rgbAt(img, QPoint(sel.center().x(), sel.top())), rgb(kBorder));
        // The spacing row between the tabs shows the parent.
        QCOMPARE(rgbAt(img, QPoint(10, 120)), rgb(kHostColor));
        QCOMPARE(rgbAt(img, QPoint(300, 100)), rgb(kPageColor));
        QCOMPARE(rgbAt(img, QPoint(300, 241)), rgb(kBorder));
        QCOMPARE(rgbAt(img, QPoint(654, 100)), rgb(kBorder));
    }
}

void TstFlatTab::disabledLook()
{
    // Top edge: the selected caption turns ColorUnselectedTab, the others
    // stay black.
    Fixture top(TabStrip::fpTop);
    top.tab->setColor(1, QColor(0, 0, 255));
    top.tab->setTabIndex(1);
    top.tab->setEnabled(false);
    QImage img = top.shot();
    const QColor l1(150, 206, 253);
    const Ink dimmed = inkIn(img, top.tab->captionLines(1).value(0), l1);
    QCOMPARE(dimmed.red, 0);
    QCOMPARE(dimmed.black, 0);
    QVERIFY(dimmed.other > 0);
    QVERIFY(inkIn(img, top.tab->captionLines(0).value(0), QColor(201, 229, 253)).black > 0);

    // Left edge: an ellipse stands in the selected caption's place.
    Fixture left(TabStrip::fpLeft);
    left.tab->setTabIndex(0);
    left.tab->setEnabled(false);
    img = left.shot();
    const QRect place = left.tab->tabPlace(0);
    QCOMPARE(rgbAt(img, place.center()), rgb(kUnselected));
    QCOMPARE(rgbAt(img, QPoint(place.center().x(), place.top() + 20)), rgb(kUnselected));
    QCOMPARE(inkIn(img, place, kPageColor).red, 0);
    QVERIFY(inkIn(img, left.tab->tabPlace(1), QColor(150, 206, 253)).black > 0);

    left.tab->setEnabled(true);
    img = left.shot();
    QVERIFY(inkIn(img, place, kPageColor).red > 0);
}

void TstFlatTab::noCaptions()
{
    Fixture f(TabStrip::fpTop);
    f.tab->setTabs({});
    f.tab->setTabIndex(0);
    QCOMPARE(f.tab->selectedTab(), 0);
    QCOMPARE(f.tab->visibleTabCount(), 0);
    const QImage img = f.shot();
    QCOMPARE(rgbAt(img, QPoint(5, 5)), rgb(kPageColor));
    QCOMPARE(rgbAt(img, QPoint(300, 150)), rgb(kPageColor));
    QCOMPARE(rgbAt(img, QPoint(0, 5)), rgb(kBorder));
    QCOMPARE(rgbAt(img, QPoint(5, 0)), rgb(kBorder));
    QCOMPARE(rgbAt(img, QPoint(624, 100)), rgb(kBorder));
    QCOMPARE(rgbAt(img, QPoint(100, 236)), rgb(kBorder));
}

void TstFlatTab::ansiLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");

    QTest::addRow("palette caption") << QStringLiteral("応 用 動 作") << 11;
    QTest::addRow("full-width digit") << QStringLiteral("サブメニュー２") << 14;
    QTest::addRow("ascii") << QStringLiteral("W 1") << 3;
    QTest::addRow("half-width katakana") << QStringLiteral("ｻﾌﾞ") << 3;
    QTest::addRow("empty") << QString() << 0;
}

void TstFlatTab::ansiLength()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QCOMPARE(TabStrip::ansiLength(text), length);
}

QTEST_MAIN(TstFlatTab)
#include "tst_tabstrip.moc"
