#pragma once
// Answering the transfer's instructions dialog from inside its modal loop.

#include "transferinstructions.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace testkit {

// Answers the instructions dialog as soon as it is shown: OK, or its close box.
inline void answerInstructions(bool ok)
{
    QTimer::singleShot(0, [ok] {
        robomichi::TransferInstructions *dialog = qobject_cast<robomichi::TransferInstructions *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            answerInstructions(ok);
            return;
        }
        if (ok)
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("FlatButton1")), Qt::LeftButton);
        else
            dialog->close();
    });
}

} // namespace testkit
