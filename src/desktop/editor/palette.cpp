#include "palette.h"

#include "accessiblenames.h"
#include "captionplacement.h"
#include "colours.h"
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
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    }
};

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
    setAccessibleName(QStringLiteral(u"動作パレット"));
    setFont(uiFont(14, true));
    setTabPosition(TabStrip::fpLeft);
    setTabWidth(30);
    setTabSpacing(1);
    resize(655, 242);
    setTabs({QStringLiteral("基 本 動 作"), QStringLiteral("応 用 動 作")});
    mBasicPage = new QWidget;
    mBasicPage->setObjectName(QStringLiteral("FlatPanel1"));
    mBasicPage->setAccessibleName(QStringLiteral(u"基本動作のアイコン"));
    mAppliedPage = new QWidget;
    mAppliedPage->setObjectName(QStringLiteral("FlatPanel2"));
    mAppliedPage->setAccessibleName(QStringLiteral(u"応用動作のアイコン"));
    addPage(mBasicPage);
    addPage(mAppliedPage);

    // The tab edge is shared by the two tabs.
    setTabIndex(0);
    const int tabHeight = (height() - tabSpacing()) / 2;
    setTabHeight(tabHeight);
    resize(width(), tabSpacing() + 2 * tabHeight + 1);
    mAppliedPage->hide();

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

PictureWidget *Palette::addIcon(QWidget *page, int n, int x, int y)
{
    auto *img = new PictureWidget(page);
    img->setObjectName(QStringLiteral("FlatImage%1").arg(n));
    const QPixmap pic = Pictures::paletteIcon(n);
    Pictures::show(img, pic);
    img->setGeometry(x, y, pic.width(), pic.height());
    Pictures::setCursor(img, Pictures::paletteCursor());
    img->setTag(paletteCode(n));
    img->setRole(PictureWidget::Role::PaletteIcon);
    img->setAccessibleDescription(toQString(codeDescription(paletteCode(n))));
    mIcons[n] = img;
    return img;
}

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

// Motions as a cross, the nine time presets, the nine light conditions.
void Palette::buildBasicPage()
{
    heading(mBasicPage, QStringLiteral("動作"), 80, 16);
    heading(mBasicPage, QStringLiteral("時間"), 272, 16);
    heading(mBasicPage, QStringLiteral("光センサー"), 440, 16);
    addIcon(mBasicPage, kIconForward, 72, 40);
    addIcon(mBasicPage, kIconLeftTurn, 24, 104);
    addIcon(mBasicPage, kIconRightTurn, 120, 104);
    addIcon(mBasicPage, kIconStop, 72, 168);
    for (int k = 0; k < kPresetCount; ++k) {
        const int x = 192 + 64 * (k % 3);
        const int y = 40 + 64 * (k / 3);
        PictureWidget *img = addIcon(mBasicPage, presetIcon(k), x, y);
        QLabel *caption = addCaption(mBasicPage, QStringLiteral("Label%1").arg(73 + k), Qt::black);
        placeCaption(caption, img, 0, 0);
        mPresetLabels[k] = caption;
        addIcon(mBasicPage, lightConditionIcon(k), 384 + 64 * (k % 3), y);
    }
}

// The repeat block, the sub-list calls and the touch sensor.
void Palette::buildAppliedPage()
{
    const QRect frames[] = {{51, 66, 177, 97}, {243, 66, 177, 97}, {435, 66, 94, 97}};
    for (const QRect &r : frames) {
        auto *f = new RoundFrame(mAppliedPage);
        f->setGeometry(r);
    }
    addIcon(mAppliedPage, kIconRepeatStart, 72, 87);
    PictureWidget *repeat = addIcon(mAppliedPage, kIconRepeat, 152, 87);
    addIcon(mAppliedPage, kIconCallSub1, 258, 87);
    addIcon(mAppliedPage, kIconCallSub2, 346, 87);
    addIcon(mAppliedPage, kIconTouch, 453, 87);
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
        if (icon->accessibleName() != name) {
            icon->setAccessibleName(name);
            const int cat = category(CellCode(icon->tag()));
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
    emit pageShown(p);
}

} // namespace robomichi
