#pragma once

#include "training/speed/TextPace.h"

#include <QDialog>

#include <string>

struct DrillEntry;
class QLabel;

/// The details of one drill session: the drill set and drill, the session's number, its
/// reading material and preset options, and its speed.
class DrillSessionInfoDetailPanel final : public QDialog {
    Q_OBJECT

public:
    explicit DrillSessionInfoDetailPanel(QWidget* parent = nullptr);

    /// Session index from 0; an index outside the drill shows the set name alone. With the
    /// manual flag the speed is the manual speed. A speed in characters is told in words over
    /// the pace's text.
    void initialize(
        const DrillEntry& drill, int session, const std::string& setName, bool overRide, const TextPace& pace);

private:
    QLabel* mDrillSetTxt;
    QLabel* mDrillNameTxt;
    QLabel* mSessionTxt;
    QLabel* mReadingMaterialSetTxt;
    QLabel* mReadingMaterialTxt;
    QLabel* mPresetOptionsSetTxt;
    QLabel* mPresetOptionsTxt;
    QLabel* mSpeedTxt;
};
