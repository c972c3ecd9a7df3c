#include "unsavedquestion.h"

#include "windowplacement.h"

#include <QAbstractButton>
#include <QFileInfo>

namespace robomichi {

UnsavedQuestion::UnsavedQuestion(const QString &fileName, QWidget *parent)
    : QMessageBox(QMessageBox::Warning, QStringLiteral("保存の確認"), QString(),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent)
{
    setObjectName(QStringLiteral("UnsavedQuestion"));
    // A question to answer, not a window to keep: a title and a close box only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const QString what = fileName.isEmpty()
        ? QStringLiteral("メニューは変更されています。")
        : QStringLiteral("「%1」のメニューは変更されています。").arg(QFileInfo(fileName).fileName());
    setText(what + QStringLiteral("\n変更を保存しますか？"));
    setInformativeText(QStringLiteral("保存しないと、変更は失われます。"));
    setAccessibleName(windowTitle());
    // No description beside the text: a screen reader reads a box's text
    // labels with it, and would read a description of the same words twice.

    const struct {
        QMessageBox::StandardButton which;
        const char *name;
        QString text;
        QString accessible;
    } buttons[] = {
        {QMessageBox::Save, "SaveButton", QStringLiteral("保存 (&S)"), QStringLiteral("保存")},
        {QMessageBox::Discard, "DiscardButton", QStringLiteral("保存しない (&N)"), QStringLiteral("保存しない")},
        {QMessageBox::Cancel, "CancelButton", QStringLiteral("キャンセル"), QStringLiteral("キャンセル")},
    };
    for (const auto &b : buttons) {
        QAbstractButton *button = this->button(b.which);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setText(b.text);
        button->setAccessibleName(b.accessible);
    }
    setDefaultButton(QMessageBox::Save);
    setEscapeButton(QMessageBox::Cancel);
}

// A message box takes its final size only as it is shown (its layout settles
// after the show event); it is centred on the main window whenever its size
// changes while it shows.
void UnsavedQuestion::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    placeWindow(*this, parentWidget(), WindowPlace::Centred);
}

void UnsavedQuestion::resizeEvent(QResizeEvent *event)
{
    QMessageBox::resizeEvent(event);
    if (isVisible())
        placeWindow(*this, parentWidget(), WindowPlace::Centred);
}

UnsavedQuestion::Answer UnsavedQuestion::ask(const QString &fileName, QWidget *parent)
{
    UnsavedQuestion question(fileName, parent);
    question.exec();
    const QAbstractButton *clicked = question.clickedButton();
    if (clicked == question.saveButton())
        return Answer::Save;
    if (clicked == question.discardButton())
        return Answer::Discard;
    return Answer::Cancel;
}

} // namespace robomichi
