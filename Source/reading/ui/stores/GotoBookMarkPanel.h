#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class BookMarks;
class GotoBookMarkPresenter;

class QListWidget;
class QPushButton;

/// Chooses one of the current file's bookmarks; a double click acts as OK, which stays
/// disabled while no bookmark is selected. The rules are GotoBookMarkPresenter's.
class GotoBookMarkPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GotoBookMarkPanel)

public:
    explicit GotoBookMarkPanel(QWidget* parent = nullptr);
    GotoBookMarkPanel(std::function<BookMarks()> open, QWidget* parent = nullptr);
    ~GotoBookMarkPanel() override;

    void initializeWithFilePath(const std::string& path);
    void OKButton();
    void CancelButton();
    bool canceled() const;
    /// The chosen bookmark's position within a text of textLength bytes.
    std::optional<std::int32_t> position(std::int64_t textLength) const;

    QListWidget* bookmarkView() const { return mBookmarkView; }
    QPushButton* okButton() const { return mOkButton; }

private:
    std::unique_ptr<GotoBookMarkPresenter> mPresenter;
    QListWidget* mBookmarkView;
    QPushButton* mCancelButton;
    QPushButton* mOkButton;
};
