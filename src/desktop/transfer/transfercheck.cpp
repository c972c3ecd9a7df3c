#include "transfercheck.h"

#include "announcer.h"
#include "commandwords.h"

#include "qtstd.h"
#include "uifont.h"
#include "windowplacement.h"

#include <algorithm>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace robomichi {
TransferCheck::TransferCheck(const QStringList &findings, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TransferCheck"));
    setWindowTitle(toQString(commandWord("TransferCheck")));
    setFont(uiFont(14));

    mHeading = new QLabel(toQString(commandWord("CheckHeading")), this);
    mHeading->setObjectName(QStringLiteral("CheckHeading"));
    mHeading->setFont(uiFont(15, true));

    mFindings = new QListWidget(this);
    mFindings->setObjectName(QStringLiteral("CheckFindings"));
    mFindings->setAccessibleName(toQString(commandWord("CheckFindings")));
    mFindings->addItems(findings);
    mFindings->setWordWrap(true);
    mFindings->setSelectionMode(QAbstractItemView::SingleSelection);
    mHeading->setBuddy(mFindings);
    // Tab reaches the first finding, not an empty list; each finding is
    // said as ↑ and ↓ come to it, wherever the focus is in the dialog.
    mFindings->setCurrentRow(0);
    connect(mFindings, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && isVisible())
            Announcer::say(this, mFindings->item(row)->text());
    });

    mQuestion = new QLabel(toQString(commandWord("CheckQuestion")), this);
    mQuestion->setObjectName(QStringLiteral("CheckQuestion"));

    mSend = new QPushButton(QStringLiteral("このまま転送 (&T)"), this);
    mSend->setObjectName(QStringLiteral("SendAnyway"));
    mSend->setAccessibleName(QStringLiteral("このまま転送"));
    // The button that has the focus takes Enter.
    mSend->setAutoDefault(true);
    connect(mSend, &QPushButton::clicked, this, &QDialog::accept);

    mBack = new QPushButton(QStringLiteral("戻る"), this);
    mBack->setObjectName(QStringLiteral("GoBack"));
    mBack->setAccessibleName(QStringLiteral("戻る"));
    mBack->setAutoDefault(true);
    mBack->setDefault(true);
    connect(mBack, &QPushButton::clicked, this, &QDialog::reject);

    // Room beside the words: both answers as wide as the wider one, with a
    // margin inside the frame. Their height stays the usual one, so the list
    // of findings keeps its room.
    const int width = std::max(mSend->sizeHint().width(), mBack->sizeHint().width()) + 28;
    mSend->setMinimumWidth(width);
    mBack->setMinimumWidth(width);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mSend);
    buttons->addWidget(mBack);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    layout->addWidget(mHeading);
    layout->addWidget(mFindings, 1);
    layout->addWidget(mQuestion);
    layout->addLayout(buttons);

    // Tab walks as the eye does: the findings, then the two answers from left
    // to right; the dialog opens on the safe answer.
    setTabOrder(mFindings, mSend);
    setTabOrder(mSend, mBack);
    mBack->setFocus();
    mSend->installEventFilter(this);
    mBack->installEventFilter(this);
    mFindings->installEventFilter(this);

    // Wide enough for a long finding on one line, tall enough for a few of
    // them; a longer list scrolls.
    resize(560, 300);
}

TransferCheck::~TransferCheck() = default;

void TransferCheck::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // What is wrong, said as the dialog opens: a screen reader reads its
    // title and the focused answer, not the list.
    QStringList said{mHeading->text()};
    for (int i = 0; i < mFindings->count(); ++i)
        said << mFindings->item(i)->text();
    QTimer::singleShot(0, this, [this, text = said.join(u' ')] { Announcer::say(this, text); });
}

// ↑ and ↓ go through the findings, on the list and on an answer alike, and
// the list says its current finding as it takes the focus (a screen reader
// says only the list's name and size).
bool TransferCheck::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched == mFindings) {
        // After the list's own focus news, which would cut it short.
        QTimer::singleShot(0, this, [this] {
            if (mFindings->hasFocus() && mFindings->currentItem())
                Announcer::say(this, mFindings->currentItem()->text());
        });
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && mFindings->count() > 0) {
            const int row = std::clamp(mFindings->currentRow() + (key == Qt::Key_Down ? 1 : -1), 0,
                                       mFindings->count() - 1);
            if (row == mFindings->currentRow())
                Announcer::say(this, mFindings->item(row)->text());
            mFindings->setCurrentRow(row);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TransferCheck::sendAnyway(QWidget *parent, const QStringList &findings)
{
    TransferCheck dialog(findings, parent);
    placeWindow(dialog, parent, WindowPlace::Centred);
    // Escape and the close box reject, as "戻る" does.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace robomichi
