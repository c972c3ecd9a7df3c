/*
 * Builds the dialog at fixed pixel positions over a picture, runs it modally and reports whether
 * OK was pressed. showInstructions clears a static flag, sets the duration and enters the modal
 * loop; okClicked sets the flag, which is then the return value. The heading and steps come from
 * the same two functions for the labels and for the speech, so both carry the same words. The
 * duration must be set before the dialog opens, because showEvent queues the speech that includes
 * it.
 */
#include "transferinstructions.h"

#include "announcer.h"
#include "commandwords.h"
#include "qtstd.h"
#include "uifont.h"

#include "flashlink.h"
#include "pictures.h"
#include "windowplacement.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace robomichi {

// Static, so the answer outlives the dialog, which is gone by the time confirmed() can be asked.
bool TransferInstructions::sConfirmed = false;

namespace {

// Where the text stands over the picture: the heading, then the steps from
// kStepsTop, each line kLineHeight high, kStepGap between steps, a numbered
// disc left of each; all above the band from y 232 that the duration takes.
constexpr int kLeft = 24;
// Four steps with three gaps between them end at 62 + 23 × lines + 21. Six lines in all end at
// 221, above the band at 232; a seventh would end at 244 and run into the duration.
constexpr int kStepsTop = 62;
constexpr int kLineHeight = 23;
constexpr int kStepGap = 7;
constexpr int kDiscSize = 20;
constexpr int kTextLeft = 56;
const QColor kInk(40, 44, 60);
const QColor kDiscColours[4] = {QColor(46, 116, 201), QColor(238, 146, 36), QColor(60, 160, 90),
                                QColor(106, 66, 160)};

// The label belongs to parent. Its ink is set in its own palette, so the words stay dark on the
// picture whatever text colour the dialog inherits.
QLabel *textLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, kInk);
    label->setPalette(pal);
    return label;
}

} // namespace

QString TransferInstructions::heading()
{
    return toQString(commandWord("instructionsHeading"));
}

// Built on the first call and kept, so the reference stays valid for callers and the words do not
// change afterwards.
const QStringList &TransferInstructions::steps()
{
    static const QStringList steps{
        toQString(commandWord("instructionStep1")),
        toQString(commandWord("instructionStep2")),
        toQString(commandWord("instructionStep3")),
        toQString(commandWord("instructionStep4")),
    };
    return steps;
}

