#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class SpeedGraphPanel;

/// The goal speed dialog: a whole number of words per minute, kept within 0 to 15000, and
/// the reading-rate chart. The rules of OK are GoalSpeedPresenter's.
class SetGoalPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SetGoalPanel)

public:
    explicit SetGoalPanel(QWidget* parent = nullptr);

    /// Shows the stored goal.
    void initialize();
    void OKButton();
    void CancelButton();
    void ReadingRateChartButton();
    /// Editing ended: the field's value is brought into range.
    void textDidEnd();
    void reject() override { CancelButton(); }

    QLineEdit* goalSpeedText() const { return mGoalSpeedText; }
    SpeedGraphPanel* speedGraphPanel() const { return mSpeedGraphPanel; }
    QPushButton* okButton() const { return mOKButton; }
    QPushButton* chartButton() const { return mChartButton; }

private:
    QLineEdit* mGoalSpeedText;
    SpeedGraphPanel* mSpeedGraphPanel;
    QPushButton* mChartButton;
    QPushButton* mCancelButton;
    QPushButton* mOKButton;
};
