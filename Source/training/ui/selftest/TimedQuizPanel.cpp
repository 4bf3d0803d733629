/*
 * Builds the quiz sheet from code on each run: initializeSetName drops the old run, reads the quiz
 * and lays labels and radio buttons on a scrolled view at computed positions. One group per
 * question links its buttons, and the vectors of groups, text tops and first rows all share the
 * question's index in mSheet. The first OK scores the chosen answers and places arrows from those
 * rows; the second clears the sheet and accepts. The caller reads done() and canceled() after the
 * dialog closes; both false means the user went back to the story, with the answers kept.
 */
#include "training/ui/selftest/TimedQuizPanel.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/records/MiscRec.h"
#include "core/settings/GlobalOptions.h"
#include "training/comptests/TestFiles.h"
#include "training/ui/selftest/QuizChoiceGroup.h"
#include "training/ui/selftest/QuizView.h"
#include "training/ui/selftest/SelfTestImages.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// Sheet coordinates in pixels: arrows stand left of the choices, which run from 25 to 25 + 538 =
// 563, the least width fitSheetWidth gives the sheet.
constexpr int kQuestionX = 7;
constexpr int kChoiceX = 25;
constexpr int kLineWidth = 538;
constexpr int kArrowX = 5;

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// The quiz view is made without a parent because setWidget below hands it to the scroll area,
// which then owns it. Despite its name, mComprehensionTxt shows the reading speed; the percentage
// is in mComprehensionPercentTxt.
TimedQuizPanel::TimedQuizPanel(QWidget* parent)
    : QDialog(parent)
    , mTitleText(new QLabel(this))
    , mScrollView(new QScrollArea(this))
    , mQuizView(new QuizView)
    , mArrowImage(new QLabel(this))
    , mCorrectAnswerTxt(new QLabel(tr("Correct answer"), this))
    , mResultsBox(new QFrame(this))
    , mComprehensionTxt(new QLabel(mResultsBox))
    , mComprehensionPercentTxt(new QLabel(mResultsBox))
    , mOKButton(new QPushButton(tr("OK"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mBackToStoryButton(new QPushButton(tr("Back to Story"), this))
{
    setWindowTitle(tr("Quiz"));
    setModal(true);
    mTitleText->setAlignment(Qt::AlignCenter);
    mTitleText->setTextFormat(Qt::PlainText);
    mScrollView->setWidget(mQuizView);
    // The sheet keeps the size set by layOutQuestions and fitSheetWidth; its children are placed
    // by hand, so no layout could tell the scroll area how tall it is.
    mScrollView->setWidgetResizable(false);
    mScrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the lines fit the width
    mScrollView->setMinimumSize(kLineWidth + 40, 300);
    // The choices take the keys; the sheet scrolls to whichever of them has the focus.
    mScrollView->setFocusPolicy(Qt::NoFocus);
    mArrowImage->setPixmap(SelfTestImages::arrow());

    mResultsBox->setFrameShape(QFrame::StyledPanel);
    auto* results = new QHBoxLayout(mResultsBox);
    results->addWidget(new QLabel(tr("Reading speed:"), mResultsBox));
    results->addWidget(mComprehensionTxt);
    results->addSpacing(24);
    results->addWidget(new QLabel(tr("Comprehension:"), mResultsBox));
    results->addWidget(mComprehensionPercentTxt);
    results->addStretch();
    QFont bold = mComprehensionPercentTxt->font();
    bold.setBold(true);
    mComprehensionTxt->setFont(bold);
    mComprehensionPercentTxt->setFont(bold);

    auto* legend = new QHBoxLayout;
    legend->addWidget(mArrowImage);
    legend->addWidget(mCorrectAnswerTxt);
    legend->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mBackToStoryButton);
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOKButton);
    mOKButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTitleText);
    layout->addWidget(mScrollView, 1);
    layout->addLayout(legend);
    layout->addWidget(mResultsBox);
    layout->addLayout(buttons);
    resize(620, 520);

    connect(mOKButton, &QPushButton::clicked, this, &TimedQuizPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &TimedQuizPanel::CancelButton);
    connect(mBackToStoryButton, &QPushButton::clicked, this, &TimedQuizPanel::BackToStoryButton);
}

