/*
 * Lays out a modal dialog with the Fry graph above its two averages and an OK button. The dialog
 * computes nothing: initializeSyllables has to supply the averages and the point before each run,
 * and the same dialog can be filled and run again.
 */
#include "training/ui/readability/FryReadabilityGraphPanel.h"

#include "training/readability/ReadabilityStatisticsPresenter.h"
#include "training/ui/readability/FryGraphView.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FryReadabilityGraphPanel::FryReadabilityGraphPanel(QWidget* parent)
    : QDialog(parent)
    , mGraphView(new FryGraphView(this))
    , mSentences(new QLabel(this))
    , mSyllables(new QLabel(this))
    , mOkButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("FryReadabilityGraphPanel"));
    setWindowTitle(tr("Fry Readability Graph"));
    setModal(true);
    mSyllables->setObjectName(QStringLiteral("mSyllables"));
    mSentences->setObjectName(QStringLiteral("mSentences"));

    auto* figures = new QFormLayout;
    figures->addRow(tr("Syllables per 100 words:"), mSyllables);
    figures->addRow(tr("Sentences per 100 words:"), mSentences);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(mOkButton, QDialogButtonBox::AcceptRole);
    mOkButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mGraphView, 0, Qt::AlignHCenter);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(figures);
    bottom->addStretch();
    bottom->addWidget(buttons, 0, Qt::AlignBottom);
    layout->addLayout(bottom);
    // Keeps the dialog at its layout's size hint and stops the user resizing it, which suits a
    // graph whose own size is fixed.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(mOkButton, &QPushButton::clicked, this, &FryReadabilityGraphPanel::OKButton);
}

void FryReadabilityGraphPanel::initializeSyllables(
    double syllablesPer100Words, double sentencesPer100Words, QPointF point)
{
    mSyllables->setText(QString::fromStdString(oneDecimal(syllablesPer100Words)));
    mSentences->setText(QString::fromStdString(oneDecimal(sentencesPer100Words)));
    // The graph gets the unrounded averages, so its range check does not depend on the one-decimal
    // text in the labels.
    mGraphView->updateDisplaySyllables(syllablesPer100Words, sentencesPer100Words, point);
}

void FryReadabilityGraphPanel::OKButton()
{
    accept();
}
