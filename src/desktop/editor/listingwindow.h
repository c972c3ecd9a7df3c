#pragma once
// The listing window "ロボミチ" opened by "テキスト表示(&Z)": the menu as numbered
// Japanese lines in one editable memo. It is built fresh for each showing, shown
// modally at the main window's top right, and destroyed when it closes; what the
// user types into it is thrown away with it.

#include "encoder.h"

#include <QDialog>
#include <QPointer>

class QFontMetricsF;
class QPlainTextEdit;
class QTextOption;

namespace robomichi {

class ListingWindow : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kClientWidth = 508;
    static constexpr int kClientHeight = 362;

    explicit ListingWindow(QWidget *parent = nullptr);
    ~ListingWindow() override;

    QPlainTextEdit *memo() const { return mText; }

    // Clears the memo and writes the listing of the three strings.
    void fillMenuText(const TransferStrings &strings);

    // Lights one line (from 0) of the listing as the step a run preview is
    // running; -1 puts the light out. Following the run, the line is also
    // scrolled into view with the cursor on it; otherwise the memo's cursor
    // and scrolling stay where the user left them.
    void showRunningLine(int line, bool follow = false);

private:
    void setTabStops();

    QPlainTextEdit *mText = nullptr;
};

// Sets the listing's tab stops on option for text in a font with these metrics.
// The window's memo and the printed listing both use them, so the columns of a
// line stand alike on the screen and on paper.
void setListingTabs(QTextOption &option, const QFontMetricsF &fm);

// Creates the listing window, puts its right edge and top on those of the main
// window, fills it and shows it modally; returns once it is closed and gone.
// While it is shown, *shown (when given) points to it.
void showMenuText(QWidget &mainWindow, const TransferStrings &strings, QPointer<ListingWindow> *shown = nullptr);

} // namespace robomichi
