#pragma once

#include <QLineEdit>

/// The reading window's search field. Every key typed in it stays in it, also the keys a line
/// edit has no use for (arrows up and down, function keys), so that none of them reaches the
/// key map while the user types; Escape hands the keyboard back.
class SentenceSearchField final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SentenceSearchField)

public:
    explicit SentenceSearchField(QWidget* parent = nullptr);

signals:
    /// Escape was pressed: the field gives the keyboard back.
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
