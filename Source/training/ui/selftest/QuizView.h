#pragma once

#include <QWidget>

/// The white sheet a quiz's questions and choices are laid out on, from the top down.
class QuizView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuizView)

public:
    explicit QuizView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
