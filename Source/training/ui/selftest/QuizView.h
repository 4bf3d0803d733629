#pragma once

#include <QRect>
#include <QWidget>

/// The white sheet a quiz's questions and choices are laid out on, from the top down.
class QuizView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuizView)

public:
    explicit QuizView(QWidget* parent = nullptr);

    /// Marks the choice that has the keyboard focus with a band behind it; an empty rectangle
    /// takes the band away.
    void setFocusBand(const QRect& band);
    QRect focusBand() const { return mFocusBand; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect mFocusBand;
};
