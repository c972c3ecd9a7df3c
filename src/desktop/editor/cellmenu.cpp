#include "cellmenu.h"

#include "picturewidget.h"
#include "listgrid.h"
#include "editordocument.h"
#include "rowcommands.h"
#include "commandwords.h"
#include "qtstd.h"

#include <QAccessibleObject>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace robomichi {

namespace {

// A menu that runs the chosen command while it is still open, then closes.
// QMenu closes first and runs the command afterwards: the cell got the focus
// back, and a screen reader heard its name, before the command changed it.
// Here the focus comes back to a cell that already shows the result.
class CommandFirstMenu : public QMenu
{
public:
    using QMenu::QMenu;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (QAction *chosen = chosenByKey(event)) {
            runAndClose(chosen);
            return;
        }
        QMenu::keyPressEvent(event);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        mPressedHere = rect().contains(event->position().toPoint());
        QMenu::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // As QMenu: a release over the item that is lit, after a press in
        // the menu (the release of the right click that opened it does not
        // choose anything).
        const bool pressedHere = std::exchange(mPressedHere, false);
        QAction *under = actionAt(event->position().toPoint());
        if (pressedHere && under && under == activeAction() && runnable(under)) {
            runAndClose(under);
            return;
        }
        QMenu::mouseReleaseEvent(event);
    }
    void hideEvent(QHideEvent *event) override
    {
        mPressedHere = false;
        QMenu::hideEvent(event);
    }

private:
    static bool runnable(const QAction *action)
    {
        return action && action->isEnabled() && action->isVisible() && !action->isSeparator() && !action->menu();
    }
    // The item Enter, Return, Space or an item's underlined letter chooses.
    QAction *chosenByKey(const QKeyEvent *event) const
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Select:
            return runnable(activeAction()) ? activeAction() : nullptr;
        default:
            break;
        }
        const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
        if (mods != Qt::NoModifier && mods != Qt::ShiftModifier && mods != Qt::AltModifier)
            return nullptr;
        QAction *match = nullptr;
        for (QAction *action : actions()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            if (mnemonic.isEmpty() || mnemonic[0].key() != event->key())
                continue;
            if (match)
                return nullptr;   // two items share the letter: QMenu moves between them
            match = action;
        }
        return runnable(match) ? match : nullptr;
    }
    void runAndClose(QAction *action)
    {
        action->trigger();
        close();
        // Qt hands the keys back to the control that had them with no focus
        // event, as the focus never left it in Qt's eyes: a screen reader,
        // last told of the menu item, is told where the focus is now.
        if (QWidget *focused = QApplication::focusWidget(); focused && focused != this) {
            QAccessibleEvent back(focused, QAccessible::Focus);
            QAccessible::updateAccessibility(&back);
        }
    }

    bool mPressedHere = false;
};

// The application as a screen reader sees it, with the open cell menu among
// its windows. Qt gives a popup menu the application as its parent but does
// not list popups among the application's children, so a reader that walks
// the tree never finds the menu it was told has the focus.
QPointer<QMenu> gCellPopup;

class ApplicationWithPopupAccessible : public QAccessibleApplication
{
public:
    int childCount() const override { return QAccessibleApplication::childCount() + (open() ? 1 : 0); }
    QAccessibleInterface *child(int index) const override
    {
        if (open() && index == QAccessibleApplication::childCount())
            return QAccessible::queryAccessibleInterface(gCellPopup);
        return QAccessibleApplication::child(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (open() && child && child->object() == gCellPopup)
            return QAccessibleApplication::childCount();
        return QAccessibleApplication::indexOfChild(child);
    }

private:
    static bool open() { return gCellPopup && gCellPopup->isVisible(); }
};

QAccessibleInterface *applicationAccessible(const QString &className, QObject *object)
{
    // Asked once for each class of the object, most derived first.
    if (object && object == qApp && className == QLatin1String(object->metaObject()->className()))
        return new ApplicationWithPopupAccessible;
    return nullptr;
}

// Makes the application's interface one that lists the cell menu, also when
// a screen reader asked for the application before the menu was built.
void listPopupUnderApplication(QMenu *popup)
{
    gCellPopup = popup;
    static const bool installed = (QAccessible::installFactory(applicationAccessible), true);
    Q_UNUSED(installed);
    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    if (application && !dynamic_cast<ApplicationWithPopupAccessible *>(application))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(application));
}

} // namespace

