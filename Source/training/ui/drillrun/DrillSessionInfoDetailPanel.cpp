/*
 * Shows one drill session as a read-only form with an OK button. The constructor builds empty
 * labels once; initialize() fills them before each showing, so one dialog serves one session after
 * another. Names stored in the drill are converted from Mac Roman on the way to the labels, and
 * the speed comes either from the manual setting or from the session itself.
 */
#include "training/ui/drillrun/DrillSessionInfoDetailPanel.h"

#include "core/users/LumAdmin.h"
#include "platform/text/MacRoman.h"
#include "training/drillrun/OverrideCalc.h"
#include "training/drillrun/SessionSpeed.h"
#include "training/drills/DrillEntry.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The set name passed to initialize() does not go through here, as it is already read as UTF-8;
// the fields inside the drill record are Mac Roman.
template<std::size_t N> QString macRoman(const MacRomanField<N>& name)
{
    return QString::fromStdString(platform::macRomanToUtf8(name.text()));
}

} // namespace

DrillSessionInfoDetailPanel::DrillSessionInfoDetailPanel(QWidget* parent)
    : QDialog(parent)
    , mDrillSetTxt(new QLabel(this))
    , mDrillNameTxt(new QLabel(this))
    , mSessionTxt(new QLabel(this))
    , mReadingMaterialSetTxt(new QLabel(this))
    , mReadingMaterialTxt(new QLabel(this))
    , mPresetOptionsSetTxt(new QLabel(this))
    , mPresetOptionsTxt(new QLabel(this))
    , mSpeedTxt(new QLabel(this))
{
    setObjectName("DrillSessionInfoDetailPanel");
    setWindowTitle(tr("Session Details"));
    setModal(true);
    auto* form = new QFormLayout;
    form->addRow(tr("Drill Set:"), mDrillSetTxt);
    form->addRow(tr("Drill:"), mDrillNameTxt);
    form->addRow(tr("Session:"), mSessionTxt);
    form->addRow(tr("Reading Material Set:"), mReadingMaterialSetTxt);
    form->addRow(tr("Reading Material:"), mReadingMaterialTxt);
    form->addRow(tr("Preset Options Set:"), mPresetOptionsSetTxt);
    form->addRow(tr("Preset Options:"), mPresetOptionsTxt);
    form->addRow(tr("Speed:"), mSpeedTxt);
    // Names come from data, so they are shown literally; with automatic detection a name holding
    // something like <b> could be rendered as markup.
    for (QLabel* l : findChildren<QLabel*>())
        l->setTextFormat(Qt::PlainText);
    mSpeedTxt->setObjectName("mDetailSpeedTxt");
    mSpeedTxt->setWordWrap(true);
    mSpeedTxt->setMinimumWidth(380);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
}

void DrillSessionInfoDetailPanel::initialize(
    const DrillEntry& drill, int session, const std::string& setName, bool overRide, const TextPace& pace)
{
    // Everything but the set name is cleared before the index is checked, so an early return
    // cannot leave the details of a session shown earlier.
    for (QLabel* l : {mDrillNameTxt, mSessionTxt, mReadingMaterialSetTxt, mReadingMaterialTxt, mPresetOptionsSetTxt,
             mPresetOptionsTxt, mSpeedTxt})
        l->clear();
    mDrillSetTxt->setText(QString::fromStdString(setName));
    const int count = static_cast<int>(drill.sessions.size());
    // The index counts from 0: a drill of 5 sessions takes 0 to 4. A drill without sessions turns
    // down every index.
    if (session < 0 || session >= count)
        return;
    const DrillSessionRec& s = drill.sessions[static_cast<std::size_t>(session)];
    mDrillNameTxt->setText(macRoman(drill.header.name));
    mReadingMaterialSetTxt->setText(macRoman(s.textSet));
    mReadingMaterialTxt->setText(macRoman(s.textName));
    mPresetOptionsSetTxt->setText(macRoman(s.optSet));
    mPresetOptionsTxt->setText(macRoman(s.optName));
    // The index is turned back into a number from 1, so index 2 of 5 sessions reads "3 of 5".
    mSessionTxt->setText(tr("%1 of %2").arg(session + 1).arg(count));
    const LumAdmin& admin = LumAdmin::instance();
    // The speed shown is the speed the session runs at, as in the pre-session dialog.
    const std::string speed = overRide ? OverrideCalc::current(pace).description()
                                       : SessionSpeed::text(s, admin.getCurrentBRS(), admin.getGoalSpeed(), pace);
    mSpeedTxt->setText(QString::fromStdString(speed));
}
