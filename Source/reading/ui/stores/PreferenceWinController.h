#pragma once

#include <QWidget>

class ChangeKeyMapPanel;
class KeyMapping;

class QCheckBox;
class QPushButton;
class QTabWidget;
class QTableWidget;

/// The preferences window: the key map with its sheet and a reset, and the tool-tip and
/// menu-sound switches. Created on first use and kept.
class PreferenceWinController final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreferenceWinController)

public:
    /// The program's key map.
    explicit PreferenceWinController(QWidget* parent = nullptr);
    PreferenceWinController(KeyMapping& map, QWidget* parent = nullptr);

    /// Shows the map as it is now and the two switches as the preferences hold them.
    void windowDidLoad();
    /// Runs the key sheet on the selected function; nothing without a selection.
    void editFunction();
    void resetAllButton();
    void showTooltipsCheck(bool on);
    void enableWizardSoundCheck(bool on);

    QTableWidget* functionKeyTable() const { return mFunctionKeyTable; }
    QTabWidget* tabView() const { return mTabView; }
    ChangeKeyMapPanel* changeKeyMapPanel() const { return mChangeKeyMapPanel; }
    QCheckBox* showTooltipsButton() const { return mShowTooltipsCheck; }
    QCheckBox* wizardSoundButton() const { return mEnableWizardSoundCheck; }
    QPushButton* editButton() const { return mEditButton; }
    QPushButton* resetButton() const { return mResetButton; }

private:
    void reloadTable();

    KeyMapping& mMap;
    QTableWidget* mFunctionKeyTable;
    QTabWidget* mTabView;
    ChangeKeyMapPanel* mChangeKeyMapPanel;
    QCheckBox* mShowTooltipsCheck;
    QCheckBox* mEnableWizardSoundCheck;
    QPushButton* mEditButton;
    QPushButton* mResetButton;
};
