#pragma once
// The tab strip of the palette and of the lists. Tabs can be hidden and shown by
// tab number; the visible ones close up and tabIndex counts visible tabs only.
// The first three tab places carry the three list colours, the selected caption
// is red, and tabs on the left edge show their caption vertically, one
// blank-separated piece a line. Pages are child widgets added with addPage; the
// control lays them out in the page area but never shows or hides them: tabIndexSet
// tells the owner, which shows the page of selectedTab.
//
// Keyboard: the strip takes the focus by Tab (and, as before, when a click
// selects another tab); the arrow keys select the previous or next visible tab
// and Home/End the first or last, each through setTabIndex. While it has the
// focus a dashed frame marks the selected tab.

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <set>

class QPainter;

namespace robomichi {

class TabStrip : public QWidget
{
    Q_OBJECT
public:
    enum TabPosition { fpTop, fpBottom, fpLeft };

    explicit TabStrip(QWidget *parent = nullptr);

    void setTabs(const QStringList &tabs);   // captions are trimmed
    QStringList tabs() const { return mTabs; }
    int tabIndex() const { return mTabIndex; }
    // Clamped to 0 .. number of captions - 1; emits tabIndexSet on every call,
    // also when the index does not change.
    void setTabIndex(int index);
    TabPosition tabPosition() const { return mPosition; }
    void setTabPosition(TabPosition p);
    int tabWidth() const { return mTabWidth; }
    void setTabWidth(int w);                 // negative values are stored as 0
    int tabHeight() const { return mTabHeight; }
    void setTabHeight(int h);                // negative values are stored as 0
    int tabSpacing() const { return mTabSpacing; }
    void setTabSpacing(int s);               // negative values are stored as 0
    int borderWidth() const { return mBorderWidth; }
    void setBorderWidth(int w);
    QColor color() const { return mColor; }
    void setColor(const QColor &c);
    QColor colorBorder() const { return mColorBorder; }
    QColor colorUnselectedTab() const { return mColorUnselected; }
    // Index 0 sets ColorBorder, index 1 ColorUnselectedTab; other indexes are
    // ignored.
    void setColor(int index, const QColor &c);

    // Tab number of the selected tab: the (tabIndex + 1)-th tab that is not
    // hidden, or the number of captions when there is none.
    int selectedTab() const;
    // Hide or show a tab by its tab number. Neither touches tabIndex nor emits
    // tabIndexSet; both only repaint.
    void hideTab(int tab);
    void showTab(int tab);
    using QWidget::isHidden;
    bool isHidden(int tab) const { return mHidden.count(tab) != 0; }

    // Adds a page that fills the page area (the client rectangle less the frame,
    // the border width and the tab edge) and follows its changes.
    void addPage(QWidget *page);
    QList<QWidget *> pages() const;
    QRect pageArea() const;
    // Rectangle of tab place p (0 = the place of the first visible tab). Places
    // exist for every caption; only the first visibleTabCount() are painted.
    QRect tabPlace(int place) const;
    int visibleTabCount() const;
    // Tab number shown in place p, or -1 when the place shows no tab.
    int tabInPlace(int place) const;
    // Where the caption of place p is drawn: one rectangle for a caption on the
    // top or bottom edge, one per line for a vertical caption on the left edge.
    QList<QRect> captionLines(int place) const;

    // The name a screen reader reads for tab number `tab`: its caption, without
    // the blanks that split a vertical caption into lines ("基本動作").
    QString tabName(int tab) const;
    // The place that shows tab number `tab`, or -1 while it is hidden.
    int placeOfTab(int tab) const;

    // Length of a text in the Japanese ANSI code page: ASCII and half-width
    // katakana take one byte, every other character two.
    static int ansiLength(const QString &text);

signals:
    void tabIndexSet();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    // Passes the focus on as a widget does, except while the selected page
    // changes (see setTabIndex).
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Tells a screen reader that the selected tab has the focus.
    void tellSelectedTabFocused();
    void relayout();
    const QList<QRect> &places() const;
    void computePlaces() const;
    void paintControl(QPainter &p) const;
    void paintFrame(QPainter &p, bool hasSelection, const QRect &sel) const;
    void paintSelectedPlace(QPainter &p, int place) const;
    void paintCaption(QPainter &p, int place) const;
    void paintFocusMark(QPainter &p) const;
    QColor placeColor(int place) const;

    QStringList mTabs;
    std::set<int> mHidden;
    mutable QList<QRect> mPlaces;      // one per caption, in tab number order
    mutable int mPlacesHeight = -1;    // client height the places were laid out for
    QList<QPointer<QWidget>> mPages;   // pages deleted by their owner drop out
    int mTabIndex = 0;
    bool mChangingPage = false;   // tabIndexSet is being handled
    TabPosition mPosition = fpTop;
    int mTabWidth = 0;
    int mTabHeight = 20;
    int mTabSpacing = 0;
    int mBorderWidth = 0;
    QColor mColor = QColor(240, 240, 240);
    QColor mColorBorder = QColor(128, 128, 128);
    QColor mColorUnselected = QColor(200, 200, 200);
};

} // namespace robomichi
