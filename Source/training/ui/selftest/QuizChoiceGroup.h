#pragma once

#include <QObject>

#include <vector>

class QButtonGroup;
class QEvent;
class QRadioButton;

/// The choices of one quiz question, kept as a radio group: nothing is chosen until the user
/// picks a choice, a click or Space picks the choice under it, the arrow keys step round the
/// choices and pick as they go, and a click on the chosen choice keeps it. The group is one
/// stop of the Tab order, at its chosen choice or, before one is chosen, at its first.
class QuizChoiceGroup final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuizChoiceGroup)

public:
    explicit QuizChoiceGroup(QObject* parent = nullptr);
    ~QuizChoiceGroup() override;

    /// Adds the next choice; the group watches its keys and its focus from now on.
    void addChoice(QRadioButton* choice);

    const std::vector<QRadioButton*>& choices() const { return mChoices; }
    /// The chosen choice's index, -1 while none is chosen.
    int chosen() const;
    /// The choice Tab and Shift+Tab land on.
    QRadioButton* tabStop() const;

signals:
    /// A choice of this question took the keyboard focus.
    void choiceFocused(QRadioButton* choice);
    /// The focus left the choice that had it.
    void focusLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stepFrom(int index, int step);
    void updateTabStop();

    QButtonGroup* mGroup;
    std::vector<QRadioButton*> mChoices;
};
