#pragma once

#include <QLabel>

/// The reading window's file label: where the loaded text came from and its word count. A text
/// wider than the room it has is shortened in its middle, so that the word count stays in view.
class FileNameLabel final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileNameLabel)

public:
    explicit FileNameLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    /// The text as it is drawn in the label's present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
