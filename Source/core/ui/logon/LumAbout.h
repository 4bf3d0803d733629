#pragma once

#include <QWidget>

class QLabel;

/// The about box: the logo, the program's name and the edition and version line. A plain
/// window, not modal; Escape closes it.
class LumAbout final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LumAbout)

public:
    explicit LumAbout(QWidget* parent = nullptr);

    /// Fills the name, the version line and the logo.
    void initalize();
    QString programName() const;
    QString versionLine() const;

private:
    QLabel* mLogoView;
    QLabel* mNameStr;
    QLabel* mVersionStr;
};
