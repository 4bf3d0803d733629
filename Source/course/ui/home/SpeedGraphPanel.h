#pragma once

#include <QDialog>

class QPushButton;

/// The reading-rate chart opened from the goal speed dialog: typical reading speeds, from
/// a slow reader to a trained speed reader, as bars.
class SpeedGraphPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpeedGraphPanel)

public:
    explicit SpeedGraphPanel(QWidget* parent = nullptr);

    void OKButton();
    QPushButton* okButton() const { return mOKButton; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect chartArea() const;
    QPushButton* mOKButton;
};
