#pragma once
// "キーボード操作": the window of the help menu that lists every key of the
// editor, where it works and what it does, as a table a screen reader can walk
// by rows and columns. Modal, made for one showing; Escape, Enter or its
// 閉じる button closes it.

#include <QDialog>

class QTableWidget;

namespace robomichi {

class KeyTable : public QDialog
{
    Q_OBJECT
public:
    explicit KeyTable(QWidget *parent = nullptr);

    QTableWidget *table() const { return mTable; }

    // Shows the table modally over parent.
    static void show(QWidget &parent);

private:
    QTableWidget *mTable = nullptr;
};

} // namespace robomichi
