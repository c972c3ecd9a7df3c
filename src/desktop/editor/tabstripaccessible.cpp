#include "tabstripaccessible.h"

#include "tabstrip.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace robomichi {

namespace {

// One tab of a strip as a screen reader sees it: a page tab named by its
// caption, selected while it is the strip's selected tab, invisible while it
// is hidden; its press action selects it.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TabAccessible(TabStrip *strip, int tab) : mStrip(strip), mTab(tab) {}

    // A client may keep this interface after the strip is destroyed, when mStrip turns null, or
    // after the strip has fewer tabs; the methods that read the tab test this first.
    bool isValid() const override { return mStrip && mTab < mStrip->tabs().size(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return mStrip ? mStrip->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(mStrip.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? mStrip->tabName(mTab) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const int place = mStrip->placeOfTab(mTab);
        s.selectable = true;
        s.focusable = true;
        s.invisible = place < 0 || !mStrip->isVisible();
        // tabIndex() counts places, not caption numbers, so mTab itself cannot be compared with
        // it. The test for place >= 0 keeps a hidden tab from matching a negative index.
        s.selected = place >= 0 && place == mStrip->tabIndex();
        s.focused = s.selected && mStrip->hasFocus();
        s.disabled = !mStrip->isEnabled();
        return s;
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const int place = mStrip->placeOfTab(mTab);
        // An empty rectangle contains no point, so the list's childAt passes over a hidden tab.
        if (place < 0)
            return QRect();
        // The strip gives the rectangle in its own coordinates, while accessibility clients work
        // in screen coordinates.
        const QRect r = mStrip->tabPlace(place);
        return QRect(mStrip->mapToGlobal(r.topLeft()), r.size());
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The caller gets a void pointer, so the cast must come first: the action base lies at
        // another address than the start of the object.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // The place is looked up at the moment of the press; a tab hidden or gone by then ignores
        // it.
        const int place = isValid() ? mStrip->placeOfTab(mTab) : -1;
        if (name == pressAction() && place >= 0)
            mStrip->setTabIndex(place);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<TabStrip> mStrip;
    int mTab;
};

// The strip as a page tab list: its tabs (every caption, a hidden one marked
// invisible) and then its pages, which hold the palette icons or the lists.
class TabStripAccessible : public QAccessibleWidget
{
public:
    explicit TabStripAccessible(TabStrip *strip) : QAccessibleWidget(strip, QAccessible::PageTabList) {}

    ~TabStripAccessible() override
    {
        // The tab interfaces have no QObject whose destruction would make Qt drop them, so they
        // stay registered until they are deleted here.
        for (QAccessible::Id id : std::as_const(mTabIds))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return tabCount() + QAccessibleWidget::childCount(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0)
            return nullptr;
        // Tabs come first and pages are shifted behind them: with 5 tabs, index 4 is the last tab
        // and index 6 is page 1.
        if (index < tabCount())
            return tabInterface(index);
        return QAccessibleWidget::child(index - tabCount());
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Only ids already registered are searched, so a lookup creates nothing; an interface not
        // yet made cannot be the one asked for.
        for (int i = 0; i < tabCount() && i < mTabIds.size(); ++i) {
            if (QAccessible::accessibleInterface(mTabIds[i]) == child)
                return i;
        }
        const int page = QAccessibleWidget::indexOfChild(child);
        return page < 0 ? -1 : tabCount() + page;
    }

    QAccessibleInterface *focusChild() const override
    {
        // Keyboard focus on the strip itself is reported as focus on its selected tab, in step
        // with TabAccessible::state(). Focus inside a page is left to the widget search.
        if (strip()->hasFocus()) {
            const int tab = strip()->selectedTab();
            return tab < tabCount() ? tabInterface(tab) : nullptr;
        }
        return QAccessibleWidget::focusChild();
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int t = 0; t < tabCount(); ++t) {
            QAccessibleInterface *tab = tabInterface(t);
            if (tab->rect().contains(x, y))
                return tab;
        }
        return QAccessibleWidget::childAt(x, y);
    }

private:
    TabStrip *strip() const { return static_cast<TabStrip *>(widget()); }
    int tabCount() const { return int(strip()->tabs().size()); }

    QAccessibleInterface *tabInterface(int tab) const
    {
        // Fills the list without gaps so that a position in mTabIds equals the tab number: a first
        // request for tab 3 registers tabs 0 to 3.
        while (mTabIds.size() <= tab)
            mTabIds << QAccessible::registerAccessibleInterface(new TabAccessible(strip(), int(mTabIds.size())));
        return QAccessible::accessibleInterface(mTabIds[tab]);
    }

    // Mutable because the const queries create tab interfaces on demand.
    mutable QList<QAccessible::Id> mTabIds;
};

QAccessibleInterface *tabStripFactory(const QString &className, QObject *object)
{
    // Null leaves the object to other factories. The cast relies on the class name having matched.
    if (className == QLatin1String(TabStrip::staticMetaObject.className()) && object && object->isWidgetType())
        return new TabStripAccessible(static_cast<TabStrip *>(object));
    return nullptr;
}

} // namespace

void installTabStripAccessibility()
{
    // The static initialiser runs once, so later calls install no second factory; the comma
    // expression gives the void call a value to store.
    static const bool installed = (QAccessible::installFactory(tabStripFactory), true);
    Q_UNUSED(installed);
}

} // namespace robomichi
