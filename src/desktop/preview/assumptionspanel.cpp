/*
 * A form for the figures a robot is assumed to have, with conversion between its widgets, a
 * RobotAssumptions value and saved settings. An edit in a field leads to edited(), which reads the
 * whole form and emits changed() with the complete set. While setAssumptions() fills the form a
 * flag silences those signals, so filling it announces nothing. Loading and saving are separate
 * from the widgets: they work on values alone, and loading passes what it read through the core's
 * check.
 */
#include "assumptionspanel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>

#include <cmath>

namespace robomichi {

QSettings *newPreviewSettings(QObject *parent)
{
    // The parent, when there is one, deletes the object; with a null parent that falls to the
    // caller.
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("robomichi"),
                         QStringLiteral("preview"), parent);
}

AssumptionsPanel::AssumptionsPanel(QWidget *parent) : QGroupBox(QStringLiteral(u"前提"), parent)
{
    // Every field takes the range the core checks figures against.
    using R = RobotAssumptions;
    setObjectName(QStringLiteral("AssumptionsBox"));
    setAccessibleName(QStringLiteral(u"前提"));
    // Has to be installed before the first addField(), which fetches it back through layout() and
    // casts it to a form layout.
    auto *form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->setContentsMargins(6, 4, 6, 4);
    form->setVerticalSpacing(2);

    mSpeed = addField(QStringLiteral(u"前進の速さ (&A)"), "SpeedField", R::kSpeedRange.min, R::kSpeedRange.max, 0.5, 1,
                      QStringLiteral(u" cm/秒"));
    mTurnRate = addField(QStringLiteral(u"回る速さ (&U)"), "TurnRateField", R::kTurnRange.min, R::kTurnRange.max, 5, 0,
                         QStringLiteral(u" 度/秒"));
    mTurnStyle = new QComboBox(this);
    mTurnStyle->setObjectName(QStringLiteral("TurnStyleField"));
    // The order matters: assumptions() and setAssumptions() take index 1 for turning about the
    // inner wheel.
    mTurnStyle->addItems({QStringLiteral(u"その場で回る"), QStringLiteral(u"内側の車輪を軸に回る")});
    mTurnStyle->setAccessibleName(QStringLiteral(u"曲がり方"));
    auto *styleLabel = new QLabel(QStringLiteral(u"曲がり方 (&W)"), this);
    styleLabel->setBuddy(mTurnStyle);
    form->addRow(styleLabel, mTurnStyle);
    connect(mTurnStyle, &QComboBox::currentIndexChanged, this, &AssumptionsPanel::edited);
    mTrack = addField(QStringLiteral(u"車輪の間隔 (&K)"), "TrackField", R::kTrackRange.min, R::kTrackRange.max, 1, 0, QStringLiteral(" mm"));
    mSpacing = addField(QStringLiteral(u"センサーの間隔 (&N)"), "SpacingField", R::kSpacingRange.min, R::kSpacingRange.max, 1, 0, QStringLiteral(" mm"));
    mAhead = addField(QStringLiteral(u"センサーの位置 (車軸の前) (&Y)"), "AheadField", R::kAheadRange.min, R::kAheadRange.max, 1, 0, QStringLiteral(" mm"));
    mSpot = addField(QStringLiteral(u"センサーが見る範囲 (直径) (&D)"), "SpotField", R::kSpotRange.min, R::kSpotRange.max, 0.5, 1, QStringLiteral(" mm"));
    // The threshold is a whole number, so this field is an integer spin box set up by hand instead
    // of through addField().
    mBlack = new QSpinBox(this);
    mBlack->setObjectName(QStringLiteral("BlackField"));
    mBlack->setRange(int(R::kBlackRange.min), int(R::kBlackRange.max));
    mBlack->setAccessibleName(QStringLiteral(u"黒とみなす明るさ (0 黒から 255 白、この値より暗ければ黒)"));
    auto *blackLabel = new QLabel(QStringLiteral(u"黒とみなす明るさ (未満) (&B)"), this);
    blackLabel->setBuddy(mBlack);
    form->addRow(blackLabel, mBlack);
    connect(mBlack, &QSpinBox::valueChanged, this, &AssumptionsPanel::edited);
    mReference = addField(QStringLiteral(u"センサー基準の設定の時間 (&G)"), "ReferenceField", R::kReferenceRange.min, R::kReferenceRange.max, 0.1, 1,
                          QStringLiteral(u" 秒"));
    mStep = addField(QStringLiteral(u"1 ステップにかかる時間 (&P)"), "StepTimeField", R::kStepRange.min, R::kStepRange.max, 1, 0, QStringLiteral(u" ミリ秒"));
    // Shown in minutes while RobotAssumptions holds seconds, hence the range divided by 60.
    mLimit = addField(QStringLiteral(u"制限時間 (&L)"), "LimitField", R::kTimeLimitRange.min / 60, R::kTimeLimitRange.max / 60, 0.5, 1, QStringLiteral(u" 分"));

    auto *reset = new QPushButton(QStringLiteral(u"初期値に戻す (&Z)"), this);
    reset->setObjectName(QStringLiteral("AssumptionsResetButton"));
    reset->setAccessibleName(QStringLiteral(u"前提を初期値に戻す"));
    form->addRow(reset);
    connect(reset, &QPushButton::clicked, this, [this] {
        // Filling the form is silent, so edited() is called once afterwards: listeners get one
        // changed() with the full defaults rather than one for each field that moved.
        setAssumptions(RobotAssumptions{});
        edited();
    });
    setAssumptions(RobotAssumptions{});
}