CellMenu::CellMenu(ListGrid &lists, EditorDocument &document)
    : QObject(lists.window()), mLists(lists), mDocument(document)
{
    setObjectName(QStringLiteral("CellMenu"));
    mPopup = new CommandFirstMenu(mLists.window());
    mPopup->setObjectName(QStringLiteral("PopupMenu1"));
    mPopup->setAccessibleName(toQString(commandWord("PopupMenu1")));
    listPopupUnderApplication(mPopup);
    // Closed without a command (Escape, a click elsewhere): the keys are back
    // on the cell, and a screen reader is told so (Qt tells it nothing, the
    // focus never having left the cell in its eyes).
    connect(mPopup, &QMenu::aboutToHide, this, [] {
        QTimer::singleShot(0, [] {
            QWidget *focused = QApplication::focusWidget();
            if (focused && !QApplication::activePopupWidget()) {
                QAccessibleEvent back(focused, QAccessible::Focus);
                QAccessible::updateAccessibility(&back);
            }
        });
    });
    mEraseAction = mPopup->addAction(toQString(commandWord("N4")));
    mEraseAction->setObjectName(QStringLiteral("N4"));
    mPopup->addSeparator();
    mDeleteStepAction = mPopup->addAction(toQString(commandWord("N6")));
    mDeleteStepAction->setObjectName(QStringLiteral("N6"));
    mInsertStepAction = mPopup->addAction(toQString(commandWord("N7")));
    mInsertStepAction->setObjectName(QStringLiteral("N7"));
    const std::pair<QAction *, CellVerb> verbs[] = {{mEraseAction, &EditorDocument::eraseCell},
                                                    {mDeleteStepAction, &EditorDocument::deleteStep},
                                                    {mInsertStepAction, &EditorDocument::insertStep}};
    for (const auto &[action, verb] : verbs)
        connect(action, &QAction::triggered, this, [this, verb = verb] { runOnPopupCell(verb); });

    for (int l = 0; l < kListCount; ++l) {
        for (int r = 0; r < repeatCellCount(l); ++r)
            connect(mLists.cell(l, Lane::Repeat, r), &PictureWidget::mousePressed, this, &CellMenu::cellPressed);
        for (int k = 0; k < stepCount(l); ++k) {
            connect(mLists.cell(l, Lane::Action, k), &PictureWidget::mousePressed, this, &CellMenu::cellPressed);
            connect(mLists.cell(l, Lane::Condition, k), &PictureWidget::mousePressed, this, &CellMenu::cellPressed);
            connect(mLists.valueLabel(l, k), &PictureWidget::mousePressed, this, &CellMenu::valueLabelPressed);
        }
    }
}

void CellMenu::cellPressed(PictureWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos)
{
    if (button != Qt::RightButton)
        return;
    mPopupCell = sender;
    const auto place = locate(sender);
    const CellCode code = place ? mDocument.menu().cell(place->list, place->lane, place->number)
                                : CellCode(sender->tag());
    mEraseAction->setEnabled(code != kEmptyCode && code != kBlockedCode);
    mPopup->popup(sender->mapToGlobal(pos));
}

void CellMenu::valueLabelPressed(PictureWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos)
{
    const int list = mLists.selectedList();
    if (list < 0 || list >= kListCount)
        return;
    int step = -1;
    for (int k = 0; k < stepCount(list) && step < 0; ++k) {
        if (mLists.valueLabel(list, k) == sender)
            step = k;
    }
    if (step < 0)
        return;
    // The label lies over the lower part of the condition cell: a click on it
    // stands for a click on the cell whose value it shows.
    const MenuList &cells = mDocument.menu().lists[list];
    PictureWidget *target = nullptr;
    if (category(cells.action[step]) == kCatRepeat)
        target = mLists.cell(list, Lane::Action, step);
    else if (category(cells.condition[step]) == kCatTimePreset)
        target = mLists.cell(list, Lane::Condition, step);
    if (target)
        cellPressed(target, button, mods, target->mapFromGlobal(sender->mapToGlobal(pos)));
}

std::optional<ListGrid::CellPlace> CellMenu::locate(const PictureWidget *cell) const
{
    const auto place = mLists.locate(cell);
    if (!place || place->list != mLists.selectedList())
        return std::nullopt;
    return place;
}

void CellMenu::runOnPopupCell(CellVerb verb)
{
    if (const auto place = locate(mPopupCell))
        (mDocument.*verb)(place->list, place->lane, place->number);
    else
        mDocument.recordUnplacedCommand();
}

void CellMenu::openFromKeyboard(PictureWidget *cell)
{
    cellPressed(cell, Qt::RightButton, Qt::NoModifier, QPoint(cell->width() / 2, cell->height() / 2));
    for (QAction *action : mPopup->actions()) {
        if (action->isEnabled() && !action->isSeparator()) {
            mPopup->setActiveAction(action);
            break;
        }
    }
}

} // namespace robomichi
