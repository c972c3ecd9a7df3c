#include "tabstrip.h"

#include "listcolours.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace robomichi {

namespace {

// The caption as it is measured and shown on a horizontal tab: the first "&"
// would be an accelerator prefix, so it takes no room and is not drawn.
QString displayText(const QString &caption)
{
    QString text = caption;
    const qsizetype amp = text.indexOf(QLatin1Char('&'));
    if (amp >= 0)
        text.remove(amp, 1);
    return text;
}

// Fills the axis-parallel run of pixels from (x1, y1) to (x2, y2), both ends
// included, whatever their order.
void line(QPainter &p, int x1, int y1, int x2, int y2, const QColor &c)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    p.fillRect(QRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1), c);
}

// A rectangle from its left, top, exclusive right and exclusive bottom edge.
QRect edges(int left, int top, int right, int bottom)
{
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

} // namespace

TabStrip::TabStrip(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    relayout();
}

QString TabStrip::tabName(int tab) const
{
    if (tab < 0 || tab >= mTabs.size())
        return QString();
    const QString text = displayText(mTabs[tab]);
    return mPosition == fpLeft ? QString(text).remove(QLatin1Char(' ')) : text;
}

int TabStrip::placeOfTab(int tab) const
{
    if (tab < 0 || tab >= mTabs.size() || mHidden.count(tab))
        return -1;
    int place = 0;
    for (int t = 0; t < tab; ++t)
        if (!mHidden.count(t))
            ++place;
    return place;
}

void TabStrip::setTabs(const QStringList &tabs)
{
    mTabs.clear();
    for (const QString &t : tabs)
        mTabs << t.trimmed();
    relayout();
}

void TabStrip::setTabIndex(int index)
{
    const int count = int(mTabs.size());
    if (index > count - 1)
        index = count - 1;
    if (index < 0)
        index = 0;
    mTabIndex = index;
    // The owner shows the selected page and hides the others; a control on a
    // page that hides keeps the focus until the owner (or the keyboard's
    // pane) has put it on the new page, so no control in between is focused
    // and heard. Where nobody did, Qt's usual hand-on follows.
    {
        const bool outer = !mChangingPage;
        mChangingPage = true;
        emit tabIndexSet();
        if (outer)
            mChangingPage = false;
    }
    if (QWidget *focused = QApplication::focusWidget(); !mChangingPage && focused && isAncestorOf(focused)
        && !focused->isVisible())
        QWidget::focusNextPrevChild(true);
    update();
    // A screen reader follows the selected tab while the strip has the focus.
    if (hasFocus())
        tellSelectedTabFocused();
}

void TabStrip::tellSelectedTabFocused()
{
    const int tab = selectedTab();
    if (tab < mTabs.size()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(tab);
        QAccessible::updateAccessibility(&event);
    }
}

bool TabStrip::focusNextPrevChild(bool next)
{
    if (mChangingPage)
        return true;
    return QWidget::focusNextPrevChild(next);
}

void TabStrip::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Qt tells a screen reader that the strip has the focus once this event
    // is handled; the selected tab is told right after, so the reader stands
    // on the tab, where the arrow keys act, not on the strip.
    QMetaObject::invokeMethod(
        this, [this] { if (hasFocus()) tellSelectedTabFocused(); }, Qt::QueuedConnection);
}

void TabStrip::setTabPosition(TabPosition p)
{
    mPosition = p;
    relayout();
}

void TabStrip::setTabWidth(int w)
{
    mTabWidth = std::max(0, w);
    relayout();
}

void TabStrip::setTabHeight(int h)
{
    mTabHeight = std::max(0, h);
    relayout();
}

void TabStrip::setTabSpacing(int s)
{
    mTabSpacing = std::max(0, s);
    relayout();
}

void TabStrip::setBorderWidth(int w)
{
    mBorderWidth = w;
    relayout();
}

void TabStrip::setColor(const QColor &c)
{
    mColor = c;
    update();
}

void TabStrip::setColor(int index, const QColor &c)
{
    if (index == 0)
        mColorBorder = c;
    else if (index == 1)
        mColorUnselected = c;
    update();
}

