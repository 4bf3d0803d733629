#pragma once

#include "training/speed/SpeedRows.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

/// The manual drill speed: a custom speed in a unit, or a speed relative to the base reading
/// speed, to the goal, or a percent between the two, with force-to-characters and the switch
/// that drops the fine-tuning delays. OK stores the "Override" preferences; Cancel nothing.
class DrillSessionSpeedOverridePanel final : public QDialog {
    Q_OBJECT

public:
    explicit DrillSessionSpeedOverridePanel(QWidget* parent = nullptr);

    /// Fills the sheet from the user's preferences, base reading speed and goal; a speed in
    /// characters is told in words over the pace's text.
    void initialize(const TextPace& pace);
    /// Selects a row and shows only its controls.
    void updateDisplayWithRow(int row);

    void accept() override;

private:
    void readFields();
    void refresh();

    SpeedRows mRows;
    QButtonGroup* mTargetSpeedRadio;
    QSpinBox* mSpeedEdit;
    QComboBox* mSpeedTypeMenu;
    QLabel* mApproximateWPMTxt;
    QLabel* mRelativeTimeTxt;
    QDoubleSpinBox* mRelativeTimeEdit;
    QDoubleSpinBox* mGoalTimeEdit;
    QSpinBox* mPercentBetweenEdit;
    QCheckBox* mForceToCharacterCheck;
    QCheckBox* mIgnoreFineTuneCheck;
    QLabel* mCPMTxt;
    QLabel* mBaseReadingSpeedTxt;
    QLabel* mGoalReadingSpeedTxt;
    bool mFilling = false;
};
