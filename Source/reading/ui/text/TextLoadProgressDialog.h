#pragma once

#include "reading/text/TextLoadProgress.h"

#include <QPointer>

class QProgressDialog;
class QWidget;

/// The progress window of a large text load: modal over the reading window, with a Cancel
/// button; between pieces it lets the program answer (repaint, move, Cancel).
class TextLoadProgressDialog final : public TextLoadProgress {
public:
    explicit TextLoadProgressDialog(QWidget* parent);
    ~TextLoadProgressDialog() override;
    TextLoadProgressDialog(const TextLoadProgressDialog&) = delete;
    TextLoadProgressDialog& operator=(const TextLoadProgressDialog&) = delete;

    void begin(const std::string& message) override;
    [[nodiscard]] bool advance(double fraction) override;
    void end() override;

    /// The window while a load runs, else none (for tests and pictures).
    QProgressDialog* dialog() const;

private:
    QPointer<QWidget> mParent;
    QPointer<QProgressDialog> mDialog;
};
