/*
 * Shows the instructions for a transfer as a picture and reports whether the user pressed OK.
 * showInstructions clears sConfirmed, runs the dialog modally and returns the flag, which only
 * FlatButton1Click sets. FrmWarn points to the dialog just while it runs.
 */
#include "tfrmwarn.h"
#include "uifont.h"

#include "pictures.h"
#include "windowplacement.h"

#include <QLabel>
#include <QPushButton>

namespace robomichi {

TFrmWarn *TFrmWarn::FrmWarn = nullptr;
bool TFrmWarn::sConfirmed = false;

const QStringList &TFrmWarn::instructionLines()
{
    static const QStringList lines{
        QStringLiteral("メニュー転送方法"),
        QStringLiteral("1. なるべく部屋を暗くしてください。"),
        QStringLiteral("2. ロボミチの電源が入っていたら、電源を切って５秒以上待ってください。"),
        QStringLiteral("3. ロボミチの電源を入れ、ピー音という音が鳴り終わるまで待ちます。"),
        QStringLiteral("4. 「OK」をクリックすると転送が開始されます。"),
    };
    return lines;
}

TFrmWarn::TFrmWarn(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmWarn"));
    setWindowTitle(QStringLiteral("メニュー転送"));
    setFixedSize(kClientWidth, kClientHeight);
    // pixelSize() is -1 for a font sized in points; 11 is used then.
    setFont(uiFont(font().pixelSize() > 0 ? font().pixelSize() : 11));

    // The picture is larger than the dialog; its top left part is what shows.
    mFlatImage1 = new QLabel(this);
    mFlatImage1->setObjectName(QStringLiteral("FlatImage1"));
    mFlatImage1->setGeometry(0, 0, kClientWidth, kClientHeight);
    mFlatImage1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mFlatImage1->setPixmap(Pictures::transferInstructions());
    // A screen reader cannot read the picture, so the same text is attached: the first line as
    // name, the four steps as description.
    mFlatImage1->setAccessibleName(instructionLines().first());
    mFlatImage1->setAccessibleDescription(instructionLines().mid(1).join(QLatin1Char('\n')));

    // Created after the picture, so it is stacked above it and stays visible and clickable.
    mFlatButton1 = new QPushButton(QStringLiteral("OK"), this);
    mFlatButton1->setObjectName(QStringLiteral("FlatButton1"));
    mFlatButton1->setGeometry(192, 268, 97, 29);
    mFlatButton1->setFont(uiFont(13, true));
    mFlatButton1->setDefault(true);
    mFlatButton1->setFocus();
    connect(mFlatButton1, &QPushButton::clicked, this, &TFrmWarn::FlatButton1Click);
}

TFrmWarn::~TFrmWarn()
{
    // The comparison keeps a dialog from clearing a pointer that belongs to another one.
    if (FrmWarn == this)
        FrmWarn = nullptr;
}

void TFrmWarn::FlatButton1Click()
{
    sConfirmed = true;
    accept();
}

bool TFrmWarn::showInstructions(QWidget *parent)
{
    // Clears the answer of an earlier run; Escape or the close box would otherwise return that old
    // OK.
    sConfirmed = false;
    TFrmWarn dialog(parent);
    placeWindow(dialog, parent, WindowPlace::Centred);
    FrmWarn = &dialog;
    dialog.exec();
    FrmWarn = nullptr;
    return sConfirmed;
}

} // namespace robomichi
