#pragma once

#include "training/editors/SelectDrillSetPresenter.h"

#include <QDialog>

#include <string>

class CreateSetPanel;
class QListWidget;
class QPushButton;

/// Chooses the drill set the drill set editor opens, or creates a new one on the way. Built
/// once and prepared before each run; the rules are SelectDrillSetPresenter's.
class SelectDrillSetPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectDrillSetPanel)

public:
    explicit SelectDrillSetPanel(QWidget* parent = nullptr, PrefStrings prefs = PrefStrings::currentUser());

    void initialize();
    /// True unless the dialog ended with OK.
    bool cancel() const { return mPresenter.cancel(); }
    std::string getDrillSetName() const { return mPresenter.getDrillSetName(); }

    void OKButton();
    void CancelButton();
    void CreateNewSetButton();
    /// A double click acts as OK.
    void doubleAction();
    /// Escape and the close box act as Cancel.
    void reject() override { CancelButton(); }

    // For the tests.
    QListWidget* drillSetTableView() const { return mDrillSetTableView; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* newSetButton() const { return mNewSetButton; }
    CreateSetPanel* createSetPanel() const { return mCreateSetPanel; }

private:
    void refresh();

    SelectDrillSetPresenter mPresenter;
    QListWidget* mDrillSetTableView;
    CreateSetPanel* mCreateSetPanel;
    QPushButton* mNewSetButton;
    QPushButton* mOkButton;
    QPushButton* mCancelButton;
};