int TabStrip::selectedTab() const
{
    const int tab = tabInPlace(mTabIndex);
    return tab >= 0 ? tab : int(mTabs.size());
}

void TabStrip::hideTab(int tab)
{
    mHidden.insert(tab);
    update();
}

void TabStrip::showTab(int tab)
{
    mHidden.erase(tab);
    update();
}

void TabStrip::addPage(QWidget *page)
{
    if (!page || pages().contains(page))
        return;
    mPages << page;
    page->setParent(this);
    page->setGeometry(pageArea());
}

QList<QWidget *> TabStrip::pages() const
{
    QList<QWidget *> list;
    for (const QPointer<QWidget> &page : mPages)
        if (page)
            list << page.data();
    return list;
}

QRect TabStrip::pageArea() const
{
    const int m = 1 + mBorderWidth;
    int left = m, top = m, right = width() - m, bottom = height() - m;
    switch (mPosition) {
    case fpTop:
        top += mTabHeight;
        break;
    case fpBottom:
        bottom -= mTabHeight;
        break;
    case fpLeft:
        left += mTabWidth;
        break;
    }
    return edges(left, top, right, bottom);
}

QRect TabStrip::tabPlace(int place) const
{
    return place >= 0 && place < places().size() ? places()[place] : QRect();
}

int TabStrip::visibleTabCount() const
{
    int visible = 0;
    for (int t = 0; t < mTabs.size(); ++t)
        if (!mHidden.count(t))
            ++visible;
    return visible;
}

int TabStrip::tabInPlace(int place) const
{
    if (place < 0)
        return -1;
    int seen = 0;
    for (int t = 0; t < mTabs.size(); ++t) {
        if (mHidden.count(t))
            continue;
        if (seen++ == place)
            return t;
    }
    return -1;
}

int TabStrip::ansiLength(const QString &text)
{
    int length = 0;
    for (const char32_t c : text.toUcs4()) {
        const bool singleByte = c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F);
        length += singleByte ? 1 : 2;
    }
    return length;
}

QList<QRect> TabStrip::captionLines(int place) const
{
    const int tab = tabInPlace(place);
    if (tab < 0 || place >= places().size())
        return {};
    const QRect r = places()[place];
    const QString &caption = mTabs[tab];
    const QFontMetrics fm(font());
    if (mPosition != fpLeft) {
        return {fm.boundingRect(r, Qt::AlignCenter | Qt::TextSingleLine,
                                displayText(caption))};
    }
    // One blank-separated piece a line, each line as high as the font. The
    // block is centred on the width of a "W" and, vertically, on an estimate
    // of half a line per byte of the caption.
    const int lineHeight = fm.height();
    const int x = r.left() + (r.width() - fm.horizontalAdvance(QLatin1Char('W'))) / 2;
    int y = r.top() + (r.height() - (lineHeight * ansiLength(caption)) / 2) / 2;
    QList<QRect> lines;
    for (const QString &piece : caption.split(QLatin1Char(' '))) {
        lines << QRect(x, y, fm.horizontalAdvance(piece), lineHeight);
        y += lineHeight;
    }
    return lines;
}

void TabStrip::paintEvent(QPaintEvent *)
{
    if (width() <= 0 || height() <= 0)
        return;
    // Everything is drawn off screen first and copied in one go, so the frame
    // and the places never flicker. The buffer starts transparent: where the
    // control paints nothing, its parent shows through.
    const qreal dpr = devicePixelRatioF();
    QPixmap buffer(size() * dpr);
    buffer.setDevicePixelRatio(dpr);
    buffer.fill(Qt::transparent);
    {
        QPainter p(&buffer);
        paintControl(p);
    }
    QPainter screen(this);
    screen.drawPixmap(0, 0, buffer);
}

