#pragma once
// The action palette (run-time name "FlatTab1"): a tab strip with vertical tabs
// on its left edge and two pages, the basic page "FlatPanel1" (motions, the
// nine time presets with their captions "Label73" to "Label81", the light
// conditions) and the applied page "FlatPanel2" (repeat with its count caption
// "Label154", repeat start, sub-list calls, touch sensor). Each of the 27 icons
// ("FlatImage1" to "FlatImage27") carries its palette code as its tag. The
// palette shows the menu's preset times and repeat count; selecting a tab
// shows that page and emits pageShown().

#include "paletteicons.h"
#include "tabstrip.h"

#include <array>

class QLabel;

namespace robomichi {

class PictureWidget;
struct Menu;

class Palette : public TabStrip
{
    Q_OBJECT
public:
    explicit Palette(QWidget *parent = nullptr);

    PictureWidget *icon(int n) const { return mIcons[n]; }                // a PaletteIcon, 1..27
    QLabel *presetLabel(int k) const { return mPresetLabels[k]; }    // 0..8
    QLabel *repeatCountLabel() const { return mRepeatCountLabel; }

    // The captions of the nine preset times and of the repeat count.
    void showMenu(const Menu &menu);

signals:
    // The selected tab's page is shown (sent after every tab selection).
    void pageShown(int page);

private:
    void buildBasicPage();
    void buildAppliedPage();
    PictureWidget *addIcon(QWidget *page, int n);
    QLabel *addCaption(QWidget *page, const QString &name, const QColor &colour);
    void showSelectedPage();

    QWidget *mBasicPage = nullptr;
    QWidget *mAppliedPage = nullptr;
    std::array<PictureWidget *, kPaletteIconCount + 1> mIcons{};
    std::array<QLabel *, kPresetCount> mPresetLabels{};
    QLabel *mRepeatCountLabel = nullptr;
};

} // namespace robomichi
