#pragma once

#include "training/pickers/PrefStrings.h"
#include "training/selftest/SelfTestChoice.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QPushButton;
class QTableWidget;
class SelfTestChooser;

/// The self-paced test's chooser: a test set from the pop-up, then one of its stories, with
/// a tick beside each story the user has taken. Begin (or a double-click) starts the test.
class PreTestSelfTestPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreTestSelfTestPanel)

public:
    explicit PreTestSelfTestPanel(QWidget* parent = nullptr, PrefStrings prefs = PrefStrings::currentUser());
    ~PreTestSelfTestPanel() override;

    /// Fills the dialog for the logged-on user before each run.
    void initialize();
    /// True when the dialog was left with Begin.
    bool result() const { return m_bResult; }
    /// The chosen story, after Begin.
    const std::optional<SelfTestChoice>& choice() const { return mChoice; }

    void CompTestStoryMenu(int index);
    void BeginTestButton();
    void CancelButton();

    QComboBox* setMenu() const { return mCompTestStoryMenu; }
    QTableWidget* storyList() const { return mCompTestStoryList; }
    QPushButton* beginButton() const { return mBeginButton; }

protected:
    void reject() override;

private:
    void loadTestsByIndex(int index);

    QComboBox* mCompTestStoryMenu;
    QTableWidget* mCompTestStoryList;
    QPushButton* mBeginButton;
    QPushButton* mCancelButton;
    PrefStrings mPrefs;
    std::unique_ptr<SelfTestChooser> mChooser;
    std::optional<SelfTestChoice> mChoice;
    bool m_bResult = false;
};
