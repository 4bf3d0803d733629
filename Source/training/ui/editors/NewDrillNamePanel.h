#pragma once

#include "training/editors/NewDrillNamePresenter.h"

#include <QDialog>

#include <optional>
#include <string>

class DrillSessionFilesList;
class QLineEdit;
class QPushButton;

/// Names a new or duplicated drill; the name must be new in its drill set. Built once and
/// prepared before each run; the rules are NewDrillNamePresenter's.
class NewDrillNamePanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewDrillNamePanel)

public:
    explicit NewDrillNamePanel(QWidget* parent = nullptr);

    void initializeName(const std::string& proposed, const DrillSessionFilesList* list);
    bool canceled() const { return mPresenter.canceled(); }
    /// The name; nothing when cancelled or empty.
    std::optional<std::string> setName() const { return mPresenter.setName(); }

    void OKButton();
    void CancelButton();
    /// Escape and the close box act as Cancel.
    void reject() override { CancelButton(); }

    // For the tests.
    QLineEdit* setNameEdit() const { return mSetNameEdit; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

private:
    NewDrillNamePresenter mPresenter;
    QLineEdit* mSetNameEdit;
    QPushButton* mOkButton;
    QPushButton* mCancelButton;
};
