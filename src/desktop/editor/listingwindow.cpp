#include "listingwindow.h"
#include "qtstd.h"
#include "uifont.h"

#include "listing.h"
#include "windowplacement.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

namespace robomichi {

namespace {

QFont listingFont(int pixelSize)
{
    return uiFont(pixelSize);
}

// Width of the widest of the texts.
qreal widest(const QFontMetricsF &fm, const QStringList &texts)
{
    qreal w = 0;
    for (const QString &t : texts)
        w = qMax(w, fm.horizontalAdvance(t));
    return w;
}

} // namespace

ListingWindow::ListingWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmText"));
    setWindowTitle(QStringLiteral("ロボミチ"));
    setFont(listingFont(11));
    setFixedSize(kClientWidth, kClientHeight);

    mText = new QPlainTextEdit(this);
    mText->setObjectName(QStringLiteral("FlatMemo1"));
    mText->setGeometry(0, 0, kClientWidth, kClientHeight);
    mText->setFont(listingFont(13));
    // Lines wrap, so only a listing longer than the window needs a bar: it then
    // takes its width from the memo, never from the window.
    mText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mText->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Read-only: the listing shows what the menu is; typing changed nothing
    // it kept, and a screen reader must not announce it as editable. The
    // cursor still moves through it by the keys.
    mText->setReadOnly(true);
    mText->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    mText->setAccessibleName(QStringLiteral(u"メニューのテキスト"));
    setTabStops();
}

ListingWindow::~ListingWindow() = default;

// A numbered line is: number, TAB, repeat-start text, TAB, action word, TAB,
// condition. The first three tab stops sit just past the widest text of each
// column, so the columns line up whatever the entry holds.
void setListingTabs(QTextOption &option, const QFontMetricsF &fm)
{
    const qreal gap = fm.horizontalAdvance(QLatin1Char(' ')) * 2;
    QStringList actions;
    for (int action = kActForward; action <= kActTouch; ++action)
        actions << toQString(actionColumnText(action));
    const qreal c1 = fm.horizontalAdvance(toQString(lineNumberText(0))) + gap;
    const qreal c2 = c1 + widest(fm, {toQString(repeatStartText(true)), toQString(repeatStartText(false))}) + gap;
    const qreal c3 = c2 + widest(fm, actions) + gap;
    option.setTabs({QTextOption::Tab(c1, QTextOption::LeftTab), QTextOption::Tab(c2, QTextOption::LeftTab),
                    QTextOption::Tab(c3, QTextOption::LeftTab)});
    option.setTabStopDistance(fm.horizontalAdvance(QLatin1Char('0')) * 8);
}

void ListingWindow::setTabStops()
{
    QTextOption option = mText->document()->defaultTextOption();
    setListingTabs(option, QFontMetricsF(mText->font()));
    mText->document()->setDefaultTextOption(option);
}

void ListingWindow::fillMenuText(const TransferStrings &strings)
{
    mText->clear();
    mText->setPlainText(toQStringList(robomichi::fillMenuText(strings)).join(QLatin1Char('\n')));
    mText->moveCursor(QTextCursor::Start);
}

ListingWindow *ListingWindow::shownOver(QWidget *mainWindow)
{
    // The window is a child of the main window for as long as it is shown.
    return mainWindow ? mainWindow->findChild<ListingWindow *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ListingWindow::showRunningLine(int line)
{
    QList<QTextEdit::ExtraSelection> lit;
    const QTextBlock block = mText->document()->findBlockByNumber(line);
    if (line >= 0 && block.isValid()) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(block);
        selection.format.setBackground(QColor(200, 225, 255));
        selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        lit.append(selection);
        QTextCursor at(block);
        mText->setTextCursor(at);
        mText->ensureCursorVisible();
    }
    mText->setExtraSelections(lit);
}

void showMenuText(QWidget &mainWindow, const TransferStrings &strings)
{
    QPointer<ListingWindow> dlg = new ListingWindow(&mainWindow);

    // Right edge on the main window's right edge, top on its top (outer sizes).
    placeWindow(*dlg, &mainWindow, WindowPlace::TopRight);

    dlg->fillMenuText(strings);
    dlg->exec();

    // Any way of closing counts; the window goes with its contents.
    delete dlg;
}

} // namespace robomichi
