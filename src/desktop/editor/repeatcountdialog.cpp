/*
 * Lays out the repeat count dialog in its constructor alone, using DigitDialog's helpers for the
 * captions, digit panels and command buttons. The count goes to the base class unchanged, and
 * nothing here checks its range.
 */
#include "repeatcountdialog.h"
#include "qtstd.h"

#include <QLabel>

namespace robomichi {

RepeatCountDialog::RepeatCountDialog(int count, QWidget *parent)
    : DigitDialog(parent, DigitDialogKind::Count, count, toQString(digitDialogName(DigitDialogKind::Count)))
{
    setObjectName(QStringLiteral("FrmCyc"));
    addCaption(QStringLiteral("TntLabel2"), QRect(9, 9, 272, 21), QStringLiteral("リピート回数"), 21);

    // Indexes 0 to 2 run from left to right, 44 pixels apart (x 72, 116, 160), each panel with its
    // own pair of buttons.
    addDigitPanel(0, QStringLiteral("FlatPanel7"), QPoint(72, 87), QStringLiteral("FlatSpeedButton7"),
                  QStringLiteral("FlatSpeedButton8"));
    addDigitPanel(1, QStringLiteral("FlatPanel8"), QPoint(116, 87), QStringLiteral("FlatSpeedButton9"),
                  QStringLiteral("FlatSpeedButton10"));
    addDigitPanel(2, QStringLiteral("FlatPanel9"), QPoint(160, 87), QStringLiteral("FlatSpeedButton11"),
                  QStringLiteral("FlatSpeedButton12"));

    addCaption(QStringLiteral("TntLabel1"), QRect(209, 177, 0, 0), QStringLiteral("回"), 19);

    addCommandButtons(QStringLiteral("FlatSpeedButton1"), QPoint(32, 240), QStringLiteral("FlatSpeedButton2"),
                      QPoint(168, 240));
}

} // namespace robomichi
