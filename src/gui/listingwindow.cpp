#include "listingwindow.h"
#include "uifont.h"

#include "listing.h"
#include "windowplacement.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QTextOption>

namespace robomichi {

namespace {

// The window's one instance while it is shown.
QPointer<ListingWindow> gShownListing;

QFont listingFont(int pixelSize)
{
    return uiFont(pixelSize);
}

// Width of the widest of the texts.
qreal widest(const QFontMetricsF &fm, std::initializer_list<const char16_t *> texts)
{
    qreal w = 0;
    for (const char16_t *t : texts)
        w = qMax(w, fm.horizontalAdvance(QString::fromUtf16(t)));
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

ListingWindow *ListingWindow::instance()
{
    return gShownListing.data();
}

// A numbered line is: number, TAB, repeat-start text, TAB, action word, TAB,
// condition. The first three tab stops sit just past the widest text of each
// column, so the columns line up whatever the entry holds.
void setListingTabs(QTextOption &option, const QFontMetricsF &fm)
{
    const qreal gap = fm.horizontalAdvance(QLatin1Char(' ')) * 2;
    const qreal c1 = fm.horizontalAdvance(QStringLiteral("00. ")) + gap;
    const qreal c2 = c1 + widest(fm, {u"リピート開始点：はい  ", u"リピート開始点：いいえ"}) + gap;
    const qreal c3 = c2 + widest(fm, {u"前進 ", u"右折 ", u"左折 ", u"停止 ", u"リピート ", u"サブ１", u"サブ２",
                                      u"タッチセンサー "}) + gap;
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
    mText->setPlainText(robomichi::fillMenuText(strings).join(QLatin1Char('\n')));
    mText->moveCursor(QTextCursor::Start);
}

void ListingWindow::closeEvent(QCloseEvent *event)
{
    if (gShownListing == this)
        gShownListing.clear();
    QDialog::closeEvent(event);
}

void showMenuText(QWidget &mainWindow, const TransferStrings &strings)
{
    QPointer<ListingWindow> dlg = new ListingWindow(&mainWindow);
    gShownListing = dlg;

    // Right edge on the main window's right edge, top on its top (outer sizes).
    placeWindow(*dlg, &mainWindow, WindowPlace::TopRight);

    dlg->fillMenuText(strings);
    dlg->exec();

    // Any way of closing counts; the window goes with its contents.
    if (gShownListing == dlg)
        gShownListing.clear();
    delete dlg;
}

} // namespace robomichi
