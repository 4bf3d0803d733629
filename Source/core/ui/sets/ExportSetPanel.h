#pragma once

#include "core/sets/ExportSetPresenter.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class LumCat;
class QComboBox;
class QLabel;
class QPushButton;

/// The dialog that chooses a set of a kind, or a game text of a game, and the file to export
/// it to. Built once and prepared before each run with initializeList; the rules are
/// ExportSetPresenter's.
class ExportSetPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExportSetPanel)

public:
    /// Asks for the export file: the parent to show it on, the folder to open and the proposed
    /// name; answers the chosen path, or nothing when the user cancelled.
    using ExportFileChooser
        = std::function<std::optional<std::string>(QWidget* parent, const QString& folder, const QString& proposed)>;

    explicit ExportSetPanel(QWidget* parent = nullptr);

    /// Offers the list's names (read now); isSet false for the game texts of the game kind.
    void initializeList(const LumCat& list, const std::string& kind, bool isSet);
    bool canceled() const { return mPresenter.canceled(); }
    std::string setName() const { return mPresenter.setName(); }
    /// The accepted export file; nothing before the first accepted one.
    std::optional<std::string> fileName() const { return mPresenter.fileName(); }

    /// Replaces the save panel (tests answer it from a script); an empty chooser restores it.
    void setExportFileChooser(ExportFileChooser chooser);

    void OKButton();
    void CancelButton();
    /// Escape and the window's close box act as Cancel.
    void reject() override { CancelButton(); }

    // For the tests.
    QLabel* descriptionText() const { return mDescriptionText; }
    QLabel* setText() const { return mSetText; }
    QComboBox* setNameMenu() const { return mSetNameMenu; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

private:
    /// The save panel: opened in the folder, proposing the name, asking for ".exp" files.
    static std::optional<std::string> saveExportFile(QWidget* parent, const QString& folder, const QString& proposed);
    void perform(SetPanelOutcome outcome);

    ExportSetPresenter mPresenter;
    ExportFileChooser mChooser;
    QLabel* mDescriptionText;
    QLabel* mSetText;
    QComboBox* mSetNameMenu;
    QPushButton* mOkButton;
    QPushButton* mCancelButton;
};
