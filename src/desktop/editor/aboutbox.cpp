/*
 * Shows a picture filling a fixed-size dialog with an OK button over it, whose click closes the
 * dialog as accepted.
 */
#include "aboutbox.h"

#include "pictures.h"
#include "programinfo.h"

#include <QLabel>
#include <QPushButton>

namespace robomichi {

AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowTitle(QStringLiteral("ロボミチ"));
    setFixedSize(414, 313);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    Pictures::show(picture, Pictures::aboutPicture());
    picture->setGeometry(0, 0, 414, 313);
    // A picture gives a screen reader no text, so the version is put into its name.
    picture->setAccessibleName(QStringLiteral("ロボミチ バージョン ") + QString::fromLatin1(kProgramVersion));

    // Made after the picture so that it stacks above it; the label covers the whole dialog.
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("FlatButton1"));
    ok->setGeometry(168, 212, 89, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &AboutBox::okClicked);
}

void AboutBox::okClicked()
{
    accept();
}

} // namespace robomichi
