/*
 * Builds a two-page strip of icons and keeps their captions, spoken names and tooltips in step
 * with a menu. The constructor sizes the strip, fills both pages through the shared icon and
 * caption helpers, and connects tab selection last. Those helpers record the widgets that
 * showMenu() later updates, so it relies on construction having filled the icon and caption
 * arrays. Selecting a tab swaps the visible page and then signals it, which the main window uses
 * to restrict the tabs of the list grid.
 */
#include "palette.h"

#include "accessiblenames.h"
#include "captionplacement.h"
#include "colours.h"
#include "commandwords.h"
#include "layoutgeometry.h"
#include "picturewidget.h"
#include "menu.h"
#include "pictures.h"
#include "qtstd.h"
#include "uifont.h"

#include <QLabel>
#include <QPainter>

namespace robomichi {

namespace {

const QColor kPaletteColour(232, 242, 235);
const QColor kPaletteUnselected(213, 233, 219);

// The rounded frames that group the applied icons on the second palette page.
class RoundFrame : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 160, 130), 2));
        p.setBrush(QColor(244, 250, 246));
        // The pen is 2 wide and centred on the path, so the path is inset by 1 on each side. A 177
        // by 97 frame is outlined from (1, 1) to (176, 96), and its stroke just reaches the
        // widget's edges instead of being clipped.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    }
};

// The font is set before adjustSize(), which measures the text with it.
QLabel *heading(QWidget *parent, const QString &text, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->setFont(uiFont(16, true));
    label->adjustSize();
    label->move(x, y);
    return label;
}

} // namespace

Palette::Palette(QWidget *parent)
    : TabStrip(parent)
{
    setObjectName(QStringLiteral("FlatTab1"));
    setAccessibleName(toQString(commandWord("FlatTab1")));
    setFont(uiFont(14, true));
    setTabPosition(TabStrip::fpLeft);
    setTabWidth(30);
    setTabSpacing(1);
    resize(655, 242);
    setTabs({toQString(commandWord("FlatTab1.0")), toQString(commandWord("FlatTab1.1"))});
    mBasicPage = new QWidget;
    mBasicPage->setObjectName(QStringLiteral("FlatPanel1"));
    mBasicPage->setAccessibleName(toQString(commandWord("FlatPanel1")));
    mAppliedPage = new QWidget;
    mAppliedPage->setObjectName(QStringLiteral("FlatPanel2"));
    mAppliedPage->setAccessibleName(toQString(commandWord("FlatPanel2")));
    addPage(mBasicPage);
    addPage(mAppliedPage);

    // The tab edge is shared by the two tabs.
    setTabIndex(0);
    // With a height of 242 and a spacing of 1, each tab gets (242 - 1) / 2 = 120 by integer
    // division, and the resize below gives 1 + 2 * 120 + 1 = 242 again.
    const int tabHeight = (height() - tabSpacing()) / 2;
    setTabHeight(tabHeight);
    resize(width(), tabSpacing() + 2 * tabHeight + 1);
    // The tab was selected before showSelectedPage() is connected, so the starting state is set by
    // hand here.
    mAppliedPage->hide();

    // Both pages are built before the captions are touched below, since the label pointers are
    // null until then.
    buildBasicPage();
    buildAppliedPage();
    // Captions lie on their icons, so a press there goes to the icon below.
    for (QLabel *caption : mPresetLabels)
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    mRepeatCountLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    setColor(kPaletteColour);
    setColor(1, kPaletteUnselected);
    fillBackground(mBasicPage, kPaletteColour);
    fillBackground(mAppliedPage, kPaletteColour);
    connect(this, &TabStrip::tabIndexSet, this, &Palette::showSelectedPage);
}

// Icon numbers start at 1 and index mIcons directly, so slot 0 stays null. The widget takes its
// size from the picture, and the tag set here is what showMenu() reads back to choose the tooltip.
PictureWidget *Palette::addIcon(QWidget *page, int n)
{
    const LayoutBox at = paletteIconPlace(n);
    auto *img = new PictureWidget(page);
    img->setObjectName(QStringLiteral("FlatImage%1").arg(n));
    const QPixmap pic = Pictures::paletteIcon(n);
    Pictures::show(img, pic);
    img->setGeometry(at.x, at.y, pic.width(), pic.height());
    Pictures::setCursor(img, Pictures::paletteCursor());
    img->setTag(paletteCode(n));
    img->setRole(PictureWidget::Role::PaletteIcon);
    img->setAccessibleDescription(toQString(codeDescription(paletteCode(n))));
    mIcons[n] = img;
    return img;
}

