#include "training/ui/selftest/QuizChoiceGroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

QuizChoiceGroup::QuizChoiceGroup(QObject* parent)
    : QObject(parent)
    , mGroup(new QButtonGroup(this))
{
    // Exclusive: a picked choice clears the others, and a click on the chosen one keeps it;
    // a new group has no choice checked, so nothing is chosen before the user picks.
    mGroup->setExclusive(true);
    connect(mGroup, &QButtonGroup::buttonToggled, this, &QuizChoiceGroup::updateTabStop);
}

QuizChoiceGroup::~QuizChoiceGroup() = default;

void QuizChoiceGroup::addChoice(QRadioButton* choice)
{
    mGroup->addButton(choice, static_cast<int>(mChoices.size()));
    mChoices.push_back(choice);
    choice->installEventFilter(this);
    updateTabStop();
}

int QuizChoiceGroup::chosen() const
{
    return mGroup->checkedId();
}

QRadioButton* QuizChoiceGroup::tabStop() const
{
    if (mChoices.empty())
        return nullptr;
    const int index = chosen();
    return index >= 0 ? mChoices[static_cast<std::size_t>(index)] : mChoices.front();
}

bool QuizChoiceGroup::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = std::find(mChoices.begin(), mChoices.end(), watched);
    if (found == mChoices.end())
        return QObject::eventFilter(watched, event);
    const int index = static_cast<int>(found - mChoices.begin());
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            break;
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left) {
            stepFrom(index, -1);
            return true;
        }
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right) {
            stepFrom(index, 1);
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        emit choiceFocused(*found);
        break;
    case QEvent::FocusOut:
        emit focusLeft();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void QuizChoiceGroup::stepFrom(int index, int step)
{
    // Round the question: past the last choice comes the first again, as in any radio group.
    const int count = static_cast<int>(mChoices.size());
    QRadioButton* next = mChoices[static_cast<std::size_t>((index + step + count) % count)];
    next->setChecked(true);
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

void QuizChoiceGroup::updateTabStop()
{
    // Only the stop takes Tab; the other choices take focus from a click or an arrow key.
    QRadioButton* stop = tabStop();
    for (QRadioButton* choice : mChoices)
        choice->setFocusPolicy(choice == stop ? Qt::StrongFocus : Qt::ClickFocus);
}
