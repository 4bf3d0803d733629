/*
 * Two small stacked arrow buttons turn each click, and each repeat while held, into one signed
 * step signal; the widget keeps no running value of its own.
 */
#include "reading/ui/options/Stepper.h"

#include <QToolButton>
#include <QVBoxLayout>

Stepper::Stepper(std::int32_t step, QWidget* parent)
    : QWidget(parent)
    , mStep(step)
    , mUp(new QToolButton(this))
    , mDown(new QToolButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* b : {mUp, mDown}) {
        b->setAutoRepeat(true);
        b->setFixedSize(18, 12);
        // Without focus of their own, the arrows leave the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
    }
    mUp->setArrowType(Qt::UpArrow);
    mDown->setArrowType(Qt::DownArrow);
    mUp->setAccessibleName(tr("Up"));
    mDown->setAccessibleName(tr("Down"));
    connect(mUp, &QToolButton::clicked, this, [this] { emit stepped(mStep); });
    connect(mDown, &QToolButton::clicked, this, [this] { emit stepped(-mStep); });
}
