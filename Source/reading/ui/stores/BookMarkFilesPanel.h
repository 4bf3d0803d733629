#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class BookMarkFilesPresenter;
class BookMarks;

class QListWidget;
class QPushButton;

/// The bookmarked files with the bookmarks of the selected one, for loading a file at a
/// bookmark or for removing bookmarks (saved on OK). OK, and the remove-selected button, stay
/// disabled while no bookmark is selected. The rules are BookMarkFilesPresenter's.
class BookMarkFilesPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BookMarkFilesPanel)

public:
    enum class Purpose { LoadAndGoto, Remove };

    explicit BookMarkFilesPanel(Purpose purpose, QWidget* parent = nullptr);
    BookMarkFilesPanel(Purpose purpose, std::function<BookMarks()> open, QWidget* parent = nullptr);
    ~BookMarkFilesPanel() override;

    /// Reads the bookmarks afresh; false when there are none (the caller shows "NoBookMarks").
    bool initialize();
    void OKButton();
    void CancelButton();
    void RemoveAllBookmarksButton();
    void RemoveSelectedBookmarksButton();
    bool canceled() const;
    /// Loading: the chosen file and position.
    std::optional<std::pair<std::string, std::int32_t>> filePathAndPosition() const;

    QListWidget* filePathView() const { return mFilePathView; }
    QListWidget* bookmarkView() const { return mBookmarkView; }
    QPushButton* okButton() const { return mOkButton; }
    QPushButton* removeAllButton() const { return mRemoveAllButton; }
    QPushButton* removeSelectedButton() const { return mRemoveSelectedButton; }

private:
    void showLists();
    void showNames();
    void showButtons();

    Purpose mPurpose;
    std::unique_ptr<BookMarkFilesPresenter> mPresenter;
    QListWidget* mFilePathView;
    QListWidget* mBookmarkView;
    QPushButton* mRemoveAllButton;
    QPushButton* mRemoveSelectedButton;
    QPushButton* mCancelButton;
    QPushButton* mOkButton;
};
