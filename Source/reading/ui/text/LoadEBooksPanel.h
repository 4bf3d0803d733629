#pragma once

#include <QDialog>

#include <memory>
#include <string>

class LoadEBooksPresenter;
class QPushButton;
class QTableWidget;

/// The e-book chooser: the books of the catalogue with their topics, one chosen at a time.
/// OK stays disabled while no book is chosen; a double click acts as OK. The rules are
/// LoadEBooksPresenter's.
class LoadEBooksPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoadEBooksPanel)

public:
    explicit LoadEBooksPanel(QWidget* parent = nullptr);
    ~LoadEBooksPanel() override;

    /// Lists the books of the data folder's "eBooks" folder afresh, the first one chosen.
    void initialize();
    void OKButton();
    void CancelButton();
    void reject() override { CancelButton(); }
    /// The chosen book's file, with the canceled flag.
    std::string filePath(bool& canceled) const;

    QTableWidget* eBookTableView() const { return mEBookTableView; }
    QPushButton* okButton() const { return mOKButton; }
    QPushButton* cancelButton() const { return mCancelButton; }

private:
    void showList();

    std::unique_ptr<LoadEBooksPresenter> mPresenter;
    QTableWidget* mEBookTableView;
    QPushButton* mOKButton;
    QPushButton* mCancelButton;
};
