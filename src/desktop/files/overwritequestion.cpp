#include "overwritequestion.h"
#include "uifont.h"

#include "pictures.h"
#include "windowplacement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFocusRect>

#include <memory>

namespace robomichi {

namespace {

// A button that shows only its picture, painted for the ratio it is drawn at,
// inside a black border with a black shadow. Unlike the picture buttons of the
// digit dialogs it takes the focus, so the dialog's default button answers
// Enter.
class FramedPictureButton : public QPushButton
{
public:
    FramedPictureButton(const QPixmap &picture, QWidget *parent) : QPushButton(parent), mPicture(picture) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r = rect();
        const int sink = isDown() ? 1 : 0;
        p.drawPixmap(QRect(r.topLeft() + QPoint(sink, sink), r.size()),
                     Pictures::atRatio(mPicture, Pictures::ratioOf(p)));
        // Border, and a shadow along the bottom and right edges that the
        // pressed button covers.
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        if (!isDown()) {
            p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
            p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
        }
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = r.adjusted(3, 3, -4, -4);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }

private:
    QPixmap mPicture;
};

} // namespace

OverwriteQuestion::OverwriteQuestion(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmMsg"));
    setWindowTitle(QStringLiteral("名前を付けて保存の確認"));
    setFixedSize(kClientWidth, kClientHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);

    auto *band = new QLabel(this);
    band->setObjectName(QStringLiteral("TntImage1"));
    band->setGeometry(0, 0, 489, 83);
    Pictures::show(band, Pictures::messageBand());

    auto *buttonBand = new QLabel(this);
    buttonBand->setObjectName(QStringLiteral("TntImage2"));
    buttonBand->setGeometry(0, kClientHeight - 58, kClientWidth, 58);
    Pictures::show(buttonBand, Pictures::messageButtonBand());

    mQuestion = new QLabel(QStringLiteral("は既に存在します。上書きしますか？"), this);
    mQuestion->setObjectName(QStringLiteral("TntLabel2"));
    mQuestion->setGeometry(57, 29, 424, 19);
    mQuestion->setFont(uiFont(16, true));

    mYesButton = new FramedPictureButton(Pictures::yesButton(), this);
    mYesButton->setObjectName(QStringLiteral("FlatButton1"));
    mYesButton->setGeometry(248, 103, 113, 30);
    mYesButton->setDefault(true);
    mYesButton->setAccessibleName(QStringLiteral(u"はい"));
    connect(mYesButton, &QPushButton::clicked, this, &QDialog::accept);

    mNoButton = new FramedPictureButton(Pictures::noButton(), this);
    mNoButton->setObjectName(QStringLiteral("FlatButton2"));
    mNoButton->setGeometry(368, 103, 113, 30);
    mNoButton->setAutoDefault(false);
    mNoButton->setAccessibleName(QStringLiteral(u"いいえ"));
    connect(mNoButton, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(mYesButton, mNoButton);
    mYesButton->setFocus();
}

void OverwriteQuestion::keyPressEvent(QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (event->key() == Qt::Key_Y) {
            mYesButton->click();
            return;
        }
        if (event->key() == Qt::Key_N) {
            mNoButton->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void OverwriteQuestion::setFileName(const QString &name)
{
    mQuestion->setText(name + QStringLiteral("は既に存在します。上書きしますか？"));
}

bool confirmOverwrite(QWidget *parent, const QString &path)
{
    // The name is what follows the last separator, or the whole text without one.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const std::unique_ptr<OverwriteQuestion> dialog = std::make_unique<OverwriteQuestion>(parent);
    dialog->setFileName(name);
    placeWindow(*dialog, parent, WindowPlace::Centred);
    // Any way of closing but はい (いいえ, Escape, the close box) rejects.
    return dialog->exec() == QDialog::Accepted;
}

} // namespace robomichi
