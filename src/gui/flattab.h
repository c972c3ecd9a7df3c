#pragma once
// The tab strip of the palette and of the lists. Tabs can be hidden and shown by
// tab number; the visible ones close up and TabIndex counts visible tabs only.
// The first three tab places carry the three list colours, the selected caption
// is red, and tabs on the left edge show their caption vertically, one
// blank-separated piece a line. Pages are child widgets added with addPage; the
// control lays them out in the page area but never shows or hides them: OnChange
// tells the owner, which shows the page of SelectedTab.

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <set>

namespace robomichi {

class TFlatTab : public QWidget
{
    Q_OBJECT
public:
    enum TabPosition { fpTop, fpBottom, fpLeft };

    explicit TFlatTab(QWidget *parent = nullptr);

    void setTabs(const QStringList &tabs);   // captions are trimmed
    QStringList tabs() const { return mTabs; }
    int TabIndex() const { return mTabIndex; }
    void setTabIndex(int index);             // clamped; always emits OnChange
    TabPosition tabPosition() const { return mPosition; }
    void setTabPosition(TabPosition p);
    int tabWidth() const { return mTabWidth; }
    void setTabWidth(int w);
    int tabHeight() const { return mTabHeight; }
    void setTabHeight(int h);
    int tabSpacing() const { return mTabSpacing; }
    void setTabSpacing(int s);
    int borderWidth() const { return mBorderWidth; }
    void setBorderWidth(int w);
    QColor color() const { return mColor; }
    void setColor(const QColor &c);
    QColor colorBorder() const { return mColorBorder; }
    QColor colorUnselectedTab() const { return mColorUnselected; }
    // Index 0 sets ColorBorder, index 1 ColorUnselectedTab.
    void setColor(int index, const QColor &c);

    int SelectedTab() const;
    void HideTab(int tab);
    void ShowTab(int tab);
    bool isHidden(int tab) const { return mHidden.count(tab) != 0; }

    // Adds a page that fills the page area (the client rectangle less the frame,
    // the border width and the tab edge).
    void addPage(QWidget *page);
    QRect pageArea() const;
    // Rectangle of tab place p (0 = first visible tab).
    QRect tabPlace(int place) const;
    int visibleTabCount() const;

signals:
    void OnChange();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void relayout();

    QStringList mTabs;
    std::set<int> mHidden;
    QList<QRect> mPlaces;
    QList<QWidget *> mPages;
    int mTabIndex = 0;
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
