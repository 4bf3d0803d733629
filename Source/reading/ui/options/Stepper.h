#pragma once

#include <QWidget>

#include <cstdint>

class QToolButton;

/// The up and down arrows beside a number field: a click reports the step, plus for up and
/// minus for down; the field's dialog adds it and clamps the sum.
class Stepper final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Stepper)

public:
    explicit Stepper(std::int32_t step, QWidget* parent = nullptr);

    std::int32_t step() const { return mStep; }
    QToolButton* upButton() const { return mUp; }
    QToolButton* downButton() const { return mDown; }

signals:
    void stepped(std::int32_t delta);

private:
    std::int32_t mStep;
    QToolButton* mUp;
    QToolButton* mDown;
};
