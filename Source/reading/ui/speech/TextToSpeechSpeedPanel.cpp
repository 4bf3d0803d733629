/*
 * Shows the presenter's speed on a slider and as a number beside it, and passes the user's moves
 * and button presses back to the presenter. The presenter holds the speed; the widgets only mirror
 * it. A slider move goes through SliderUpdate to the presenter, while initialize and Set Defaults
 * go the other way, through showSpeed. Call initialize before each run, since the constructor
 * leaves the widgets without the presenter's speed.
 */
#include "reading/ui/speech/TextToSpeechSpeedPanel.h"

#include "reading/settings/CurrentOptionsStore.h"
#include "reading/speech/TextToSpeechSpeedPresenter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// The store of the logged-on user's options, shared by every speed panel.
CurrentOptionsStore& currentOptions()
{
    // Created on first use and not deleted, so a panel destroyed late in program exit can't find
    // it already gone.
    static auto* store = new CurrentOptionsStore;
    return *store;
}

} // namespace

TextToSpeechSpeedPanel::TextToSpeechSpeedPanel(QWidget* parent)
    : TextToSpeechSpeedPanel(currentOptions(), platform::NotificationCenter::instance(), parent)
{
}

TextToSpeechSpeedPanel::~TextToSpeechSpeedPanel() = default;

TextToSpeechSpeedPanel::TextToSpeechSpeedPanel(
    OptionsStore& options, platform::NotificationCenter& center, QWidget* parent)
    : QDialog(parent)
    , mPresenter(std::make_unique<TextToSpeechSpeedPresenter>(options, center))
    , mSpeechSpeedSlider(new QSlider(Qt::Horizontal, this))
    , mSpeechSpeedTxt(new QLabel(this))
    , mSetDefaultsButton(new QPushButton(tr("Set Defaults"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOkButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("TextToSpeechSpeedPanel"));
    setWindowTitle(tr("Speech Speed"));
    setModal(true);
    mSpeechSpeedSlider->setObjectName(QStringLiteral("mSpeechSpeedSlider"));
    mSpeechSpeedSlider->setRange(TextToSpeechSpeedPresenter::kMinimum, TextToSpeechSpeedPresenter::kMaximum);
    mSpeechSpeedSlider->setTickPosition(QSlider::TicksBelow);
    mSpeechSpeedSlider->setTickInterval(1);
    mSpeechSpeedSlider->setPageStep(1);
    mSpeechSpeedSlider->setMinimumWidth(260);
    mSpeechSpeedTxt->setObjectName(QStringLiteral("mSpeechSpeedTxt"));
    // Room for three digits keeps the slider from changing its length when the number goes from 9
    // to 10.
    mSpeechSpeedTxt->setMinimumWidth(mSpeechSpeedTxt->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    mSpeechSpeedTxt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mOkButton->setDefault(true);

    auto* sliderRow = new QHBoxLayout;
    sliderRow->addWidget(new QLabel(tr("Slower"), this));
    sliderRow->addWidget(mSpeechSpeedSlider, 1);
    sliderRow->addWidget(new QLabel(tr("Faster"), this));
    sliderRow->addSpacing(8);
    sliderRow->addWidget(mSpeechSpeedTxt);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mSetDefaultsButton);
    buttons->addStretch(1);
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Speaking speed:"), this));
    layout->addLayout(sliderRow);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // Connected after setRange, which lifts the slider from its initial 0 to the minimum and would
    // otherwise send that change to the presenter as if the user had moved it.
    connect(mSpeechSpeedSlider, &QSlider::valueChanged, this, &TextToSpeechSpeedPanel::SliderUpdate);
    connect(mSetDefaultsButton, &QPushButton::clicked, this, &TextToSpeechSpeedPanel::SetDefaultsButton);
    connect(mCancelButton, &QPushButton::clicked, this, &TextToSpeechSpeedPanel::CancelButton);
    connect(mOkButton, &QPushButton::clicked, this, &TextToSpeechSpeedPanel::OKButton);
}

void TextToSpeechSpeedPanel::initialize()
{
    mPresenter->initialize();
    showSpeed();
}

void TextToSpeechSpeedPanel::OKButton()
{
    // The presenter finishes before accept ends the run and emits its signals.
    mPresenter->ok();
    accept();
}

void TextToSpeechSpeedPanel::CancelButton()
{
    mPresenter->cancel();
    reject();
}

void TextToSpeechSpeedPanel::SetDefaultsButton()
{
    mPresenter->setDefaults();
    showSpeed();
}

void TextToSpeechSpeedPanel::SliderUpdate(int value)
{
    mPresenter->sliderUpdate(value);
    // The label takes the speed back from the presenter, not from value, so it shows what the
    // presenter holds.
    mSpeechSpeedTxt->setText(QString::number(mPresenter->speed()));
}

void TextToSpeechSpeedPanel::showSpeed()
{
    // Without the blocker, setValue would emit valueChanged and SliderUpdate would feed the
    // presenter its own speed. As SliderUpdate doesn't run, the label has to be set here too.
    const QSignalBlocker blocker(mSpeechSpeedSlider);
    mSpeechSpeedSlider->setValue(mPresenter->speed());
    mSpeechSpeedTxt->setText(QString::number(mPresenter->speed()));
}
