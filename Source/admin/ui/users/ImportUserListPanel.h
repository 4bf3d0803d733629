#pragma once

#include "admin/users/ImportUserListPresenter.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

/// The import dialog of the add-users dialog: the administrator chooses the delimiter of the
/// user list, then Browse picks the text file and imports it at once. OK and Cancel only close
/// the dialog; once an import is done there is nothing left to cancel, and OK becomes Close,
/// alone. The rules are ImportUserListPresenter's.
class ImportUserListPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImportUserListPanel)

public:
    /// Asks for the user-list file: its path, or an empty text when the administrator cancelled.
    using FileChooser = std::function<QString(QWidget* parent)>;

    explicit ImportUserListPanel(QWidget* parent = nullptr);
    ImportUserListPanel(int edition, QWidget* parent);
    ~ImportUserListPanel() override;

    void initialize();

    void BrowseButton();
    void OKButton();
    void CancelButton();

    /// Replaces the open dialog (tests answer it); an empty chooser restores it.
    void setFileChooser(FileChooser chooser);

    ImportUserListPresenter& presenter() { return mPresenter; }
    QRadioButton* semicolonRadio() const { return mSemicolonRadio; }
    QRadioButton* tabRadio() const { return mTabRadio; }
    QPushButton* browseButton() const { return mBrowseButton; }
    QPushButton* okButton() const { return mOKButton; }
    QPushButton* cancelButton() const { return mCancelButton; }
    /// What the last import did, under the buttons.
    QLabel* resultText() const { return mResultText; }

private:
    static QString chooseFile(QWidget* parent);
    /// OK and Cancel before an import, Close alone (and Return's) after one.
    void showButtons();

    ImportUserListPresenter mPresenter;
    FileChooser mFileChooser;
    QButtonGroup* mDelimeterRadio;
    QRadioButton* mSemicolonRadio;
    QRadioButton* mTabRadio;
    QPushButton* mBrowseButton;
    QLabel* mResultText;
    QPushButton* mCancelButton;
    QPushButton* mOKButton;
};
