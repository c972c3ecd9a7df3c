#pragma once
// The About box: the program's picture with its name and version, and OK.

#include <QDialog>

namespace robomichi {

class TFrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmAbout(QWidget *parent = nullptr);

public slots:
    void FlatButton1Click();
};

} // namespace robomichi