void TabStrip::paintControl(QPainter &p) const
{
    const int w = width();
    const int h = height();
    if (mTabs.isEmpty()) {
        p.fillRect(rect(), mColor);
        line(p, 0, 0, w - 1, 0, mColorBorder);
        line(p, 0, h - 1, w - 1, h - 1, mColorBorder);
        line(p, 0, 0, 0, h - 1, mColorBorder);
        line(p, w - 1, 0, w - 1, h - 1, mColorBorder);
        return;
    }

    const int visible = visibleTabCount();
    const bool hasSelection = mTabIndex >= 0 && mTabIndex < visible;
    paintFrame(p, hasSelection, hasSelection ? places()[mTabIndex] : QRect());

    switch (mPosition) {
    case fpTop:
        p.fillRect(edges(1, mTabHeight + 1, w - 1, h - 2), mColor);
        break;
    case fpLeft:
        p.fillRect(edges(mTabWidth + 1, 1, w - 1, h - 1), mColor);
        break;
    case fpBottom:
        p.fillRect(edges(1, 1, w - 1, h - mTabHeight - 1), mColor);
        break;
    }

    for (int place = 0; place < visible; ++place) {
        if (place == mTabIndex)
            paintSelectedPlace(p, place);
        else
            p.fillRect(places()[place], placeColor(place));
        paintCaption(p, place);
    }
    if (hasFocus())
        paintFocusMark(p);
}

void TabStrip::paintFocusMark(QPainter &p) const
{
    if (mTabIndex < 0 || mTabIndex >= visibleTabCount() || mTabIndex >= places().size())
        return;
    p.save();
    QPen pen(QColor(0, 70, 200), 1, Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(places()[mTabIndex].adjusted(3, 3, -4, -4));
    p.restore();
}

void TabStrip::paintFrame(QPainter &p, bool hasSelection, const QRect &sel) const
{
    const int w = width();
    const int h = height();
    const QColor &c = mColorBorder;
    const int selLeft = sel.left();
    const int selRight = sel.left() + sel.width();   // exclusive
    const int selTop = sel.top();
    const int selBottom = sel.top() + sel.height();  // exclusive

    switch (mPosition) {
    case fpTop:
    case fpBottom: {
        // The page edge that faces the tabs stays open under the selected tab.
        const int edgeY = mPosition == fpTop ? mTabHeight : h - mTabHeight - 1;
        const int farY = mPosition == fpTop ? h - 1 : 0;
        line(p, 0, edgeY, 0, farY, c);
        line(p, w - 1, edgeY, w - 1, farY, c);
        line(p, 0, farY, w - 1, farY, c);
        if (hasSelection) {
            if (selLeft > 0)
                line(p, 0, edgeY, selLeft - 1, edgeY, c);
            if (selRight - 1 <= w - 1)
                line(p, selRight - 1, edgeY, w - 1, edgeY, c);
        } else {
            line(p, 0, edgeY, w - 1, edgeY, c);
        }
        break;
    }
    case fpLeft: {
        const int x = mTabWidth;
        line(p, x, h - 1, w - 1, h - 1, c);
        line(p, w - 1, 0, w - 1, h - 1, c);
        line(p, x, 0, w - 1, 0, c);
        if (hasSelection) {
            line(p, x, std::max(0, selBottom - 1), x, h - 1, c);
            if (selTop > 0)
                line(p, x, 0, x, selTop - 1, c);
        } else {
            line(p, x, 0, x, h - 1, c);
        }
        break;
    }
    }
}

void TabStrip::paintSelectedPlace(QPainter &p, int place) const
{
    const QRect r = places()[place];
    const int left = r.left();
    const int top = r.top();
    const int right = r.left() + r.width();   // exclusive
    const int bottom = r.top() + r.height();  // exclusive
    const QColor &c = mColorBorder;

    // The selected place reaches one pixel into the page edge, so that it
    // joins the page, and is outlined on its three outer sides.
    switch (mPosition) {
    case fpTop:
        p.fillRect(edges(left, top, right, bottom + 1), place < 3 ? kListColours[place] : mColor);
        line(p, left, top, left, bottom, c);
        line(p, left, top, right - 1, top, c);
        line(p, right - 1, top, right - 1, bottom, c);
        break;
    case fpBottom:
        p.fillRect(edges(left, top - 1, right, bottom), mColor);
        line(p, left, top - 1, left, bottom - 1, c);
        line(p, left, bottom - 1, right - 1, bottom - 1, c);
        line(p, right - 1, top - 1, right - 1, bottom - 1, c);
        break;
    case fpLeft: {
        // Every place but the last stops one pixel short, above the spacing.
        const bool last = place == places().size() - 1;
        p.fillRect(edges(left, top, right + 1, last ? bottom : bottom - 1), mColor);
        line(p, left, top, right, top, c);
        line(p, left, top, left, bottom - 1, c);
        line(p, left, bottom - 1, right, bottom - 1, c);
        break;
    }
    }
}

void TabStrip::paintCaption(QPainter &p, int place) const
{
    const int tab = tabInPlace(place);
    if (tab < 0)
        return;
    const bool selected = place == mTabIndex;
    const bool dimmed = selected && !isEnabled();
    QColor textColor = selected ? QColor(255, 0, 0) : QColor(0, 0, 0);
    if (dimmed)
        textColor = mColorUnselected;

    p.save();
    p.setFont(font());
    p.setPen(textColor);
    p.setBrush(Qt::NoBrush);
    const QRect r = places()[place];
    if (mPosition != fpLeft) {
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, displayText(mTabs[tab]));
    } else if (dimmed) {
        // A disabled palette shows a plain ellipse instead of its selected caption.
        p.setBrush(mColorUnselected);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        const QStringList pieces = mTabs[tab].split(QLatin1Char(' '));
        const QList<QRect> lines = captionLines(place);
        const int ascent = QFontMetrics(font()).ascent();
        for (int i = 0; i < pieces.size() && i < lines.size(); ++i)
            p.drawText(QPoint(lines[i].left(), lines[i].top() + ascent), pieces[i]);
    }
    p.restore();
}

