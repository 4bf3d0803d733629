/*
 * Asks the user, ahead of a session, to begin or abort and to take the suggested or the manual
 * speed. initialize() copies the drill and reads the pace of the session's text; the speed line,
 * the details dialog and the manual speed dialog then all work from these members.
 * setUsesClipboard() has to be called before initialize(), because the pace is read there and kept
 * for the showing. After the dialog closes, aborted() and override() give the answer.
 */
#include "training/ui/drillrun/DrillSessionInfoPanel.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/records/MiscRec.h"
#include "core/settings/GlobalOptions.h"
#include "core/users/LumAdmin.h"
#include "training/drillrun/OverrideCalc.h"
#include "training/drillrun/SessionSpeed.h"
#include "training/drills/DrillEntry.h"
#include "training/ui/drillrun/DrillSessionInfoDetailPanel.h"
#include "training/ui/drillrun/DrillSessionSpeedOverridePanel.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// m_drill starts as an empty entry, so the other methods can dereference it without a null check.
DrillSessionInfoPanel::DrillSessionInfoPanel(QWidget* parent)
    : QDialog(parent)
    , mDrillSessionTxt(new QLabel(this))
    , mSpeedTxt(new QLabel(this))
    , mSpeedTypeMatrix(new QButtonGroup(this))
    , mAbortButton(new QPushButton(tr("Abort Drill"), this))
    , mBeginDrillButton(new QPushButton(tr("Begin Session"), this))
    , mSetManualSpeedButton(new QPushButton(tr("Set Manual Speed..."), this))
    , mSessionDetailButton(new QPushButton(tr("Session Details..."), this))
    , mDrillSessionInfoDetailPanel(new DrillSessionInfoDetailPanel(this))
    , mDrillSessionSpeedOverridePanel(new DrillSessionSpeedOverridePanel(this))
    , m_drill(std::make_unique<DrillEntry>())
{
    setObjectName("DrillSessionInfoPanel");
    setWindowTitle(tr("Drill Session"));
    setModal(true);
    mDrillSessionTxt->setObjectName("mDrillSessionTxt");
    mSpeedTxt->setObjectName("mSpeedTxt");
    mSpeedTxt->setTextFormat(Qt::PlainText);
    mSpeedTxt->setWordWrap(true);
    mSpeedTxt->setMinimumWidth(420);
    mAbortButton->setObjectName("mAbortButton");
    mBeginDrillButton->setObjectName("mBeginDrillButton");
    mSetManualSpeedButton->setObjectName("mSetManualSpeedButton");
    mSessionDetailButton->setObjectName("mSessionDetailButton");
    // Return begins the session whichever button was pressed last: the others never take it.
    mBeginDrillButton->setDefault(true);
    mBeginDrillButton->setAutoDefault(true);
    for (QPushButton* b : {mAbortButton, mSetManualSpeedButton, mSessionDetailButton})
        b->setAutoDefault(false);

    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(tr("Drill Session:"), this));
    heading->addWidget(mDrillSessionTxt, 1);

    auto* speedBox = new QGroupBox(tr("Speed"), this);
    auto* speedLayout = new QVBoxLayout(speedBox);
    const char* rows[] = {"Suggested speed", "Manual speed"};
    for (int row = 0; row < 2; ++row) {
        auto* radio = new QRadioButton(tr(rows[row]), speedBox);
        radio->setObjectName(QStringLiteral("mSpeedTypeMatrix%1").arg(row));
        // The row becomes the button's id: 0 is the suggested speed, 1 the manual one. override()
        // and the idClicked handler both depend on these numbers.
        mSpeedTypeMatrix->addButton(radio, row);
        speedLayout->addWidget(radio);
    }
    speedLayout->addWidget(mSpeedTxt);

    auto* side = new QHBoxLayout;
    side->addWidget(mSetManualSpeedButton);
    side->addWidget(mSessionDetailButton);
    side->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mAbortButton);
    buttons->addWidget(mBeginDrillButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(speedBox);
    layout->addLayout(side);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    connect(mBeginDrillButton, &QPushButton::clicked, this, &DrillSessionInfoPanel::BeginDrillButton);
    connect(mAbortButton, &QPushButton::clicked, this, &DrillSessionInfoPanel::AbortDrillButton);
    connect(mSetManualSpeedButton, &QPushButton::clicked, this, &DrillSessionInfoPanel::SetManualSpeedButton);
    connect(mSessionDetailButton, &QPushButton::clicked, this, &DrillSessionInfoPanel::SessionDetailsButton);
    // idClicked comes from clicks, not from setChecked(), which is why initialize() has to set the
    // speed text itself.
    connect(mSpeedTypeMatrix, &QButtonGroup::idClicked, this, [this](int row) { setSpeedTextSuggested(row == 0); });
}

