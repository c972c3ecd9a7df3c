#pragma once
// Acting on the modal dialogs a command opens, from inside their modal loops,
// as a user would.

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace testkit {

// Answers the modal dialogs that a command opens, one step per dialog in the
// order they appear. A modal dialog that no step expects (or that a step left
// open) is recorded and closed, so a wrong turn fails the test instead of
// hanging it.
class ModalScript : public QObject
{
public:
    ModalScript()
    {
        mTimer.setInterval(5);
        connect(&mTimer, &QTimer::timeout, this, &ModalScript::poll);
        mTimer.start();
    }

    template<typename T> void then(std::function<void(T *)> act)
    {
        mSteps.append([act](QWidget *w) {
            auto *t = qobject_cast<T *>(w);
            if (!t || !t->isVisible())
                return false;
            act(t);
            return true;
        });
    }

    bool done() const { return mSteps.isEmpty(); }
    QStringList unexpected;

private:
    void poll()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        if (!mSteps.isEmpty() && mSteps.first()(w)) {
            mSteps.removeFirst();
            return;
        }
        if (mSteps.isEmpty()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            unexpected << (box ? box->text() : w->windowTitle());
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
        }
    }

    QList<std::function<bool(QWidget *)>> mSteps;
    QTimer mTimer;
};

// Types a name into a file dialog and presses Enter, as a user does.
inline void typeName(QFileDialog *dialog, const QString &name)
{
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace testkit
