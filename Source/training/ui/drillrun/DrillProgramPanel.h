#pragma once

#include "training/drillrun/DrillProgram.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class DrillChooser;
class QListWidget;
struct DrillEntry;

/// The dialog of one drill program: its three drill sets by title (Double, Triple and Goal
/// Speed, those present), the drills of the chosen one, and the clipboard switch. Begin
/// remembers the set and drill under the program's own keys.
class DrillProgramPanel final : public QDialog {
    Q_OBJECT

public:
    DrillProgramPanel(const DrillProgram& program, QWidget* parent = nullptr);
    ~DrillProgramPanel() override;

    void initialize();
    /// True after Begin.
    bool continued() const { return mContinue; }
    bool useClipboard() const;
    std::string setName() const;
    const DrillEntry* selectedDrill() const;
    const DrillProgram& program() const { return mProgram; }

    void BeginButton();
    void DoneButton();
    void DrillSetMenu(int index);

protected:
    void reject() override { DoneButton(); }

private:
    const DrillProgram& mProgram;
    QListWidget* mdrillsTableView;
    QComboBox* mDrillSetMenu;
    QCheckBox* mUseClipboardTextCheck;
    std::unique_ptr<DrillChooser> mChooser;
    bool mContinue = false;
    bool mFilling = false;
};
