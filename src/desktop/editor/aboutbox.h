#pragma once
// The About box: the program's picture with its name and version, and OK.

#include <QDialog>

namespace robomichi {

class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

public slots:
    void okClicked();
};

} // namespace robomichi