TimedQuizPanel::~TimedQuizPanel()
{
    cleanup(); // the groups go before their choices, while the sheet still stands
}

// Starts a fresh run: earlier answers, score and flags go. The speed is not reset here; it comes
// from setCompTime, which must be called before the first OK shows it.
void TimedQuizPanel::initializeSetName(const std::string& setName, const std::string& storyName, bool fromForced)
{
    cleanup();
    MiscRec misc;
    GlobalOptions::instance().getMiscValues(misc);
    mTitleText->setText(tr("Quiz for Story\n\nStory Set: %1, Story: %2").arg(fromUtf8(setName), fromUtf8(storyName)));
    mArrowImage->hide();
    mCorrectAnswerTxt->hide();
    mResultsBox->hide();
    mCancelButton->show();
    mBackToStoryButton->setVisible(!fromForced && misc.hideBackToQuizButton == 0);
    m_percent = 0;
    m_bDone = false;
    m_bCanceled = false;

    // A missing or unreadable quiz is a quiz without questions; OK then tells the user.
    const std::string path = TestFiles::quizPath(setName, storyName);
    const std::optional<platform::MacRomanText> quiz
        = path.empty() ? std::nullopt : TestFiles::getQuizFileFromURL(path);
    mSheet = quiz ? QuizSheet::fromText(*quiz) : QuizSheet();
    layOutQuestions();
}

// Expects the vectors emptied by cleanup. With a font height of 16 the row pitch is max(19, 22) =
// 22; a one-line question at y = 8 gets a height of at least 24, so its choices start at 8 + 28 =
// 36, and four of them end at 36 + 88 = 124, where the next question begins.
void TimedQuizPanel::layOutQuestions()
{
    const int size = fontMetrics().height();
    m_rowPitch = std::max(19, size + 6);
    int y = 8;
    for (const QuizQuestion& question : mSheet.questions()) {
        auto* text = new QLabel(fromUtf8(question.text), mQuizView);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        const int textHeight = std::max(size + 8, text->heightForWidth(kLineWidth));
        text->setGeometry(kQuestionX, y, kLineWidth, textHeight);
        mAddedViews.push_back(text);
        y += std::max(20, textHeight + 4);

        auto* group = new QuizChoiceGroup(this);
        for (std::size_t c = 0; c < question.choices.size(); ++c) {
            auto* button = new QRadioButton(fromUtf8(question.choices[c]), mQuizView);
            button->setGeometry(kChoiceX, y + static_cast<int>(c) * m_rowPitch, kLineWidth, m_rowPitch);
            group->addChoice(button);
            mAddedViews.push_back(button);
        }
        // Taken before the push_back below, so it is this group's own position, and the handler
        // finds the matching entries in the parallel vectors.
        const int index = static_cast<int>(m_radioButtons.size());
        connect(group, &QuizChoiceGroup::choiceFocused, this,
            [this, index](QRadioButton* choice) { showFocusedChoice(index, choice); });
        connect(group, &QuizChoiceGroup::focusLeft, mQuizView, [this] { mQuizView->setFocusBand({}); });
        m_radioButtons.push_back(group);
        mQuestionTop.push_back(text->y());
        m_startLocation.push_back(y);
        y += static_cast<int>(question.choices.size()) * m_rowPitch;
    }
    mQuizView->resize(mQuizView->width(), y);
    fitSheetWidth();
    // Qt leaves children hidden when they are added to a parent already on screen, so each one is
    // shown explicitly.
    for (QWidget* view : mAddedViews)
        view->show();
    chainTabOrder();
    mScrollView->verticalScrollBar()->setValue(0);
}

