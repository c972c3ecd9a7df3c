#pragma once
// The three lists of the menu on their tab strip (run-time name "FlatTab2"):
// one scroll box per list ("ScrollBox1" to "ScrollBox3") holding the grid of
// repeat, action and condition cells with the value labels, the step numbers
// and the list's red drop frame, and below them the list scroll bar
// ("FlatScrollbar1") that scrolls the main list. The bar holds the list's
// position: a wheel turn over a list goes to the bar, and whatever moves the
// list moves the bar with it. The grid shows a Menu; it
// never changes one. Selecting a tab shows that list's box and emits
// listShown(), which the main window answers for the palette and lane headers.

#include "cellcode.h"
#include "tabstrip.h"
#include "menu.h"

#include <QHash>

#include <array>
#include <optional>

class QFont;
class QFrame;
class QLabel;
class QScrollArea;
class QScrollBar;

namespace robomichi {

class PictureWidget;

class ListGrid : public TabStrip
{
    Q_OBJECT
public:
    // labelFont is the font of the value labels and step numbers (that of the
    // first time caption of the palette).
    ListGrid(const QFont &labelFont, QWidget *parent = nullptr);

    // Controls, by list (0 main, 1 sub-list 1, 2 sub-list 2) and step; a
    // repeat cell by its number (the main list has 25).
    PictureWidget *cell(int list, Lane lane, int step) const;

    // Where a cell stands: its list, its lane and its number in that lane
    // (the step, or the repeat cell number in the repeat lane).
    struct CellPlace {
        int list = 0;
        Lane lane = Lane::Action;
        int number = 0;
        bool operator==(const CellPlace &) const = default;
    };
    // The place of a repeat, action or condition cell of any list; nothing
    // for any other widget (a value label, an icon, none).
    std::optional<CellPlace> locate(const PictureWidget *cell) const;
    PictureWidget *valueLabel(int list, int step) const { return mValueLabels[list][step]; }
    QLabel *stepLabel(int list, int step) const { return mStepLabels[list][step]; }
    QFrame *dropFrame(int list) const { return mDropFrames[list]; }
    QScrollArea *scrollBox(int list) const { return mScrollBoxes[list]; }
    QScrollBar *scrollBar() const { return mScrollBar; }

    // The list whose tab is selected (selectedTab).
    int selectedList() const { return selectedTab(); }

    // Shows the cells, value labels and captions of the menu's three lists;
    // a cell's picture is only set again where its code changed.
    void showMenu(const Menu &menu);

    // The list area on the screen (the three boxes lie at the same place).
    QRect listArea() const;
    // A cell's place on the screen, as its list's box shows it now.
    QRect cellArea(int list, Lane lane, int step) const;
    // Frames one cell in red; at most one frame is shown at a time.
    void showDropFrame(int list, Lane lane, int step);
    void hideDropFrames();

    // The step a run preview is running: a thick frame round its cells
    // (run-time name "RunFrame0" to "RunFrame2"), seen when its list is the
    // one shown. Following the run, its list's tab is also selected and the
    // step scrolled into view. A negative step puts the light out.
    void showRunningStep(int list, int step, bool follow = false);
    QFrame *runFrame(int list) const { return mRunFrames[list]; }

    // Top of the main list's first cell of a lane, in this widget's coordinates.
    int laneTop(Lane lane) const;
    // A menu file packs each value label's position into its word: this is that
    // position inside its list's scrolling area.
    QPoint valueLabelPosition(int list, int step) const;

public slots:
    // The scroll bar moved: the list shown follows it.
    void scrollLists(int position);

signals:
    // The selected tab's list is shown (sent after every tab selection).
    void listShown(int list);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildGrid(int list, const QFont &labelFont);
    void showSelectedList();
    void updateScrollBar(int list);
    void listScrolled(int list, int position);
    void showCell(int list, Lane lane, int step, CellCode code, std::int32_t repeatCount, bool countChanged);
    void nameControls(const Menu &menu);

    std::array<QScrollArea *, kListCount> mScrollBoxes{};
    QScrollBar *mScrollBar = nullptr;
    std::array<std::array<PictureWidget *, kMaxRepeatCells>, kListCount> mRepeatCells{};
    std::array<std::array<PictureWidget *, kMaxSteps>, kListCount> mActionCells{};
    std::array<std::array<PictureWidget *, kMaxSteps>, kListCount> mConditionCells{};
    std::array<std::array<PictureWidget *, kMaxSteps>, kListCount> mValueLabels{};
    std::array<std::array<QLabel *, kMaxSteps>, kListCount> mStepLabels{};
    std::array<QFrame *, kListCount> mDropFrames{};
    QHash<const PictureWidget *, CellPlace> mCellPlaces;
    std::array<QFrame *, kListCount> mRunFrames{};
    // What each cell shows, so a change of the menu repaints only what changed.
    std::array<std::array<std::array<CellCode, kMaxRepeatCells>, 3>, kListCount> mShownCodes{};
    std::int32_t mShownRepeatCount = 0;
};

} // namespace robomichi
