#include "keytable.h"

#include "windowplacement.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace robomichi {

namespace {

struct KeyRow {
    const char16_t *where;
    const char16_t *keys;
    const char16_t *what;
};

const KeyRow kKeys[] = {
    {u"どこでも", u"F6 / Shift+F6", u"パレットへ、リストへ、また戻る（それぞれの場所を覚えています）"},
    {u"どこでも", u"Tab / Shift+Tab", u"センサーの間隔、パレットのタブ、パレット、リストのタブ、リストの順に進む"},
    {u"転送中", u"Escape", u"転送を中止する"},
    {u"タブ", u"← → ↑ ↓、Home、End", u"パレットのページやリストを選ぶ"},
    {u"パレット", u"← → ↑ ↓、Home、End", u"その向きでいちばん近いアイコンへ、ページの最初か最後のアイコンへ"},
    {u"パレット", u"Ctrl+PgUp / Ctrl+PgDn", u"パレットのもう一つのページへ"},
    {u"パレット", u"Enter / Space", u"アイコンを持ち上げてリストへ運ぶ（置ける所に赤い枠）"},
    {u"パレット", u"F2", u"時間 ①〜⑨ の時間、またはリピート回数を変える（ダブルクリックと同じ）"},
    {u"リスト", u"← →、Home、End、PgUp、PgDn", u"前後の番号へ、最初か最後へ、8 番先へ（リストも動きます）"},
    {u"リスト", u"↑ ↓", u"上の段、下の段へ"},
    {u"リスト", u"Enter", u"持っているアイコンをここに置く（置けないときは、そのわけを表示）"},
    {u"リスト", u"Escape", u"持っているアイコンを戻す"},
    {u"リスト", u"Delete", u"セルの「消去」"},
    {u"リスト", u"Menu キー / Shift+F10", u"セルのメニュー（消去、１行削除、１行挿入）"},
    {u"リスト", u"Ctrl+Tab / Ctrl+Shift+Tab", u"次のリスト、前のリストへ"},
    {u"センサーの間隔", u"→ ↑ / ← ↓、PgUp、PgDn、Home、End", u"間隔を 1 広げる・狭める、10 ずつ、最小、最大"},
    {u"時間とリピートの画面", u"0〜9、↑ ↓、← → / Tab、Enter、Escape", u"数字を入れる、1 増やす・減らす、桁を移る、OK、キャンセル"},
    {u"メニュー", u"Alt と下線の文字", u"メニューを開く"},
    {u"メニュー", u"Ctrl+O、Ctrl+S、Ctrl+P、Ctrl+Z、Ctrl+Q", u"開く、名前をつけて保存、印刷、元に戻す、終了"},
};

} // namespace

KeyTable::KeyTable(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KeyTable"));
    setWindowTitle(QStringLiteral(u"キーボード操作"));
    setAccessibleName(windowTitle());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(QStringLiteral(u"マウスでできることは、すべてキーボードでもできます。"), this);
    layout->addWidget(intro);

    mTable = new QTableWidget(int(std::size(kKeys)), 3, this);
    mTable->setObjectName(QStringLiteral("KeyTableRows"));
    mTable->setAccessibleName(QStringLiteral(u"キーの一覧"));
    mTable->setHorizontalHeaderLabels({QStringLiteral(u"場所"), QStringLiteral(u"キー"), QStringLiteral(u"すること")});
    mTable->verticalHeader()->hide();
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mTable->setWordWrap(false);
    for (int row = 0; row < int(std::size(kKeys)); ++row) {
        const KeyRow &k = kKeys[row];
        int column = 0;
        for (const char16_t *text : {k.where, k.keys, k.what})
            mTable->setItem(row, column++, new QTableWidgetItem(QString::fromUtf16(text)));
    }
    mTable->resizeColumnsToContents();
    mTable->horizontalHeader()->setStretchLastSection(true);
    mTable->setCurrentCell(0, 0);
    layout->addWidget(mTable);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *close = buttons->button(QDialogButtonBox::Close);
    close->setText(QStringLiteral(u"閉じる"));
    close->setAccessibleName(close->text());
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    int width = mTable->verticalHeader()->width() + 2 * mTable->frameWidth() + 8;
    for (int c = 0; c < 3; ++c)
        width += mTable->columnWidth(c);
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
    table.exec();
}

} // namespace robomichi