// Builds one labelled number field, adds it as the form's next row and connects it to edited().
// The label's buddy makes its access key move the focus to the field.
QDoubleSpinBox *AssumptionsPanel::addField(const QString &label, const char *name, double min, double max, double step,
                                           int decimals, const QString &suffix)
{
    auto *box = new QDoubleSpinBox(this);
    box->setObjectName(QLatin1String(name));
    box->setRange(min, max);
    box->setSingleStep(step);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    auto *text = new QLabel(label, this);
    text->setBuddy(box);
    // The label's text without its access key, and the unit.
    QString plain = label;
    // The pattern is tied to the end, so only the access key goes and an earlier bracket stays:
    // "前進の速さ (&A)" with the suffix " cm/秒" gives "前進の速さ (cm/秒)".
    plain.remove(QRegularExpression(QStringLiteral(" \\(&.\\)$")));
    box->setAccessibleName(plain + QStringLiteral(u" (") + suffix.trimmed() + u')');
    static_cast<QFormLayout *>(layout())->addRow(text, box);
    connect(box, &QDoubleSpinBox::valueChanged, this, &AssumptionsPanel::edited);
    return box;
}

// Reads the widgets afresh on each call; no copy of the set is kept in the panel. The values carry
// the fields' rounding and limits.
RobotAssumptions AssumptionsPanel::assumptions() const
{
    RobotAssumptions a;
    a.speedCmPerS = mSpeed->value();
    a.turnDegPerS = mTurnRate->value();
    a.turnAboutWheel = mTurnStyle->currentIndex() == 1;
    a.wheelTrackMm = mTrack->value();
    a.sensorSpacingMm = mSpacing->value();
    a.sensorAheadMm = mAhead->value();
    a.sensorSpotMm = mSpot->value();
    a.blackBelow = mBlack->value();
    a.referenceSeconds = mReference->value();
    // Rounds instead of cutting off, so a value held as 49.9999 would give 50 and not 49.
    a.stepMs = int(std::lround(mStep->value()));
    a.timeLimitS = mLimit->value() * 60.0;
    return a;
}

