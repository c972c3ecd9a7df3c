#pragma once
// The menu on paper: pages with a header (the file's name, or "無題" for a menu
// never saved or opened, and the date) and a page number at the foot; the
// menu's picture across the first page and below it the numbered listing, line
// for line as the listing window shows it and on the same tab stops, continued
// on as many further pages as it needs. The same pages go to a printer and to
// a PDF file; the text is real text in the program's Japanese font.

#include "menusheet.h"

#include <QDate>
#include <QStringList>

class QPagedPaintDevice;

namespace robomichi {

class MenuPages
{
public:
    // The header's name for a menu without a file.
    static QString untitled();

    // title: the file's name shown in the header (untitled() when empty).
    MenuPages(MenuSheet sheet, QStringList listing, const QString &title, QDate date);

    // How many pages the menu takes on the device's page layout.
    int pageCount(QPagedPaintDevice &device) const;

    // Paints pages fromPage to toPage (counted from 1; 0 for either end means
    // from the first or to the last) on the device, starting on its current
    // page. False when the device refused the painter.
    bool print(QPagedPaintDevice &device, int fromPage = 0, int toPage = 0) const;

    QString title() const { return mTitle; }

private:
    struct Layout;
    Layout layOut(QPagedPaintDevice &device) const;

    MenuSheet mSheet;
    QStringList mListing;
    QString mTitle;
    QDate mDate;
};

} // namespace robomichi