QColor TabStrip::placeColor(int place) const
{
    return place >= 0 && place < 3 ? kListColours[place] : mColorUnselected;
}

void TabStrip::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int visible = std::min(visibleTabCount(), int(places().size()));
    for (int place = 0; place < visible; ++place) {
        if (place != mTabIndex && places()[place].contains(pos)) {
            setTabIndex(place);
            setFocus(Qt::MouseFocusReason);
        }
    }
    QWidget::mousePressEvent(event);
}

void TabStrip::keyPressEvent(QKeyEvent *event)
{
    // Keys that a page's control leaves unhandled come up here too; they are
    // not the strip's.
    if (!hasFocus()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int last = visibleTabCount() - 1;
    int place = -1;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        place = mTabIndex - 1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        place = mTabIndex + 1;
        break;
    case Qt::Key_Home:
        place = 0;
        break;
    case Qt::Key_End:
        place = last;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The ends stop the arrows; a key that would select the tab already
    // selected does nothing.
    if (place >= 0 && place <= last && place != mTabIndex)
        setTabIndex(place);
}

void TabStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void TabStrip::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        relayout();
    else if (event->type() == QEvent::EnabledChange)
        update();
}

const QList<QRect> &TabStrip::places() const
{
    // Places on the bottom edge hang from the client bottom, which can change
    // without a resize event while the control is hidden.
    if (mPlacesHeight != height())
        computePlaces();
    return mPlaces;
}

void TabStrip::computePlaces() const
{
    mPlaces.clear();
    mPlacesHeight = height();
    const QFontMetrics fm(font());
    int x = 0;
    int y = 0;
    const int rowTop = mPosition == fpBottom ? height() - mTabHeight : 0;
    for (const QString &caption : std::as_const(mTabs)) {
        if (mPosition == fpLeft) {
            mPlaces << QRect(0, y, mTabWidth, mTabHeight);
            y += mTabHeight + mTabSpacing;
        } else {
            const int w = fm.horizontalAdvance(displayText(caption)) + 20;
            mPlaces << QRect(x, rowTop, w, mTabHeight);
            x += w + mTabSpacing;
        }
    }
}

void TabStrip::relayout()
{
    computePlaces();
    const QRect area = pageArea();
    for (const QPointer<QWidget> &page : std::as_const(mPages))
        if (page)
            page->setGeometry(area);
    update();
}

} // namespace robomichi