TransferInstructions::TransferInstructions(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmWarn"));
    setWindowTitle(toQString(commandWord("FrmWarn")));
    setFixedSize(kClientWidth, kClientHeight);
    // pixelSize() is -1 when the font was set in points; 11 pixels stands in then.
    setFont(uiFont(font().pixelSize() > 0 ? font().pixelSize() : 11));

    // The picture is larger than the dialog; its top left part is what shows.
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("FlatImage1"));
    // Created before the other children, so it lies lowest and the text, discs and button show
    // over it.
    picture->setGeometry(0, 0, kClientWidth, kClientHeight);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Pictures::show(picture, Pictures::transferInstructions());

    QLabel *title = textLabel(this, QStringLiteral("InstructionsHeading"), heading(), uiFont(20, true));
    title->setGeometry(kLeft, 16, 400, 28);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *underline = new QFrame(this);
    underline->setObjectName(QStringLiteral("InstructionsUnderline"));
    // Measured with the title's own font, so the line is as long as the heading; setting the font
    // later would leave it the wrong length.
    underline->setGeometry(kLeft, 46, title->fontMetrics().horizontalAdvance(heading()), 3);
    underline->setStyleSheet(QStringLiteral("QFrame { background: rgb(238, 146, 36); border-radius: 1px; }"));

    int top = kStepsTop;
    for (int i = 0; i < steps().size(); ++i) {
        const QString number = QString::number(i + 1);
        auto *disc = new QLabel(number, this);
        disc->setObjectName(QStringLiteral("StepNumber%1").arg(number));
        disc->setFont(uiFont(14, true));
        // Centred on the step's first line: (23 - 20) / 2 gives 1 pixel down, and x 26 to 46
        // leaves 10 pixels before the text.
        disc->setGeometry(kTextLeft - 30, top + (kLineHeight - kDiscSize) / 2, kDiscSize, kDiscSize);
        disc->setAlignment(Qt::AlignCenter);
        // A radius of half the size makes the square label a circle. The colours start again after
        // the fourth step.
        disc->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; border-radius: %2px; }")
                                .arg(kDiscColours[i % 4].name())
                                .arg(kDiscSize / 2));

        const QStringList lines = steps()[i].split(QLatin1Char('\n'));
        QLabel *step = textLabel(this, QStringLiteral("Step%1").arg(number), QString(), uiFont(16));
        // Each line kLineHeight high, as the discs are spaced.
        QStringList html;
        // Escaped because the label is rich text: a "<" or "&" in a step must show as itself.
        for (const QString &line : lines)
            html << line.toHtmlEscaped();
        step->setTextFormat(Qt::RichText);
        // The height goes in first and the words last, so a percent sign in a step is not taken
        // for a place marker.
        step->setText(QStringLiteral("<div style=\"line-height: %1px\">%2</div>")
                          .arg(kLineHeight)
                          .arg(html.join(QStringLiteral("<br>"))));
        step->setAccessibleName(number + QStringLiteral(". ") + lines.join(QString()));
        step->setGeometry(kTextLeft, top, 400, kLineHeight * int(lines.size()));
        step->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        top += kLineHeight * int(lines.size()) + kStepGap;
    }

    // How long it takes, over the picture's free band below the steps.
    mDuration = new QLabel(this);
    mDuration->setObjectName(QStringLiteral("TransferDuration"));
    mDuration->setGeometry(24, 232, 416, 30);
    mDuration->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mDuration->setFont(uiFont(16, true));
    QPalette durationPalette = mDuration->palette();
    durationPalette.setColor(QPalette::WindowText, QColor(40, 44, 60));
    mDuration->setPalette(durationPalette);
    // Hidden explicitly, or showing the dialog would show this empty label too.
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

QString TransferInstructions::spokenText() const
{
    QStringList said{heading()};
    for (int i = 0; i < steps().size(); ++i)
        said << QString::number(i + 1) + QStringLiteral(". ") + steps()[i].split(QLatin1Char('\n')).join(QString());
    // isHidden() asks about the label's own state, so this also works before the dialog is on
    // screen, when isVisible() would be false.
    if (!mDuration->isHidden())
        said << mDuration->text();
    return said.join(u' ');
}

// A screen reader reads the title and the OK button, not the steps on the
// picture: they are said as the dialog opens.
void TransferInstructions::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, [this] { Announcer::say(this, spokenText()); });
}

QString TransferInstructions::durationLine(qint64 ms)
{
    // TransferCommand starts the panel's countdown from the same rounding, so both show the same
    // number.
    return QStringLiteral("転送には約 %1 秒かかります。").arg(FlashLink::wholeSecondsUp(ms));
}

void TransferInstructions::setDuration(qint64 ms)
{
    if (ms > 0) {
        const QString line = durationLine(ms);
        mDuration->setText(line);
        mDuration->setAccessibleName(line);
        mDuration->show();
    } else {
        mDuration->clear();
        mDuration->hide();
    }
}

void TransferInstructions::okClicked()
{
    sConfirmed = true;
    accept();
}

bool TransferInstructions::showInstructions(QWidget *parent, qint64 durationMs)
{
    // Cleared first, or an earlier OK would count for a showing that ends with Escape or the close
    // box.
    sConfirmed = false;
    TransferInstructions dialog(parent);
    dialog.setDuration(durationMs);
    placeWindow(dialog, parent, WindowPlace::Centred);
    dialog.exec();
    return sConfirmed;
}

} // namespace robomichi
