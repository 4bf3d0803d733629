/*
 * Declares the reduced site options dialog, which keeps its edits in a presenter until OK. The
 * caller runs initialize() and then exec(); the accessors hand out the widgets and a read-only
 * view of the presenter, while ownership stays with the dialog.
 */
#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>

struct MiscRec;
class MiscellaneousOptionsPresenter;
class QCheckBox;
class QFontDialog;
class QLabel;
class QPushButton;

/// The site options of the single-user edition, which has no logons and no lockable home
/// window: four switches and the test font. OK changes only those; every other stored option
/// keeps its value.
class MiscellaneousOptionsVeskPanel final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MiscellaneousOptionsVeskPanel)

public:
    explicit MiscellaneousOptionsVeskPanel(QWidget* parent);
    // Defined in the source file, where the presenter is a complete type; unique_ptr could not
    // delete the forward-declared class from here.
    ~MiscellaneousOptionsVeskPanel() override;

    // Drops unsaved edits by loading the stored options anew.
    void initialize();
    void OKButton();
    void CancelButton();
    void SetFontButton();

    const MiscellaneousOptionsPresenter& presenter() const { return *mPresenter; }
    QCheckBox* lockoutTestStories() const { return mLockoutTestStories; }
    QCheckBox* forceCourseInOrder() const { return mForceCourseInOrder; }
    QCheckBox* forceCourseCompletion() const { return mForceCourseCompletion; }
    QCheckBox* hideBackToQuizButton() const { return mHideBackToQuizButton; }
    QLabel* fontText() const { return mFontText; }
    QPushButton* setFontButton() const { return mSetFontButton; }
    QPushButton* okButton() const { return mOKButton; }
    QPushButton* cancelButton() const { return mCancelButton; }
    QFontDialog* fontPanel() const { return m_fontPanel; }

protected:
    // Takes Escape and the close box down the same path as the Cancel button.
    void reject() override;

private:
    QCheckBox* makeSwitch(const char* objectName, const QString& text, std::uint32_t MiscRec::*field);

    std::unique_ptr<MiscellaneousOptionsPresenter> mPresenter;
    // The widgets are children of the dialog, and Qt deletes them with it.
    QCheckBox* mLockoutTestStories;
    QCheckBox* mForceCourseInOrder;
    QCheckBox* mForceCourseCompletion;
    QCheckBox* mHideBackToQuizButton;
    QLabel* mFontText;
    QPushButton* mSetFontButton;
    QPushButton* mCancelButton;
    QPushButton* mOKButton;
    // Null until SetFontButton() first runs; afterwards a child of this dialog, used again each
    // time.
    QFontDialog* m_fontPanel = nullptr;
};
