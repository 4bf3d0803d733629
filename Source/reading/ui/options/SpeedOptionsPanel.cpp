/*
 * Edits a lower limit, an upper limit and a target speed in a unit chosen from a menu, with the
 * presenter holding the values. Typing goes to the presenter and refreshes only the equivalents
 * beside the fields; the end of editing, a new unit, the defaults and OK rewrite all the fields
 * through showValues. Call initialize before each run. OK closes the dialog only if the presenter
 * agrees, and canceled passes on the presenter's record of the outcome.
 */
#include "reading/ui/options/SpeedOptionsPanel.h"

#include "platform/text/StringTables.h"
#include "reading/options/SpeedOptionsPresenter.h"
#include "reading/settings/CurrentOptionsStore.h"
#include "reading/speech/CurrentSpeechPreferences.h"
#include "reading/ui/options/IntegerField.h"

#include "core/messages/DisplayKeys.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

SpeedOptionsPanel::SpeedOptionsPanel(QWidget* parent)
    : SpeedOptionsPanel(CurrentOptionsStore::instance(), CurrentSpeechPreferences::instance(),
        platform::NotificationCenter::instance(), parent)
{
}

SpeedOptionsPanel::SpeedOptionsPanel(
    OptionsStore& options, SpeechPreferences& speech, platform::NotificationCenter& center, QWidget* parent)
    : QDialog(parent)
    , mPresenter(std::make_unique<SpeedOptionsPresenter>(options, speech, center))
    , mModeMenu(new QComboBox(this))
    , mModeDescrText(new QLabel(this))
    , mSetDefaultsButton(new QPushButton(tr("Set Defaults"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOkButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("SpeedOptionsPanel"));
    setWindowTitle(tr("Speed"));
    setModal(true);
    mModeMenu->setObjectName(QStringLiteral("mModeMenu"));
    // The position of an entry is the unit's number: ModeMenu passes it to the presenter, and
    // showValues uses currentUnit as the index. The order must therefore match the presenter's
    // units.
    mModeMenu->addItems(
        {tr("Words per Minute (WPM)"), tr("Characters per Second (CPS)"), tr("Characters per Minute (CPM)")});
    mModeDescrText->setObjectName(QStringLiteral("mModeDescrText"));
    mModeDescrText->setWordWrap(true);
    mModeDescrText->setMinimumWidth(380);
    mModeDescrText->setMinimumHeight(mModeDescrText->fontMetrics().lineSpacing() * 3);
    mModeDescrText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mOkButton->setDefault(true);

    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(new QLabel(tr("Speed unit:"), this));
    unitRow->addWidget(mModeMenu, 1);

    // Both arrays run parallel to SpeedOptionsPresenter::Field and need kFieldCount entries. Row 2
    // is the target speed, which initialize addresses as mEdits[2], so a new order has to be
    // carried through there as well.
    const QString titles[] = {tr("Lower speed limit:"), tr("Upper speed limit:"), tr("Target speed:")};
    const char* names[] = {"mLowSpeedEdit", "mHighSpeedEdit", "mSpeedEdit"};
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    for (int f = 0; f < SpeedOptionsPresenter::kFieldCount; ++f) {
        const auto i = static_cast<std::size_t>(f);
        mEdits[i] = new IntegerField(7, this);
        mEdits[i]->setObjectName(QString::fromLatin1(names[i]));
        mUnitTexts[i] = new QLabel(this);
        mUnitTexts[i]->setMinimumWidth(mUnitTexts[i]->fontMetrics().horizontalAdvance(QStringLiteral("WPMM")));
        mDescrTexts[i] = new QLabel(this);
        mDescrTexts[i]->setMinimumWidth(
            mDescrTexts[i]->fontMetrics().horizontalAdvance(QStringLiteral("= Approx. 0000000000 WPM")));
        // A hidden equivalent keeps its room, so that the dialog keeps its size with the unit.
        QSizePolicy policy = mDescrTexts[i]->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        mDescrTexts[i]->setSizePolicy(policy);
        grid->addWidget(new QLabel(titles[i], this), f, 0);
        grid->addWidget(mEdits[i], f, 1);
        grid->addWidget(mUnitTexts[i], f, 2);
        grid->addWidget(mDescrTexts[i], f, 3);
        const auto field = static_cast<SpeedOptionsPresenter::Field>(f);
        // Only the equivalents are refreshed while the user types. Calling showValues here would
        // overwrite the unfinished number in the field.
        connect(mEdits[i], &QLineEdit::textEdited, this, [this, field](const QString& text) {
            mPresenter->textDidChange(field, text.toStdString());
            updateUnitDescription();
        });
        // textDidEnd isn't told which field was left, so all three are shown again from the
        // presenter's values.
        connect(mEdits[i], &QLineEdit::editingFinished, this, [this] {
            mPresenter->textDidEnd();
            showValues();
        });
    }
    grid->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mSetDefaultsButton);
    buttons->addStretch(1);
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(unitRow);
    layout->addWidget(mModeDescrText);
    layout->addSpacing(4);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The dialog always takes the size its layout asks for and can't be resized by hand. Any
    // widget that gives up its room when hidden would therefore change the window's size.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(mModeMenu, &QComboBox::activated, this, &SpeedOptionsPanel::ModeMenu);
    connect(mSetDefaultsButton, &QPushButton::clicked, this, &SpeedOptionsPanel::SetDefaultsButton);
    connect(mCancelButton, &QPushButton::clicked, this, &SpeedOptionsPanel::CancelButton);
    connect(mOkButton, &QPushButton::clicked, this, &SpeedOptionsPanel::OKButton);
}

