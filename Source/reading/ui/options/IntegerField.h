#pragma once

#include <QLineEdit>

#include <cstdint>
#include <string>

/// A number field of the option dialogs: decimal digits only, as many as `digits` (so that an
/// out-of-range value can be typed and then clamped by the dialog's rules), right-aligned and
/// wide enough for them. An emptied field is accepted while it is typed.
class IntegerField final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IntegerField)

public:
    explicit IntegerField(int digits, QWidget* parent = nullptr);

    /// Shows the value; the text is left alone when it already reads so (the caret stays).
    void setValue(std::int32_t value);
    std::string typed() const { return text().toStdString(); }

    /// Stops the dialog's number fields from reporting to it. A dialog calls it as it goes:
    /// a field that has the focus reports the end of its editing while it is destroyed, after
    /// the dialog's own members (its presenter) are gone.
    static void disconnectFields(QObject* dialog);
};
