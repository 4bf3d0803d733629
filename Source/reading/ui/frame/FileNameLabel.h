#pragma once

#include <QLabel>

/// The reading window's file label: where the loaded text came from and its word count, as
/// "File: <name> (<count> Words)". A text wider than the room it has gives way in the name
/// first (shortened in its middle, so that its start and its extension show), then loses its
/// "File: "; the word count in parentheses at the end always shows whole.
class FileNameLabel final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileNameLabel)

public:
    explicit FileNameLabel(QWidget* parent = nullptr);

    /// Room for the word count and a shortened name.
    QSize minimumSizeHint() const override;
    /// The text as it is drawn in the label's present width.
    QString shownText() const;
    /// The text as it would be drawn in width points.
    QString shownText(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The label's text cut into its source ("File: "), name and word count ("(239 Words)");
    /// a text without a count in parentheses at its end is all name.
    struct Parts {
        QString source;
        QString name;
        QString count;
    };
    Parts parts() const;
};