// Fields clamp to their range and round to their decimals, so reading back can differ from what
// was set: a limit of 100 s is 1.666… minutes, shown as 1.7 and read back as 102 s if the range
// allows it.
void AssumptionsPanel::setAssumptions(const RobotAssumptions &a)
{
    // Each setValue() that alters a field calls edited() at once, when the form is still half old
    // and half new; the flag keeps such mixed sets from going out.
    mSetting = true;
    mSpeed->setValue(a.speedCmPerS);
    mTurnRate->setValue(a.turnDegPerS);
    mTurnStyle->setCurrentIndex(a.turnAboutWheel ? 1 : 0);
    mTrack->setValue(a.wheelTrackMm);
    mSpacing->setValue(a.sensorSpacingMm);
    mAhead->setValue(a.sensorAheadMm);
    mSpot->setValue(a.sensorSpotMm);
    mBlack->setValue(a.blackBelow);
    mReference->setValue(a.referenceSeconds);
    mStep->setValue(a.stepMs);
    mLimit->setValue(a.timeLimitS / 60.0);
    mSetting = false;
}

void AssumptionsPanel::edited()
{
    if (!mSetting)
        emit changed(assumptions());
}

// Starts from the defaults for keys that are missing and leaves the settings in the group they
// were in on entry.
RobotAssumptions AssumptionsPanel::load(QSettings &s)
{
    const RobotAssumptions d;
    RobotAssumptions a;
    s.beginGroup(QStringLiteral("assumptions"));
    // Each figure as it was saved, or NaN when it is no number; the core's
    // one check (usableAssumptions) then puts the default for each that is
    // not a finite figure in its range.
    auto real = [&](const char *key, double fallback) {
        bool ok = false;
        const double v = s.value(QLatin1String(key), fallback).toDouble(&ok);
        return ok ? v : std::nan("");
    };
    // A whole number, or one out of every range.
    auto whole = [&](const char *key, int fallback) {
        const double v = real(key, fallback);
        // The finite test comes first and the size limit keeps the conversion to int defined: 50.0
        // gives 50, while 12.5, NaN and 1e9 give -1.
        return std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e6 ? int(v) : -1;
    };
    a.speedCmPerS = real("speedCmPerS", d.speedCmPerS);
    a.turnDegPerS = real("turnDegPerS", d.turnDegPerS);
    // Either value of a flag is usable, so this one needs no range check.
    a.turnAboutWheel = s.value(QStringLiteral("turnAboutWheel"), d.turnAboutWheel).toBool();
    a.wheelTrackMm = real("wheelTrackMm", d.wheelTrackMm);
    a.sensorSpacingMm = real("sensorSpacingMm", d.sensorSpacingMm);
    a.sensorAheadMm = real("sensorAheadMm", d.sensorAheadMm);
    a.sensorSpotMm = real("sensorSpotMm", d.sensorSpotMm);
    a.blackBelow = whole("blackBelow", d.blackBelow);
    a.referenceSeconds = real("referenceSeconds", d.referenceSeconds);
    a.stepMs = whole("stepMs", d.stepMs);
    // Stored in seconds, unlike the minutes in the field.
    a.timeLimitS = real("timeLimitS", d.timeLimitS);
    s.endGroup();
    return usableAssumptions(a);
}

// Writes the figures as given, without a check; load() does the checking. The keys and units must
// stay the same as there, or a saved figure is silently replaced by its default.
void AssumptionsPanel::save(QSettings &s, const RobotAssumptions &a)
{
    s.beginGroup(QStringLiteral("assumptions"));
    s.setValue(QStringLiteral("speedCmPerS"), a.speedCmPerS);
    s.setValue(QStringLiteral("turnDegPerS"), a.turnDegPerS);
    s.setValue(QStringLiteral("turnAboutWheel"), a.turnAboutWheel);
    s.setValue(QStringLiteral("wheelTrackMm"), a.wheelTrackMm);
    s.setValue(QStringLiteral("sensorSpacingMm"), a.sensorSpacingMm);
    s.setValue(QStringLiteral("sensorAheadMm"), a.sensorAheadMm);
    s.setValue(QStringLiteral("sensorSpotMm"), a.sensorSpotMm);
    s.setValue(QStringLiteral("blackBelow"), a.blackBelow);
    s.setValue(QStringLiteral("referenceSeconds"), a.referenceSeconds);
    s.setValue(QStringLiteral("stepMs"), a.stepMs);
    s.setValue(QStringLiteral("timeLimitS"), a.timeLimitS);
    s.endGroup();
}

} // namespace robomichi
