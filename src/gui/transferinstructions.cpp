/*
 * Builds the modal dialog that a user must confirm before a transfer starts. The constructor lays
 * out the picture, a hidden duration line and the OK button; showInstructions then fills in the
 * duration, centres the dialog and blocks in exec() until it closes. The answer travels through
 * the static flag sConfirmed: showInstructions clears it, okClicked sets it, and its value after
 * exec() is the result.
 */
#include "transferinstructions.h"
#include "uifont.h"

#include "flashlink.h"
#include "pictures.h"
#include "windowplacement.h"

#include <QLabel>
#include <QPushButton>

namespace robomichi {

// Static because the answer has to outlive the dialog object, which is destroyed when
// showInstructions returns.
bool TransferInstructions::sConfirmed = false;

const QStringList &TransferInstructions::instructionLines()
{
    // Built on the first call and shared afterwards. The first entry is the heading and the other
    // four are the steps, which is why callers split it with first() and mid(1).
    static const QStringList lines{
        QStringLiteral("メニュー転送方法"),
        QStringLiteral("1. なるべく部屋を暗くしてください。"),
        QStringLiteral("2. ロボミチの電源が入っていたら、電源を切って５秒以上待ってください。"),
        QStringLiteral("3. ロボミチの電源を入れ、ピー音という音が鳴り終わるまで待ちます。"),
        QStringLiteral("4. 「OK」をクリックすると転送が開始されます。"),
    };
    return lines;
}

TransferInstructions::TransferInstructions(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmWarn"));
    setWindowTitle(QStringLiteral("メニュー転送"));
    setFixedSize(kClientWidth, kClientHeight);
    // pixelSize() is -1 when the font was given in points, so 11 stands in for it then.
    setFont(uiFont(font().pixelSize() > 0 ? font().pixelSize() : 11));

    // The picture is larger than the dialog; its top left part is what shows.
    mPicture = new QLabel(this);
    mPicture->setObjectName(QStringLiteral("FlatImage1"));
    mPicture->setGeometry(0, 0, kClientWidth, kClientHeight);
    mPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Pictures::show(mPicture, Pictures::transferInstructions());
    mPicture->setAccessibleName(instructionLines().first());
    mPicture->setAccessibleDescription(instructionLines().mid(1).join(QLatin1Char('\n')));

    // How long it takes, over the picture's free band below the steps.
    mDuration = new QLabel(this);
    mDuration->setObjectName(QStringLiteral("TransferDuration"));
    mDuration->setGeometry(24, 232, 416, 30);
    mDuration->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mDuration->setFont(uiFont(16, true));
    QPalette durationPalette = mDuration->palette();
    durationPalette.setColor(QPalette::WindowText, QColor(40, 44, 60));
    mDuration->setPalette(durationPalette);
    mDuration->hide();

    mOkButton = new QPushButton(QStringLiteral("OK"), this);
    mOkButton->setObjectName(QStringLiteral("FlatButton1"));
    mOkButton->setGeometry(192, 268, 97, 29);
    mOkButton->setFont(uiFont(13, true));
    mOkButton->setDefault(true);
    mOkButton->setFocus();
    connect(mOkButton, &QPushButton::clicked, this, &TransferInstructions::okClicked);
}

TransferInstructions::~TransferInstructions() = default;

QString TransferInstructions::durationLine(qint64 ms)
{
    return QStringLiteral("転送には約 %1 秒かかります。").arg(FlashLink::wholeSecondsUp(ms));
}

void TransferInstructions::setDuration(qint64 ms)
{
    // Starts again from the bare steps, so a second call replaces the duration line in the
    // description instead of adding another.
    QStringList description = instructionLines().mid(1);
    // Zero or less means there is no duration to tell: the label is emptied and hidden.
    if (ms > 0) {
        const QString line = durationLine(ms);
        mDuration->setText(line);
        mDuration->setAccessibleName(line);
        mDuration->show();
        description << line;
    } else {
        mDuration->clear();
        mDuration->hide();
    }
    mPicture->setAccessibleDescription(description.join(QLatin1Char('\n')));
}

void TransferInstructions::okClicked()
{
    sConfirmed = true;
    accept();
}

bool TransferInstructions::showInstructions(QWidget *parent, qint64 durationMs)
{
    // A cancel writes nothing, so without this an OK from an earlier showing would be returned
    // again.
    sConfirmed = false;
    TransferInstructions dialog(parent);
    dialog.setDuration(durationMs);
    placeWindow(dialog, parent, WindowPlace::Centred);
    dialog.exec();
    return sConfirmed;
}

} // namespace robomichi