void DrillSessionInfoPanel::initialize(
    const DrillEntry& drill, int session, const std::string& setName, bool isSpeaking)
{
    m_bSpeaking = isSpeaking;
    m_nsSetName = setName;
    *m_drill = drill;
    m_nSession = session;
    // Needs the drill and session number stored just above, and must come before
    // setSpeedTextSuggested(), which words the speed with this pace.
    mPace = readSessionPace();
    m_bAbort = false;
    // A manual choice does not carry over: every call starts again at the suggested speed.
    mSpeedTypeMatrix->button(0)->setChecked(true);
    if (!drill.sessions.empty()) {
        mDrillSessionTxt->setText(tr("%1 of %2").arg(session).arg(drill.sessions.size()));
        setSpeedTextSuggested(true);
    }
    MiscRec misc;
    GlobalOptions::instance().getMiscValues(misc);
    // Both rows are locked, not only the manual one. As row 0 was checked above, override() stays
    // false while the lock holds, and the tooltip tells the user why.
    const bool allowed = misc.allowManualOverride != 0;
    const QString tip = allowed ? QString() : QString::fromStdString(LumAlert::errorText(ErrorKeys::kNoDrillOverride));
    for (QAbstractButton* b : mSpeedTypeMatrix->buttons()) {
        b->setEnabled(allowed);
        b->setToolTip(tip);
    }
}

bool DrillSessionInfoPanel::override() const
{
    // The id is 1 for the manual row, 0 for the suggested one and -1 when none is checked, so only
    // the manual row answers true.
    return mSpeedTypeMatrix->checkedId() > 0;
}

void DrillSessionInfoPanel::BeginDrillButton()
{
    m_bAbort = false;
    accept();
}

void DrillSessionInfoPanel::AbortDrillButton()
{
    m_bAbort = true;
    // The base class is named on purpose: reject() of this class calls AbortDrillButton(), and
    // going through it again would never end.
    QDialog::reject();
}

void DrillSessionInfoPanel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each session's dialog comes up with the keyboard on Begin, also after the paced screen
    // closed and the window system left the focus nowhere.
    raise();
    activateWindow();
    mBeginDrillButton->setFocus(Qt::ActiveWindowFocusReason);
}

void DrillSessionInfoPanel::reject()
{
    // Escape aborts the drill, as the Abort button does.
    AbortDrillButton();
}

void DrillSessionInfoPanel::SetManualSpeedButton()
{
    // The result of exec() is not looked at. Whether the user pressed OK or Cancel, the speed line
    // is worked out anew below.
    mDrillSessionSpeedOverridePanel->initialize(mPace);
    mDrillSessionSpeedOverridePanel->exec();
    mDrillSessionSpeedOverridePanel->hide();
    activateWindow(); // the keyboard comes back with the sheet gone
    // Setting a manual speed does not select it: with the suggested row still checked, the line
    // goes on showing the suggested speed.
    setSpeedTextSuggested(!override());
}

void DrillSessionInfoPanel::SessionDetailsButton()
{
    // Sessions count from 1 here and from 0 in the details dialog, so session 1 is passed as 0.
    // Passing the same override flag and pace makes both dialogs tell the same speed.
    mDrillSessionInfoDetailPanel->initialize(*m_drill, m_nSession - 1, m_nsSetName, override(), mPace);
    mDrillSessionInfoDetailPanel->exec();
    mDrillSessionInfoDetailPanel->hide();
    activateWindow();
}

void DrillSessionInfoPanel::setSpeedTextSuggested(bool suggested)
{
    // The manual speed does not depend on the session record, so it is handled before the index is
    // checked.
    if (!suggested) {
        mSpeedTxt->setText(QString::fromStdString(OverrideCalc::current(mPace).description()));
        return;
    }
    const int index = m_nSession - 1;
    // Session 0 gives index -1 and is caught here, as is a number past the last session; the speed
    // line then keeps its text.
    if (index < 0 || index >= static_cast<int>(m_drill->sessions.size()))
        return;
    const DrillSessionRec& s = m_drill->sessions[static_cast<std::size_t>(index)];
    // A spoken session shows the speech speed of its option set in place of a reading speed.
    if (m_bSpeaking) {
        // If the options cannot be found, the speed falls back to 0 and the line shows that 0.
        OptionFileRec option;
        // The store takes the names as UTF-8, the session keeps them as Mac Roman.
        const std::int32_t speech
            = CustomOptionsFiles::instance().getOptions(option, sessionName(s.optSet), sessionName(s.optName))
            ? option.options.speechSpeed
            : 0;
        mSpeedTxt->setText(tr("%1 (Text-To-Speech Speed Setting)").arg(speech));
        return;
    }
    const LumAdmin& admin = LumAdmin::instance();
    mSpeedTxt->setText(
        QString::fromStdString(SessionSpeed::text(s, admin.getCurrentBRS(), admin.getGoalSpeed(), mPace)));
}

TextPace DrillSessionInfoPanel::readSessionPace() const
{
    const int index = m_nSession - 1;
    // Clipboard text is not the session's drill text, so its pace must not be taken from the
    // record. In that case, and for a session number outside the drill, the caller gets a default
    // TextPace.
    if (m_bClipboard || index < 0 || index >= static_cast<int>(m_drill->sessions.size()))
        return {};
    return SessionSpeed::textPace(m_drill->sessions[static_cast<std::size_t>(index)]);
}

// Placed here, where DrillEntry is a complete type, as the unique_ptr must be able to delete it.
DrillSessionInfoPanel::~DrillSessionInfoPanel() = default;
