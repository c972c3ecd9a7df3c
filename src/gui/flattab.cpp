// Minimal body until the full control lands.
#include "flattab.h"

#include <QPainter>

namespace robomichi {

TFlatTab::TFlatTab(QWidget *parent) : QWidget(parent) {}
void TFlatTab::setTabs(const QStringList &tabs)
{
    mTabs.clear();
    for (const QString &t : tabs)
        mTabs << t.trimmed();
    relayout();
}
void TFlatTab::setTabIndex(int index)
{
    // The inner max keeps the upper bound at 0 when there are no tabs, since std::clamp needs a
    // lower bound no greater than the upper: with an empty strip any index becomes 0.
    mTabIndex = std::clamp(index, 0, std::max(0, int(mTabs.size()) - 1));
    emit OnChange();
    update();
}
void TFlatTab::setTabPosition(TabPosition p) { mPosition = p; relayout(); }
void TFlatTab::setTabWidth(int w) { mTabWidth = std::max(0, w); relayout(); }
void TFlatTab::setTabHeight(int h) { mTabHeight = std::max(0, h); relayout(); }
void TFlatTab::setTabSpacing(int s) { mTabSpacing = std::max(0, s); relayout(); }
void TFlatTab::setBorderWidth(int w) { mBorderWidth = w; relayout(); }
void TFlatTab::setColor(const QColor &c) { mColor = c; update(); }
void TFlatTab::setColor(int index, const QColor &c)
{
    if (index == 0)
        mColorBorder = c;
    else if (index == 1)
        mColorUnselected = c;
    update();
}
// Walks the tabs in order, counting those not hidden until the count reaches mTabIndex. With four
// tabs, tab 1 hidden and mTabIndex 1, tab 0 is counted, tab 1 skipped and tab 2 returned. When too
// few tabs are visible it returns the number of tabs, which is no valid tab number.
int TFlatTab::SelectedTab() const
{
    int seen = 0;
    for (int t = 0; t < mTabs.size(); ++t) {
        if (mHidden.count(t))
            continue;
        if (seen++ == mTabIndex)
            return t;
    }
    return int(mTabs.size());
}
void TFlatTab::HideTab(int tab) { mHidden.insert(tab); update(); }
void TFlatTab::ShowTab(int tab) { mHidden.erase(tab); update(); }
// setParent makes this widget the page's owner and leaves the page hidden until someone shows it.
void TFlatTab::addPage(QWidget *page) { mPages << page; page->setParent(this); page->setGeometry(pageArea()); }
QRect TFlatTab::pageArea() const
{
    // The 1 is the frame. A 200 x 100 control with no border width and 20-pixel tabs on top gives
    // its pages 198 x 78 at (1, 21).
    QRect r = rect().adjusted(1 + mBorderWidth, 1 + mBorderWidth, -1 - mBorderWidth, -1 - mBorderWidth);
    if (mPosition == fpTop) r.setTop(r.top() + mTabHeight);
    if (mPosition == fpBottom) r.setBottom(r.bottom() - mTabHeight);
    if (mPosition == fpLeft) r.setLeft(r.left() + mTabWidth);
    return r;
}
QRect TFlatTab::tabPlace(int place) const { return place < mPlaces.size() ? mPlaces[place] : QRect(); }
int TFlatTab::visibleTabCount() const { return int(mTabs.size() - mHidden.size()); }
void TFlatTab::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), mColor);
    for (int i = 0; i < visibleTabCount(); ++i) {
        p.drawRect(tabPlace(i));
    }
}
void TFlatTab::mousePressEvent(QMouseEvent *) {}
void TFlatTab::resizeEvent(QResizeEvent *) { relayout(); }
void TFlatTab::changeEvent(QEvent *e) { QWidget::changeEvent(e); }
void TFlatTab::relayout()
{
    mPlaces.clear();
    int x = 0, y = 0;
    for (int i = 0; i < mTabs.size(); ++i) {
        if (mPosition == fpLeft) {
            mPlaces << QRect(0, y, mTabWidth, mTabHeight);
            y += mTabHeight + mTabSpacing;
        } else {
            const int w = fontMetrics().horizontalAdvance(mTabs[i]) + 20;
            mPlaces << QRect(x, 0, w, mTabHeight);
            x += w + mTabSpacing;
        }
    }
    // The pages are placed again here because tab size, tab edge and border width all change the
    // page area.
    for (QWidget *page : mPages)
        page->setGeometry(pageArea());
    update();
}

} // namespace robomichi
