#pragma once

#include "course/home/SelectCoursePresenter.h"

#include <QDialog>

#include <string>

class QComboBox;
class QPushButton;

/// The course chooser: a theme, a set of that theme and a course of that set. The caller
/// reads the choice back after OK; the rules are SelectCoursePresenter's.
class SelectCoursePanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectCoursePanel)

public:
    explicit SelectCoursePanel(QWidget* parent = nullptr);

    /// Fills the three pop-ups from the folders and the stored choice.
    void initialize();
    void CourseThemeMenu();
    void CourseSetMenu();
    void OKButton();
    void CancelButton();
    void reject() override { CancelButton(); }

    bool result() const { return m_bResult; }
    std::string courseThemeName() const { return mPresenter.courseThemeName(); }
    std::string courseSetName() const { return mPresenter.courseSetName(); }
    std::string courseName() const { return mPresenter.courseName(); }

    QComboBox* themeMenu() const { return mThemeMenu; }
    QComboBox* setMenu() const { return mSetMenu; }
    QComboBox* courseMenu() const { return mCourseMenu; }
    QPushButton* okButton() const { return mOKButton; }

private:
    void showPresenter();

    SelectCoursePresenter mPresenter;
    QComboBox* mThemeMenu;
    QComboBox* mSetMenu;
    QComboBox* mCourseMenu;
    QPushButton* mCancelButton;
    QPushButton* mOKButton;
    bool m_bResult = false;
};
