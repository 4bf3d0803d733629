/*
 * Shows the counts, averages and scores of a text in a modal dialog and opens the Fry graph on top
 * of it. The presenter does the analysis and keeps the results; showFigures copies its ready-made
 * strings into the labels, and FryGraphButton later takes the averages and the point from that
 * same presenter. Both views therefore describe the last text passed to initialize, which has to
 * run before the dialog is shown. runFor does the whole sequence in one call.
 */
#include "training/ui/readability/ReadabilityStatisticsPanel.h"

#include "training/ui/readability/FryReadabilityGraphPanel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes an empty label for one figure, to be filled by showFigures. The minimum width keeps the
// value column from shrinking around short figures, and the text can be selected with the mouse
// for copying.
QLabel* figureLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setMinimumWidth(90);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// Builds the dialog once for repeated runs. The Fry panel and the widgets are children of this
// dialog, so Qt deletes them with it and the raw member pointers need no cleanup.
ReadabilityStatisticsPanel::ReadabilityStatisticsPanel(QWidget* parent)
    : QDialog(parent)
    , mFryReadabilityGraphPanel(new FryReadabilityGraphPanel(this))
    , mWordCountText(figureLabel(this, "mWordCountText"))
    , mCharacterCountText(figureLabel(this, "mCharacterCountText"))
    , mSentenceCountText(figureLabel(this, "mSentenceCountText"))
    , mAveCharactersPerWordText(figureLabel(this, "mAveCharactersPerWordText"))
    , mAveWordsPerSentenceText(figureLabel(this, "mAveWordsPerSentenceText"))
    , mSpacheGradeLevelText(figureLabel(this, "mSpacheGradeLevelText"))
    , mDaleChallGradeLevelText(figureLabel(this, "mDaleChallGradeLevelText"))
    , mFleschReadingEasyText(figureLabel(this, "mFleschReadingEasyText"))
    , mFleschDifficultyText(figureLabel(this, "mFleschDifficultyText"))
    , mFleschKincaidGradeLevelText(figureLabel(this, "mFleschKincaidGradeLevelText"))
    , mFryGraphButton(new QPushButton(tr("Fry Graph..."), this))
    , mOkButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("ReadabilityStatisticsPanel"));
    setWindowTitle(tr("Readability Statistics"));
    setModal(true);

    auto* counts = new QGroupBox(tr("Counts"), this);
    auto* countsForm = new QFormLayout(counts);
    countsForm->addRow(tr("Words:"), mWordCountText);
    countsForm->addRow(tr("Characters:"), mCharacterCountText);
    countsForm->addRow(tr("Sentences:"), mSentenceCountText);
    countsForm->addRow(tr("Characters per word:"), mAveCharactersPerWordText);
    countsForm->addRow(tr("Words per sentence:"), mAveWordsPerSentenceText);

    auto* scores = new QGroupBox(tr("Readability"), this);
    auto* scoresForm = new QFormLayout(scores);
    scoresForm->addRow(tr("Flesch Reading Ease:"), mFleschReadingEasyText);
    scoresForm->addRow(tr("Flesch difficulty:"), mFleschDifficultyText);
    scoresForm->addRow(tr("Flesch-Kincaid grade level:"), mFleschKincaidGradeLevelText);
    scoresForm->addRow(tr("Spache grade level:"), mSpacheGradeLevelText);
    scoresForm->addRow(tr("New Dale-Chall grade level:"), mDaleChallGradeLevelText);

    auto* buttons = new QDialogButtonBox(this);
    // The roles only decide where the box places the buttons. What a click does comes from the
    // connections below, since the box's own signals are not used.
    buttons->addButton(mFryGraphButton, QDialogButtonBox::ActionRole);
    buttons->addButton(mOkButton, QDialogButtonBox::AcceptRole);
    mOkButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(counts);
    layout->addWidget(scores);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(mOkButton, &QPushButton::clicked, this, &ReadabilityStatisticsPanel::OKButton);
    connect(mFryGraphButton, &QPushButton::clicked, this, &ReadabilityStatisticsPanel::FryGraphButton);
}

void ReadabilityStatisticsPanel::initialize(const char* text, std::int32_t size)
{
    // The analysis must come first, because showFigures reads whatever the presenter holds at that
    // moment.
    mPresenter.initialize(text, size);
    showFigures();
}

void ReadabilityStatisticsPanel::showFigures()
{
    const ReadabilityFigures& figures = mPresenter.figures();
    mWordCountText->setText(QString::fromStdString(figures.wordCount));
    mCharacterCountText->setText(QString::fromStdString(figures.characterCount));
    mSentenceCountText->setText(QString::fromStdString(figures.sentenceCount));
    mAveCharactersPerWordText->setText(QString::fromStdString(figures.aveCharactersPerWord));
    mAveWordsPerSentenceText->setText(QString::fromStdString(figures.aveWordsPerSentence));
    mSpacheGradeLevelText->setText(QString::fromStdString(figures.spacheGradeLevel));
    mDaleChallGradeLevelText->setText(QString::fromStdString(figures.daleChallGradeLevel));
    mFleschReadingEasyText->setText(QString::fromStdString(figures.fleschReadingEase));
    mFleschDifficultyText->setText(QString::fromStdString(figures.fleschDifficulty));
    mFleschKincaidGradeLevelText->setText(QString::fromStdString(figures.fleschKincaidGradeLevel));
}

// The presenter is given a pointer into the caller's string, not a copy made here. exec blocks
// until the dialog closes, so the string outlives the run even when it is a temporary in the call.
void ReadabilityStatisticsPanel::runFor(const std::string& macRoman)
{
    initialize(macRoman.data(), static_cast<std::int32_t>(macRoman.size()));
    exec();
    hide();
}

void ReadabilityStatisticsPanel::OKButton()
{
    accept();
}

// Refills the Fry panel on each click, so a graph opened after another analysis does not show the
// earlier point. The nested exec returns here with the statistics dialog still running.
void ReadabilityStatisticsPanel::FryGraphButton()
{
    const FryPoint& fry = mPresenter.fryPoint();
    mFryReadabilityGraphPanel->initializeSyllables(
        fry.syllablesPer100Words, fry.sentencesPer100Words, QPointF(fry.x, fry.y));
    mFryReadabilityGraphPanel->exec();
    mFryReadabilityGraphPanel->hide();
}
