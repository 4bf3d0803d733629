/*
 * Lists the presenter's voice names in a combo box and keeps the box and the OK button in step
 * with the presenter's selection. Whatever changes the selection, be it a pick, Reset,
 * setVoiceCreator or initialize, goes to the presenter first and then through showSelection, which
 * reads the result back. Rows in the box match positions in voiceNames, so the names must be added
 * in that order, with none left out.
 */
#include "reading/ui/speech/TextToSpeechVoicePanel.h"

#include "reading/speech/CurrentSpeechPreferences.h"
#include "reading/speech/TextToSpeechVoicePresenter.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The logged-on user's speech preferences, shared by every voice panel.
CurrentSpeechPreferences& currentPrefs()
{
    // Created once, on first use, and kept until the process ends, as the presenters hold
    // references to it.
    static auto* prefs = new CurrentSpeechPreferences;
    return *prefs;
}

} // namespace

TextToSpeechVoicePanel::TextToSpeechVoicePanel(QWidget* parent)
    : TextToSpeechVoicePanel(TTS::instance(), currentPrefs(), parent)
{
}

TextToSpeechVoicePanel::~TextToSpeechVoicePanel() = default;

TextToSpeechVoicePanel::TextToSpeechVoicePanel(TTS& tts, SpeechPreferences& prefs, QWidget* parent)
    : QDialog(parent)
    , mPresenter(std::make_unique<TextToSpeechVoicePresenter>(tts, prefs))
    , mSetNameMenu(new QComboBox(this))
    , mResetButton(new QPushButton(tr("Reset"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOkButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("TextToSpeechVoicePanel"));
    setWindowTitle(tr("Speech Voice"));
    setModal(true);
    mSetNameMenu->setObjectName(QStringLiteral("mSetNameMenu"));
    mSetNameMenu->setMinimumWidth(260);
    mSetNameMenu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    mOkButton->setDefault(true);

    auto* voiceRow = new QHBoxLayout;
    voiceRow->addWidget(new QLabel(tr("Voice:"), this));
    voiceRow->addWidget(mSetNameMenu, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mResetButton);
    buttons->addStretch(1);
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(voiceRow);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // The activated signal comes only from the user's choice, not from setCurrentIndex, so
    // showSelection can't set off another select.
    connect(mSetNameMenu, &QComboBox::activated, this, [this](int index) {
        mPresenter->select(index);
        showSelection();
    });
    connect(mResetButton, &QPushButton::clicked, this, &TextToSpeechVoicePanel::ResetButton);
    connect(mCancelButton, &QPushButton::clicked, this, &TextToSpeechVoicePanel::CancelButton);
    connect(mOkButton, &QPushButton::clicked, this, &TextToSpeechVoicePanel::OKButton);
}

void TextToSpeechVoicePanel::initialize()
{
    mPresenter->initialize();
    // The first name added to an empty combo box becomes current by itself. The blocker hides that
    // passing change until showSelection sets the presenter's row.
    const QSignalBlocker blocker(mSetNameMenu);
    mSetNameMenu->clear();
    for (const std::string& name : mPresenter->voiceNames())
        mSetNameMenu->addItem(QString::fromStdString(name));
    showSelection();
}

void TextToSpeechVoicePanel::setVoiceCreator(std::uint32_t creator, std::uint32_t voiceId)
{
    mPresenter->setVoiceCreator(creator, voiceId);
    showSelection();
}

void TextToSpeechVoicePanel::OKButton()
{
    // When the presenter returns false, the dialog stays open with the selection as it was on
    // screen.
    if (mPresenter->ok())
        accept();
}

void TextToSpeechVoicePanel::CancelButton()
{
    mPresenter->cancel();
    reject();
}

void TextToSpeechVoicePanel::ResetButton()
{
    mPresenter->reset();
    showSelection();
}

void TextToSpeechVoicePanel::showSelection()
{
    // In initialize this blocker is nested in another; on leaving, it restores the state it found,
    // so the signals stay blocked there. An index of -1 leaves no voice selected.
    const QSignalBlocker blocker(mSetNameMenu);
    mSetNameMenu->setCurrentIndex(mPresenter->selectedIndex());
    mOkButton->setEnabled(mPresenter->okEnabled());
}
