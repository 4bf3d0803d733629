#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class BookMarkNamePresenter;
class BookMarks;

class QLineEdit;
class QPushButton;

/// Names a new bookmark at the reading position; stores it itself on OK. The rules are
/// BookMarkNamePresenter's.
class BookMarkNamePanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BookMarkNamePanel)

public:
    /// The logged-on user's bookmarks.
    explicit BookMarkNamePanel(QWidget* parent = nullptr);
    BookMarkNamePanel(std::function<BookMarks()> open, QWidget* parent = nullptr);
    ~BookMarkNamePanel() override;

    void initializeWithFilePath(const std::string& path, std::int32_t position);
    void OKButton();
    void CancelButton();

    QLineEdit* nameEdit() const { return mSetNameEdit; }
    QPushButton* okButton() const { return mOkButton; }

private:
    std::unique_ptr<BookMarkNamePresenter> mPresenter;
    QLineEdit* mSetNameEdit;
    QPushButton* mCancelButton;
    QPushButton* mOkButton;
};
