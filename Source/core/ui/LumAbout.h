#pragma once

#include <QWidget>

class QLabel;

/// The about box: the edition and version line and the logo. A plain window, not modal.
class LumAbout final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LumAbout)

public:
    explicit LumAbout(QWidget* parent = nullptr);

    /// Fills the version line and the logo.
    void initalize();
    QString versionLine() const;

private:
    QLabel* mVersionStr;
    QLabel* mLogoView;
};
