/*
 * Edits the goal speed as text and leaves the range and the acceptance rules to
 * GoalSpeedPresenter. initialize loads the goal; the validator limits what can be typed,
 * textDidEnd normalizes it when editing ends, and OKButton normalizes once more before asking the
 * presenter. The chart is a child dialog made once and run on top of this one each time its button
 * is pressed.
 */
#include "course/ui/home/SetGoalPanel.h"

#include "course/home/GoalSpeedPresenter.h"
#include "course/ui/home/SpeedGraphPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

SetGoalPanel::SetGoalPanel(QWidget* parent)
    : QDialog(parent)
    , mGoalSpeedText(new QLineEdit(this))
    , mSpeedGraphPanel(new SpeedGraphPanel(this))
    , mChartButton(new QPushButton(tr("Reading Rate Chart..."), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOKButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("SetGoalPanel"));
    setWindowTitle(tr("Goal Speed"));
    setModal(true);
    mGoalSpeedText->setObjectName(QStringLiteral("mGoalSpeedText"));
    // Digits with an optional sign; the range is applied when editing ends.
    mGoalSpeedText->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,9}")), this));
    mGoalSpeedText->setMaximumWidth(100);
    mOKButton->setDefault(true);
    // Push buttons in a dialog are auto-default, so without these two calls a focused Cancel or
    // chart button would take Return away from OK.
    mCancelButton->setAutoDefault(false);
    mChartButton->setAutoDefault(false);

    auto* intro = new QLabel(tr("Set the reading speed you want to reach. A good goal is about twice your base reading "
                                "speed; the chart shows typical speeds."),
        this);
    intro->setWordWrap(true);
    intro->setMinimumWidth(360);
    auto* field = new QHBoxLayout;
    field->addWidget(new QLabel(tr("Goal speed:"), this));
    field->addWidget(mGoalSpeedText);
    field->addWidget(new QLabel(tr("words per minute"), this));
    field->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mChartButton);
    buttons->addStretch();
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(field);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(mGoalSpeedText, &QLineEdit::editingFinished, this, &SetGoalPanel::textDidEnd);
    connect(mOKButton, &QPushButton::clicked, this, &SetGoalPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &SetGoalPanel::CancelButton);
    connect(mChartButton, &QPushButton::clicked, this, &SetGoalPanel::ReadingRateChartButton);
}

void SetGoalPanel::initialize()
{
    mGoalSpeedText->setText(QString::number(GoalSpeedPresenter::initialGoal()));
    // The whole number is selected so that typing replaces it.
    mGoalSpeedText->selectAll();
    mGoalSpeedText->setFocus();
}

void SetGoalPanel::textDidEnd()
{
    // An empty field or a lone minus sign passes the validator and converts to 0. With the range 0
    // to 15000, "-5" becomes 0 and "20000" becomes 15000.
    const QString clamped = QString::number(GoalSpeedPresenter::clamp(mGoalSpeedText->text().toLongLong()));
    // Written back only when it differs, since setText drops the selection and the undo history;
    // "007" is rewritten as "7".
    if (clamped != mGoalSpeedText->text())
        mGoalSpeedText->setText(clamped);
}

void SetGoalPanel::OKButton()
{
    // Run here as well, so that the value read below is in range even if no editingFinished came
    // first.
    textDidEnd();
    // When the presenter refuses the goal, the dialog stays open for another try.
    if (GoalSpeedPresenter::accept(mGoalSpeedText->text().toInt(), GoalSpeedPresenter::baseReadingSpeed()))
        accept();
}

void SetGoalPanel::CancelButton()
{
    // Calling this class's own reject would come straight back here.
    QDialog::reject();
}

void SetGoalPanel::ReadingRateChartButton()
{
    // Hiding a dialog ends its modal run, so the chart opens over this one instead.
    mSpeedGraphPanel->exec();
    mSpeedGraphPanel->hide();
    raise();
    activateWindow();
    // Back from the chart the user goes on with the goal, not with the chart button.
    mGoalSpeedText->selectAll();
    mGoalSpeedText->setFocus();
}
