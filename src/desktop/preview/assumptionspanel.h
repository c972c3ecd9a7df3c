#pragma once
// The "前提" box of the run preview: every figure the preview assumes about the
// robot, each in its own labelled field with an accessible name, kept between
// runs of the program (QSettings, group "assumptions" of the preview's
// settings). A change is saved at once and reported with changed().

#include "robotassumptions.h"

#include <QGroupBox>

class QComboBox;
class QDoubleSpinBox;
class QSettings;
class QSpinBox;

namespace robomichi {

class AssumptionsPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit AssumptionsPanel(QWidget *parent = nullptr);

    RobotAssumptions assumptions() const;
    void setAssumptions(const RobotAssumptions &a);

    static RobotAssumptions load(QSettings &settings);
    static void save(QSettings &settings, const RobotAssumptions &a);

signals:
    void changed(const RobotAssumptions &a);

private:
    void edited();
    QDoubleSpinBox *addField(const QString &label, const char *name, double min, double max, double step, int decimals,
                             const QString &suffix);

    QDoubleSpinBox *mSpeed = nullptr;
    QDoubleSpinBox *mTurnRate = nullptr;
    QComboBox *mTurnStyle = nullptr;
    QDoubleSpinBox *mTrack = nullptr;
    QDoubleSpinBox *mSpacing = nullptr;
    QDoubleSpinBox *mAhead = nullptr;
    QDoubleSpinBox *mSpot = nullptr;
    QSpinBox *mBlack = nullptr;
    QDoubleSpinBox *mReference = nullptr;
    QDoubleSpinBox *mStep = nullptr;
    QDoubleSpinBox *mLimit = nullptr;
    bool mSetting = false;
};

// The preview's settings: ~/.config/robomichi/preview.conf.
QSettings *newPreviewSettings(QObject *parent = nullptr);

} // namespace robomichi
