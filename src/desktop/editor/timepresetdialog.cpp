/*
 * Lays out the digit dialog for one time preset. The base class receives the kind, the starting
 * time and the title; the constructor then adds the caption, digit panels, decimal point and
 * command buttons at fixed pixel positions.
 */
#include "timepresetdialog.h"
#include "qtstd.h"

#include <QFrame>
#include <QLabel>

namespace robomichi {

namespace {

// The caption over the digits: "①時間設定" for the first preset.
QString captionOf(int k)
{
    // The circled digits follow one another from U+2460, so k = 0 gives ① and k = 8 gives ⑨.
    return QString(QChar(char16_t(0x2460 + k))) + QStringLiteral(u"時間設定");
}

} // namespace

TimePresetDialog::TimePresetDialog(int k, int time, QWidget *parent)
    : DigitDialog(parent, DigitDialogKind::Time, time, toQString(digitDialogName(DigitDialogKind::Time, k)))
{
    setObjectName(QStringLiteral("TimeFrm"));
    addCaption(QStringLiteral("TntLabel2"), QRect(9, 9, 281, 21), captionOf(k), 21);

    addDigitPanel(0, QStringLiteral("FlatPanel4"), QPoint(72, 79), QStringLiteral("FlatSpeedButton1"),
                  QStringLiteral("FlatSpeedButton2"));
    addDigitPanel(1, QStringLiteral("FlatPanel5"), QPoint(112, 79), QStringLiteral("FlatSpeedButton3"),
                  QStringLiteral("FlatSpeedButton4"));
    // This panel stands 48 pixels after the second, not 40 as between the first two, which leaves
    // room for the decimal point.
    addDigitPanel(2, QStringLiteral("FlatPanel6"), QPoint(160, 79), QStringLiteral("FlatSpeedButton5"),
                  QStringLiteral("FlatSpeedButton6"));

    // The decimal point between seconds and tenths.
    auto *point = new QFrame(this);
    point->setObjectName(QStringLiteral("Shape1"));
    point->setGeometry(149, 167, 8, 8);
    // A radius of 4 on a square of 8 pixels draws a round dot.
    point->setStyleSheet(QStringLiteral("QFrame { background: black; border-radius: 4px; }"));
    point->setAccessibleName(QStringLiteral(u"小数点"));

    addCaption(QStringLiteral("TntLabel1"), QRect(201, 169, 0, 0), QStringLiteral("秒"), 15);

    addCommandButtons(QStringLiteral("FlatSpeedButton8"), QPoint(32, 232), QStringLiteral("FlatSpeedButton7"),
                      QPoint(168, 232));
}

} // namespace robomichi