void TimedQuizPanel::chainTabOrder()
{
    // Question after question as they stand on the sheet, then the buttons from left to right;
    // each question's group lets Tab stop at one of its choices only.
    std::vector<QWidget*> order;
    for (const QuizChoiceGroup* group : m_radioButtons)
        order.insert(order.end(), group->choices().begin(), group->choices().end());
    order.insert(order.end(), {mBackToStoryButton, mCancelButton, mOKButton});
    // Links each widget to the one before it. The three buttons are there even without questions,
    // so the order is never empty.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Runs when a group reports a focused choice, so the group has at least one and back() is valid.
void TimedQuizPanel::showFocusedChoice(int question, QRadioButton* choice)
{
    mQuizView->setFocusBand(choice->geometry().adjusted(-4, 0, 0, 0));
    // The whole question when the sheet's window has room for it, else the focused choice.
    const QuizChoiceGroup* group = m_radioButtons[static_cast<std::size_t>(question)];
    const int top = mQuestionTop[static_cast<std::size_t>(question)];
    const int bottom = group->choices().back()->geometry().bottom();
    constexpr int kMargin = 6;
    // Bottom first, then top: since the question and both margins fit, the second scroll cannot
    // push the bottom out again. With top 8 and bottom 123 that takes 115 + 12 = 127 pixels.
    if (bottom - top + 2 * kMargin <= mScrollView->viewport()->height()) {
        mScrollView->ensureVisible(kChoiceX, bottom, 0, kMargin);
        mScrollView->ensureVisible(kChoiceX, top, 0, kMargin);
    } else {
        mScrollView->ensureWidgetVisible(choice, 0, kMargin);
    }
}

void TimedQuizPanel::focusFirstUnanswered()
{
    // A panel shown again after a look at the story goes on where answers are still missing.
    const auto open = std::find_if(m_radioButtons.begin(), m_radioButtons.end(),
        [](const QuizChoiceGroup* group) { return group->chosen() < 0 && group->tabStop(); });
    const auto first = std::find_if(m_radioButtons.begin(), m_radioButtons.end(),
        [](const QuizChoiceGroup* group) { return group->tabStop() != nullptr; });
    // With everything answered, the first group that has a tab stop takes the focus; with no such
    // group the focus stays where it is.
    const auto target = open != m_radioButtons.end() ? open : first;
    if (target != m_radioButtons.end())
        (*target)->tabStop()->setFocus(Qt::TabFocusReason);
}

QRadioButton* TimedQuizPanel::choiceButton(int question, int choice) const
{
    if (question < 0 || question >= static_cast<int>(m_radioButtons.size()))
        return nullptr;
    const std::vector<QRadioButton*>& choices = m_radioButtons[static_cast<std::size_t>(question)]->choices();
    return choice >= 0 && choice < static_cast<int>(choices.size()) ? choices[static_cast<std::size_t>(choice)]
                                                                    : nullptr;
}

// One entry per question in sheet order, negative where nothing is chosen, so that the score can
// match answers to questions by index.
std::vector<int> TimedQuizPanel::chosenAnswers() const
{
    std::vector<int> chosen;
    for (const QuizChoiceGroup* group : m_radioButtons)
        chosen.push_back(group->chosen());
    return chosen;
}

void TimedQuizPanel::OKButton()
{
    if (m_bDone) {
        // Only the widgets go: m_bDone and m_percent stay set, for the caller reads them after the
        // dialog has closed.
        cleanup();
        accept();
        return;
    }
    const QuizScore score = mSheet.score(chosenAnswers());
    // The panel stays open with its answers, and OK can be pressed again.
    if (score.outcome == QuizScore::Outcome::Unanswered) {
        LumAlert::errorMessage(ErrorKeys::kNotAnswered, 0, 0);
        return;
    }
    if (score.outcome == QuizScore::Outcome::NoQuestions) {
        // Nothing could be measured: the test ends as cancelled, and the user knows why.
        LumAlert::errorMessage(ErrorKeys::kQuizHasNoQuestions, 0, 0);
        CancelButton();
        return;
    }
    const std::vector<QuizQuestion>& questions = mSheet.questions();
    for (std::size_t q = 0; q < questions.size(); ++q) {
        if (questions[q].correct < 0)
            continue; // not scored, so nothing to point at
        auto* arrow = new QLabel(mQuizView);
        arrow->setPixmap(SelfTestImages::arrow());
        // The first choice's row plus one pitch per choice: a start of 36, a pitch of 22 and
        // correct choice 2 give 36 + 44 = 80. The arrow is then centred within that row.
        const int rowTop = m_startLocation[q] + m_rowPitch * questions[q].correct;
        arrow->setGeometry(kArrowX, rowTop + (m_rowPitch - SelfTestImages::kArrowHeight) / 2,
            SelfTestImages::kArrowWidth, SelfTestImages::kArrowHeight);
        arrow->show();
        // This list owns the arrow's removal in cleanup; mArrows holds the same pointer for lookup
        // only.
        mAddedViews.push_back(arrow);
        mArrows.push_back(arrow);
    }
    m_percent = score.percent;
    mComprehensionTxt->setText(tr("%1 Words Per Minute").arg(m_compTime));
    mComprehensionPercentTxt->setText(QStringLiteral("%1%").arg(m_percent));
    mCancelButton->hide();
    mBackToStoryButton->hide();
    mArrowImage->show();
    mCorrectAnswerTxt->show();
    mResultsBox->show();
    // From here on OK, Escape and the close box all close the panel as done.
    m_bDone = true;
}

// Calls the base class's reject by name: this class's override leads back here and would recurse
// without end.
void TimedQuizPanel::CancelButton()
{
    cleanup();
    m_bDone = false;
    m_bCanceled = true;
    QDialog::reject();
}

// Leaves both flags false and skips cleanup, which is how the caller recognises a return to the
// story and how the choices survive until the panel is shown again.
void TimedQuizPanel::BackToStoryButton()
{
    QDialog::reject();
}

void TimedQuizPanel::reject()
{
    // Escape and the close box: Cancel while answering, the closing OK once scored.
    if (m_bDone)
        OKButton();
    else
        CancelButton();
}

// Changes the width alone; the height belongs to layOutQuestions and cleanup. A viewport of 600
// gives a sheet of 600, one of 540 gives 563.
void TimedQuizPanel::fitSheetWidth()
{
    // The white sheet spans the visible width, however wide the panel is.
    mQuizView->resize(std::max(mScrollView->viewport()->width(), kChoiceX + kLineWidth), mQuizView->height());
}

void TimedQuizPanel::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitSheetWidth();
}

// The sheet may have been laid out while the panel was hidden, so its width is taken again before
// the focus is set, which can scroll the sheet.
void TimedQuizPanel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitSheetWidth();
    focusFirstUnanswered();
}

// Can run repeatedly, since every list is emptied after its widgets are deleted. The quiz in
// mSheet, the score and the flags are left alone.
void TimedQuizPanel::cleanup()
{
    // The groups first: a choice that goes with the focus then tells nobody.
    for (QuizChoiceGroup* group : m_radioButtons)
        delete group;
    m_radioButtons.clear();
    // Cleared by hand, because with the groups gone no focusLeft signal will do it.
    mQuizView->setFocusBand({});
    // Deletes question texts, choices and arrows alike, so mArrows is only cleared below; deleting
    // through it too would free the arrows twice.
    for (QWidget* view : mAddedViews)
        delete view;
    mAddedViews.clear();
    mArrows.clear();
    mQuestionTop.clear();
    m_startLocation.clear();
    mQuizView->resize(mQuizView->width(), 0);
}