// The fields have to be disconnected before mPresenter is destroyed, which happens right after
// this body. The fields themselves live on until the base class deletes its children, and their
// handlers call the presenter.
SpeedOptionsPanel::~SpeedOptionsPanel()
{
    IntegerField::disconnectFields(this);
}

void SpeedOptionsPanel::initialize()
{
    mPresenter->initialize();
    showValues();
    // The target speed gets the focus with its text selected, so the first digit typed replaces
    // the old value.
    mEdits[2]->setFocus();
    mEdits[2]->selectAll();
}

bool SpeedOptionsPanel::canceled() const
{
    return mPresenter->canceled();
}

// The values shown belong to a unit, so after the switch the numbers, abbreviations, description
// and equivalents are all read again.
void SpeedOptionsPanel::ModeMenu(int index)
{
    mPresenter->modeMenu(index);
    showValues();
}

void SpeedOptionsPanel::SetDefaultsButton()
{
    mPresenter->setDefaults();
    showValues();
}

void SpeedOptionsPanel::OKButton()
{
    // The answer is kept until the fields have been refreshed. If it is false, the dialog stays
    // open and shows the presenter's present values.
    const bool done = mPresenter->ok();
    showValues(); // the fields show what OK brought within their limits
    if (done)
        accept();
}

void SpeedOptionsPanel::CancelButton()
{
    reject();
}

// Cancel, Escape and closing the window share this path, so the presenter records the cancellation
// before the dialog closes.
void SpeedOptionsPanel::reject()
{
    mPresenter->cancel();
    QDialog::reject();
}

void SpeedOptionsPanel::showValues()
{
    {
        // Setting the index doesn't send activated, the signal ModeMenu is connected to; the
        // blocker also holds back currentIndexChanged.
        const QSignalBlocker blocker(mModeMenu);
        mModeMenu->setCurrentIndex(mPresenter->currentUnit());
    }
    mModeDescrText->setText(QString::fromStdString(
        platform::StringTables::instance().text(DisplayKeys::kTable, mPresenter->unitDescriptionKey())));
    for (int f = 0; f < SpeedOptionsPresenter::kFieldCount; ++f) {
        const auto i = static_cast<std::size_t>(f);
        mEdits[i]->setValue(mPresenter->value(static_cast<SpeedOptionsPresenter::Field>(f)));
        mUnitTexts[i]->setText(QString::fromLatin1(mPresenter->unitAbbreviation()));
    }
    // The equivalents come last, once the fields and units are up to date. They have their own
    // method because typing refreshes them alone.
    updateUnitDescription();
}

void SpeedOptionsPanel::updateUnitDescription()
{
    for (int f = 0; f < SpeedOptionsPresenter::kFieldCount; ++f) {
        QLabel* label = mDescrTexts[static_cast<std::size_t>(f)];
        // The presenter gives one answer for all three rows, so the equivalents appear and
        // disappear together. The text is set even when the label is hidden, so it is current when
        // shown again.
        label->setVisible(mPresenter->equivalentsShown());
        label->setText(
            QString::fromStdString(mPresenter->equivalentText(static_cast<SpeedOptionsPresenter::Field>(f))));
    }
}
