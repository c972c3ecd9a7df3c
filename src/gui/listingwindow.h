#pragma once
// The listing window "ロボミチ" opened by "テキスト表示(&Z)": the menu as numbered
// Japanese lines in one editable memo. It is built fresh for each showing, shown
// modally at the main window's top right, and destroyed when it closes; what the
// user types into it is thrown away with it.

#include "encoder.h"

#include <QDialog>

class QPlainTextEdit;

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

    // The window while it exists, otherwise null.
    static ListingWindow *instance();

protected:
    void closeEvent(QCloseEvent *event) override; // FormClose

private:
    void setTabStops();

    QPlainTextEdit *mText = nullptr;
};

// Creates the listing window, puts its right edge and top on those of the main
// window, fills it and shows it modally; returns once it is closed and gone.
void showMenuText(QWidget &mainWindow, const TransferStrings &strings);

} // namespace robomichi
