/*
 * Builds a dialog with an intro line, a three-column table filled from keyTable and one close
 * button, then runs it modally from show. The constructor works in a fixed order: the cells are
 * filled before the columns are fitted, and the minimum size is summed from the fitted columns and
 * the first row's height.
 */
#include "keytable.h"

#include "commandwords.h"
#include "qtstd.h"
#include "windowplacement.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace robomichi {

KeyTable::KeyTable(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KeyTable"));
    setWindowTitle(toQString(commandWord("KeyTable")));
    setAccessibleName(windowTitle());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(QStringLiteral(u"マウスでできることは、すべてキーボードでもできます。"), this);
    layout->addWidget(intro);

    // The rows are the core's, as the browser's table shows them.
    const std::vector<KeyRow> keys = keyTable(false);
    mTable = new QTableWidget(int(keys.size()), 3, this);
    mTable->setObjectName(QStringLiteral("KeyTableRows"));
    mTable->setAccessibleName(QStringLiteral(u"キーの一覧"));
    mTable->setHorizontalHeaderLabels({QStringLiteral(u"場所"), QStringLiteral(u"キー"), QStringLiteral(u"すること")});
    mTable->verticalHeader()->hide();
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mTable->setWordWrap(false);
    for (int row = 0; row < int(keys.size()); ++row) {
        const KeyRow &k = keys[std::size_t(row)];
        int column = 0;
        // The order here has to match the three header labels; the table takes ownership of each
        // item.
        for (const std::string *text : {&k.where, &k.keys, &k.what})
            mTable->setItem(row, column++, new QTableWidgetItem(toQString(*text)));
    }
    // The columns take the widths of their texts first; the stretch then gives the last one the
    // room left over.
    mTable->resizeColumnsToContents();
    mTable->horizontalHeader()->setStretchLastSection(true);
    mTable->setCurrentCell(0, 0);
    layout->addWidget(mTable);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *close = buttons->button(QDialogButtonBox::Close);
    close->setText(QStringLiteral(u"閉じる"));
    close->setAccessibleName(close->text());
    // Close carries the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    int width = mTable->verticalHeader()->width() + 2 * mTable->frameWidth() + 8;
    for (int c = 0; c < 3; ++c)
        width += mTable->columnWidth(c);
    // Row 0 stands for every row, as no text wraps. Thirty rows of 24 would need 720 and are cut
    // to 520; the rest scrolls.
    const int height = mTable->horizontalHeader()->height() + mTable->rowHeight(0) * mTable->rowCount()
        + 2 * mTable->frameWidth() + 4;
    mTable->setMinimumSize(width, std::min(height, 520));
    mTable->setFocus();
}

void KeyTable::show(QWidget &parent)
{
    KeyTable table(&parent);
    table.adjustSize();
    placeWindow(table, &parent, WindowPlace::Centred);
    // exec returns only once the dialog is closed, so the local table outlives its showing.
    table.exec();
}

} // namespace robomichi