// The caption starts without text, which showMenu() fills in. Its height comes from the font
// metrics, so the font has to be set first.
QLabel *Palette::addCaption(QWidget *page, const QString &name, const QColor &colour)
{
    auto *caption = new QLabel(page);
    caption->setObjectName(name);
    caption->setFont(uiFont(12, true));
    setTextColour(caption, colour);
    Pictures::setCursor(caption, Pictures::paletteCursor());
    caption->resize(31, caption->fontMetrics().height());
    return caption;
}

// Motions as a cross, the nine time presets, the nine light conditions, each
// where the core's layout puts it.
void Palette::buildBasicPage()
{
    heading(mBasicPage, toQString(commandWord("headingMotion")), 80, 16);
    heading(mBasicPage, toQString(commandWord("headingTime")), 272, 16);
    heading(mBasicPage, toQString(commandWord("headingLight")), 440, 16);
    addIcon(mBasicPage, kIconForward);
    addIcon(mBasicPage, kIconLeftTurn);
    addIcon(mBasicPage, kIconRightTurn);
    addIcon(mBasicPage, kIconStop);
    for (int k = 0; k < kPresetCount; ++k) {
        // The icon is created before its caption, because later siblings stack on top in Qt. Names
        // run from Label73 at k = 0 to Label81 at k = 8.
        PictureWidget *img = addIcon(mBasicPage, presetIcon(k));
        QLabel *caption = addCaption(mBasicPage, QStringLiteral("Label%1").arg(73 + k), Qt::black);
        placeCaption(caption, img, 0, 0);
        mPresetLabels[k] = caption;
        addIcon(mBasicPage, lightConditionIcon(k));
    }
}

// The repeat block, the sub-list calls and the touch sensor.
void Palette::buildAppliedPage()
{
    // Each frame is x, y, width, height. The first ends at 51 + 177 = 228 and the second starts at
    // 243, a gap of 15, which recurs between 420 and 435. The frames are created before the icons
    // so that they lie behind them.
    const QRect frames[] = {{51, 66, 177, 97}, {243, 66, 177, 97}, {435, 66, 94, 97}};
    for (const QRect &r : frames) {
        auto *f = new RoundFrame(mAppliedPage);
        f->setGeometry(r);
    }
    addIcon(mAppliedPage, kIconRepeatStart);
    PictureWidget *repeat = addIcon(mAppliedPage, kIconRepeat);
    addIcon(mAppliedPage, kIconCallSub1);
    addIcon(mAppliedPage, kIconCallSub2);
    addIcon(mAppliedPage, kIconTouch);
    mRepeatCountLabel = addCaption(mAppliedPage, QStringLiteral("Label154"), Qt::white);
    placeCaption(mRepeatCountLabel, repeat, 0, -9);
}

void Palette::showMenu(const Menu &menu)
{
    for (int k = 0; k < kPresetCount; ++k)
        mPresetLabels[k]->setText(toQString(menu.presetCaption(k)));
    mRepeatCountLabel->setText(toQString(menu.repeatCountCaption()));
    // A screen reader reads an icon's name, which says what it is and, for
    // times and counts, the value shown; its tooltip says the same and which
    // keys work on it.
    for (int n = 1; n <= kPaletteIconCount; ++n) {
        PictureWidget *icon = mIcons[n];
        const QString name = toQString(paletteIconName(menu, n));
        // This runs on every document change, so an icon whose name is unchanged is skipped,
        // sparing assistive tools a needless name change. The rest of the tooltip depends on the
        // tag, not on the menu's values.
        if (icon->accessibleName() != name) {
            icon->setAccessibleName(name);
            const int cat = category(CellCode(icon->tag()));
            // A time preset's tooltip gets a third line offering F2 to change the time, a repeat's
            // offers F2 to change the count, and other icons stop after the Enter line.
            const bool editable = cat == kCatTimePreset || cat == kCatRepeat;
            icon->setToolTip(name + QStringLiteral(u"\nEnter: リストへ運ぶ")
                             + (editable ? QStringLiteral(u"\nF2: ") + (cat == kCatRepeat ? QStringLiteral(u"回数を変える")
                                                                                       : QStringLiteral(u"時間を変える"))
                                         : QString()));
        }
    }
}

// Page switching: the page of the selected tab is shown, the other hidden.
void Palette::showSelectedPage()
{
    const int p = selectedTab();
    mAppliedPage->setVisible(p == kAppliedPage);
    mBasicPage->setVisible(p == kBasicPage);
    // Sent after both visibility changes, so a receiver finds the new page already in place.
    emit pageShown(p);
}

} // namespace robomichi
