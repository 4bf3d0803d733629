#pragma once

#include <QDialog>

#include <memory>
#include <string>

class DrillChooser;
class QListWidget;
struct DrillEntry;

/// The warm-up chooser: the drills of "# Warm-up" (or, when that set is missing, of the first
/// set), the one after the last used offered first. Begin runs the drill; Done closes.
class SelectWarmupDrillPanel final : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* kWarmupSet = "# Warm-up";

    explicit SelectWarmupDrillPanel(QWidget* parent = nullptr);
    ~SelectWarmupDrillPanel() override;

    void initialize();
    bool done() const { return m_bDone; }
    /// The selected drill (none when nothing is selected) and its set's name.
    const DrillEntry* getDrillRecAndSetName(std::string& setName) const;

    void BeginButton();
    void DoneButton();

protected:
    void reject() override { DoneButton(); }

private:
    QListWidget* mDrillTextList;
    std::unique_ptr<DrillChooser> mChooser;
    bool m_bDone = false;
};
