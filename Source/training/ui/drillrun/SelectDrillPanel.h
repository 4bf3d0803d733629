#pragma once

#include <QDialog>

#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class DrillChooser;
class QListWidget;
struct DrillEntry;

/// The general drill chooser: every drill set but the warm-up and the five programs' own, the
/// drills of the chosen one, and the switch that drills with the clipboard's text instead.
class SelectDrillPanel final : public QDialog {
    Q_OBJECT

public:
    explicit SelectDrillPanel(QWidget* parent = nullptr);
    ~SelectDrillPanel() override;

    void initialize();
    bool done() const { return m_bDone; }
    bool useClipboardText() const;
    const DrillEntry* getDrillRecAndSetName(std::string& setName) const;

    void BeginButton();
    void DoneButton();
    void DrillSetMenu(int index);
    void UseClipboardCheck(bool on);

protected:
    void reject() override { DoneButton(); }

private:
    QComboBox* mDrillSetMenu;
    QListWidget* mDrillTextList;
    QCheckBox* mUseClipboardCheck;
    std::unique_ptr<DrillChooser> mChooser;
    bool m_bDone = false;
    bool mFilling = false;
};
