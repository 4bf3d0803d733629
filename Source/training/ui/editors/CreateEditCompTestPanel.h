/*
 * Declares the window that joins the widgets of the comprehension test editor to its presenter.
 * Calls run both ways: the public slots hand each command to mPresenter, and the presenter works
 * the widgets through the privately inherited view interface. The caller uses initialize or
 * initializeBuf to set the presenter up and then runs the dialog. The panel itself keeps only
 * widget pointers, the list of live connections and the mShowing flag; the state of the test is
 * the presenter's.
 */
#pragma once

#include "training/editors/CompTestEditorPresenter.h"
#include "training/editors/CompTestEditorView.h"

#include <QDialog>
#include <QMetaObject>

#include <array>
#include <vector>

// Declarations are enough for classes held by pointer; the presenter is a member by value and
// needs its full header above.
class LoadCompTestStory;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ReadabilityStatisticsPanel;
class SaveCompTestPanel;
class SpellCheckedTextView;

/// The comprehension test editor: a story and its quiz of up to 100 questions of nine choices,
/// one question and three choices at a time. Built once; the caller initializes it and runs
/// it modally until Done. The rules are CompTestEditorPresenter's. It observes its own text
/// fields while it is on the screen, and no others.
class CreateEditCompTestPanel final : public QDialog, private CompTestEditorView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CreateEditCompTestPanel)

public:
    explicit CreateEditCompTestPanel(QWidget* parent = nullptr);

    void initialize() { mPresenter.initialize(); }
    // Starts the editor with a story handed over as UTF-8 text along with a set and a test name,
    // in place of the plain start of initialize.
    void initializeBuf(const std::string& storyUtf8, const std::string& setName, const std::string& testName)
    {
        mPresenter.initializeBuf(storyUtf8, setName, testName);
    }
    // Read-only access: changes to the presenter go through the commands below or the widgets.
    const CompTestEditorPresenter& presenter() const { return mPresenter; }

    // The commands are plain forwards, so a click and a direct call take the same path; any check
    // or question to the user belongs in the presenter.
    void DoneButton() { mPresenter.DoneButton(); }
    void NewButton() { mPresenter.NewButton(); }
    void OpenButton() { mPresenter.OpenButton(); }
    void SaveButton() { mPresenter.SaveButton(); }
    void SaveAsButton() { mPresenter.SaveAsButton(); }
    void ReadabilityButton() { mPresenter.ReadabilityButton(); }
    void PreviousQuestion() { mPresenter.PreviousQuestion(); }
    void NextQuestion() { mPresenter.NextQuestion(); }
    void PreviousChoices() { mPresenter.PreviousChoices(); }
    void NextChoices() { mPresenter.NextChoices(); }
    /// Escape and the close box act as Done.
    void reject() override { DoneButton(); }

    // For the tests.
    SpellCheckedTextView* textView() const { return mTextView; }
    QLabel* titleText() const { return mTitleText; }
    QLineEdit* questionText() const { return mQuestionText; }
    QLabel* questionNumberText() const { return mQuestionNumberText; }
    // field is the place on the page and must be 0 to 2; neither this nor the two array accessors
    // below check it.
    QLineEdit* answerText(int field) const { return mAnswerText[static_cast<std::size_t>(field)]; }
    QRadioButton* answerRadio(int field) const { return mAnswerRadio[static_cast<std::size_t>(field)]; }
    QLabel* answerArrowImage(int field) const { return mAnswerArrowImage[static_cast<std::size_t>(field)]; }
    QLabel* correctAnswerText() const { return mCorrectAnswerText; }
    QPushButton* button(const QString& objectName) const;
    LoadCompTestStory* loadCompTestStory() const { return mLoadCompTestStory; }
    SaveCompTestPanel* saveCompTestPanel() const { return mSaveCompTestPanel; }
    ReadabilityStatisticsPanel* readabilityStatisticsPanel() const { return mReadabilityStatisticsPanel; }

protected:
    // These two bracket the time in which the text fields are observed.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The presenter's way into the window. CompTestEditorView is a private base, so outside code
    // cannot treat the panel as a view; the constructor passes *this to the presenter, where the
    // conversion is allowed.
    std::string storyText() const override;
    void showStory(const std::string& utf8) override;
    void showTitle(const std::string& title) override;
    void showQuestion(const CompTestQuestionDisplay& display) override;
    void focusField(Field field) override;
    void selectStoryCharacters(std::size_t start, std::size_t end) override;
    std::optional<CompTestChoice> runLoadDialog() override;
    std::optional<CompTestName> runSaveDialog(
        const std::optional<std::string>& setName, const std::optional<std::string>& testName) override;
    void runReadability(const platform::MacRomanText& macRoman) override;
    void endEditing() override;

    void startObserving();
    void stopObserving();

    // The widgets and dialogs are created with the panel as parent, so Qt deletes them and the
    // class has no delete of its own.
    SpellCheckedTextView* mTextView;
    QLabel* mTitleText;
    QLineEdit* mQuestionText;
    QLabel* mQuestionNumberText;
    // The three arrays share one index: entry 1 of each belongs to the second choice on the page
    // shown.
    std::array<QLineEdit*, 3> mAnswerText;
    std::array<QRadioButton*, 3> mAnswerRadio;
    std::array<QLabel*, 3> mAnswerArrowImage;
    QButtonGroup* mAnswerRadioMatrix;
    QLabel* mCorrectAnswerText;
    LoadCompTestStory* mLoadCompTestStory;
    SaveCompTestPanel* mSaveCompTestPanel;
    ReadabilityStatisticsPanel* mReadabilityStatisticsPanel;
    // Declared after the widget pointers and so constructed after them, but before mObservers and
    // mShowing, which its constructor must therefore not depend on.
    CompTestEditorPresenter mPresenter;
    // Filled on show and emptied on hide; the handles let stopObserving cut exactly these
    // connections.
    std::vector<QMetaObject::Connection> mObservers;
    bool mShowing = false; // text put in by the program is no edit
};
