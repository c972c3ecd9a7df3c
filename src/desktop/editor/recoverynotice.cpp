/*
 * Reuses one child label of the client widget for both messages. keepingChanged() chooses the
 * text, fits and places the label for it, shows it and has it announced; a single-shot timer owned
 * by the label then hides it, but only after the good news.
 */
#include "recoverynotice.h"

#include "announcer.h"
#include "uifont.h"

#include <QTimer>

namespace robomichi {

namespace {

// How long the note that work is kept again stays.
constexpr int kKeptAgainShownMs = 10000;
// Over the foot of the transfer position panel, inside its white area.
constexpr int kLeft = 10;
constexpr int kWidth = 196;
constexpr int kBottomGap = 58;   // above the panel's scroll bar

} // namespace

RecoveryNotice::RecoveryNotice(QWidget *client) : QLabel(client), mHideTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("RecoveryNotice"));
    setFont(uiFont(10));
    setWordWrap(true);
    // Clicks go through to the panel underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral(
        "QLabel { background: #fff4c2; color: #3a2a00; border: 1px solid #c89b00; border-radius: 4px; padding: 4px; }"));
    hide();
    mHideTimer->setSingleShot(true);
    connect(mHideTimer, &QTimer::timeout, this, &QWidget::hide);
}

QString RecoveryNotice::notKeptText(const QString &reason)
{
    QString why = reason;
    // The sentence adds its own full stop after the bracket, so those ending the reason go.
    while (why.endsWith(u'。'))
        why.chop(1);
    return QStringLiteral(u"保存していない変更を控えに残せません（%1）。ファイルに保存してください。").arg(why);
}

QString RecoveryNotice::keptAgainText()
{
    return QStringLiteral(u"保存していない変更を、また控えに残しています。");
}

void RecoveryNotice::keepingChanged(bool keeping, const QString &reason)
{
    const QString text = keeping ? keptAgainText() : notKeptText(reason);
    setText(text);
    setAccessibleName(text);
    // Needs the new text set first, as its wrapped height decides the top edge.
    place();
    raise();
    show();
    // Stopping matters when work fails again within ten seconds: the old countdown would hide the
    // new warning.
    if (keeping)
        mHideTimer->start(kKeptAgainShownMs);
    else
        mHideTimer->stop();
    Announcer::say(this, text);
}

void RecoveryNotice::place()
{
    const int h = heightForWidth(kWidth);
    // The foot stays fixed and longer text grows upwards: client height 600 and h 40 give top 502.
    setGeometry(kLeft, parentWidget()->height() - kBottomGap - h, kWidth, h);
}

} // namespace robomichi
