#include "yesnoquestion.h"

#include "windowplacement.h"

#include <QAbstractButton>

namespace robomichi {

YesNoQuestion::YesNoQuestion(const QString &name, const QString &title, const QString &text,
                             const QString &details, bool yesIsDefault, QWidget *parent)
    : QMessageBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent)
{
    setObjectName(name);
    // A question to answer, not a window to keep: a title and a close box only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setInformativeText(details);
    setAccessibleName(title);
    // No description beside the text: a screen reader reads a box's text
    // labels with it, and would read a description of the same words twice.
    yesButton()->setObjectName(QStringLiteral("YesButton"));
    yesButton()->setText(QStringLiteral("はい (&Y)"));
    yesButton()->setAccessibleName(QStringLiteral("はい"));
    noButton()->setObjectName(QStringLiteral("NoButton"));
    noButton()->setText(QStringLiteral("いいえ (&N)"));
    noButton()->setAccessibleName(QStringLiteral("いいえ"));
    setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
    setEscapeButton(QMessageBox::No);
}

// A message box takes its final size only as it is shown; it is centred on
// its window whenever its size changes while it shows.
void YesNoQuestion::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    placeWindow(*this, parentWidget(), WindowPlace::Centred);
}

void YesNoQuestion::resizeEvent(QResizeEvent *event)
{
    QMessageBox::resizeEvent(event);
    if (isVisible())
        placeWindow(*this, parentWidget(), WindowPlace::Centred);
}

bool YesNoQuestion::ask(const QString &name, const QString &title, const QString &text, const QString &details,
                        bool yesIsDefault, QWidget *parent)
{
    YesNoQuestion question(name, title, text, details, yesIsDefault, parent);
    question.exec();
    return question.clickedButton() == question.yesButton();
}

} // namespace robomichi
