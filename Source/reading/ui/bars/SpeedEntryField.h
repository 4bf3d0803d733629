#pragma once

#include <QLineEdit>

/// The field that opens over the control bar's target speed readout when it is clicked, so
/// that a speed can be typed in place: digits only, Return confirms, Escape gives up. Every
/// key typed in it stays in it, so that none reaches the key map or another field while the
/// user types. Leaving it for another control of the window gives up as well.
class SpeedEntryField final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpeedEntryField)

public:
    explicit SpeedEntryField(QWidget* parent = nullptr);

    /// Opens the field on the number the readout shows, all of it selected for typing over.
    void begin(const QString& shown);

signals:
    /// Return or Enter was pressed on the text typed.
    void confirmed(const QString& text);
    /// Escape was pressed: nothing typed counts.
    void escapePressed();
    /// The keyboard went to another control or window: nothing typed counts.
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
