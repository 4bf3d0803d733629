/*
 * One object is both the Qt window and the view an unpacker writes to: the overrides push text and
 * numbers into two child widgets, and the getters read them back.
 */
#pragma once

#include "core/packages/UnpackProgressView.h"

#include <QWidget>

class QLabel;
class QProgressBar;

/// The small window shown while a built-in package is unpacked.
class UnpackProgress final : public QWidget, public UnpackProgressView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnpackProgress)

public:
    explicit UnpackProgress(QWidget* parent = nullptr);

    // Hides QWidget's QString version rather than overriding it.
    void setWindowTitle(const std::string& title) override;
    void setFileTitle(const std::string& name) override;
    void setRange(int minimum, int maximum) override;
    void setProgress(int value) override;
    void showWindow() override;
    void hideWindow() override;

    QString fileTitle() const;
    int progress() const;
    int maximum() const;

private:
    // Both widgets are children of this window, which deletes them.
    QLabel* m_pTitle;
    QProgressBar* m_pProgress;
};
