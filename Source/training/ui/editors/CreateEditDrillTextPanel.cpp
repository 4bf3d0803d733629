/*
 * Builds the window for editing one drill text and serves as the presenter's view. The buttons
 * forward to mPresenter, which reads the text back through text() and replies by showing a text or
 * title, selecting characters, running one of the dialogs or ending the edit. A single connection,
 * mObserver, reports changes of the text while the window is visible. mShowing holds that report
 * back while showText replaces the content.
 */
#include "training/ui/editors/CreateEditDrillTextPanel.h"

#include "core/settings/PrefKeys.h"
#include "core/ui/editors/EditorPanelSupport.h"
#include "core/ui/editors/SpellCheckedTextView.h"
#include "core/ui/sets/SetPanelSupport.h"
#include "training/ui/pickers/LoadDrillTextPanel.h"
#include "training/ui/pickers/SaveDrillTextPanel.h"
#include "training/ui/readability/ReadabilityStatisticsPanel.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

using SetPanelSupport::toQString;

CreateEditDrillTextPanel::CreateEditDrillTextPanel(QWidget* parent)
    : QDialog(parent)
    , mTextView(new SpellCheckedTextView(this))
    , mTitleText(new QLabel(this))
    , mLoadDrillTextPanel(new LoadDrillTextPanel(this))
    , mSaveDrillTextPanel(new SaveDrillTextPanel(this))
    , mReadabilityStatisticsPanel(new ReadabilityStatisticsPanel(this))
    , mPresenter(*this)
{
    setObjectName(QStringLiteral("CreateEditDrillTextPanel"));
    setWindowTitle(tr("Drill Text Editor"));
    setModal(true);
    resize(640, 520);

    QFont heading = mTitleText->font();
    heading.setBold(true);
    mTitleText->setFont(heading);
    mTitleText->setObjectName(QStringLiteral("mTitleText"));
    mTextView->setObjectName(QStringLiteral("mTextView"));
    mTextView->setFont(QFont(QStringLiteral("Helvetica"), 12));
    // Tab leaves the text for the buttons, so no tab character can be typed with it.
    mTextView->setTabChangesFocus(true);

    auto* buttons = new QHBoxLayout;
    using EditorPanelSupport::addButton;
    addButton(this, buttons, tr("New"), "NewButton", &CreateEditDrillTextPanel::NewButton);
    addButton(this, buttons, tr("Open..."), "OpenButton", &CreateEditDrillTextPanel::OpenButton);
    addButton(this, buttons, tr("Save"), "SaveButton", &CreateEditDrillTextPanel::SaveButton);
    addButton(this, buttons, tr("Save As..."), "SaveAsButton", &CreateEditDrillTextPanel::SaveAsButton);
    addButton(this, buttons, tr("Readability..."), "ReadabilityButton", &CreateEditDrillTextPanel::ReadabilityButton);
    buttons->addStretch();
    addButton(this, buttons, tr("Done"), "DoneButton", &CreateEditDrillTextPanel::DoneButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTitleText);
    // The stretch factor gives all extra height to the text; title and buttons keep theirs.
    layout->addWidget(mTextView, 1);
    layout->addLayout(buttons);
}

// Gives null when no child button has that object name.
QPushButton* CreateEditDrillTextPanel::button(const QString& objectName) const
{
    return findChild<QPushButton*>(objectName);
}

void CreateEditDrillTextPanel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Guards against a second show without a hide between, which would otherwise report every
    // change twice. On the first show mObserver is still an empty handle, and disconnecting that
    // does nothing.
    disconnect(mObserver);
    mObserver = connect(mTextView, &QPlainTextEdit::textChanged, this, [this] {
        // The flag is read when the signal arrives, not when the connection is made, so showText
        // can silence a live connection.
        if (!mShowing)
            mPresenter.textChanged();
    });
}

void CreateEditDrillTextPanel::hideEvent(QHideEvent* event)
{
    // Cut before the base class handles the event; changes made while the window is hidden are not
    // reported as edits.
    disconnect(mObserver);
    QDialog::hideEvent(event);
}

std::string CreateEditDrillTextPanel::text() const
{
    return mTextView->toPlainText().toStdString();
}

// Replaces the whole text, puts the cursor at the start and gives the view the focus, so the user
// can type at once. The flag is cleared right after setPlainText, which has emitted its signal by
// then.
void CreateEditDrillTextPanel::showText(const std::string& utf8)
{
    mShowing = true;
    mTextView->setPlainText(toQString(utf8));
    mShowing = false;
    mTextView->moveCursor(QTextCursor::Start);
    mTextView->setFocus();
}

void CreateEditDrillTextPanel::showTitle(const std::string& title)
{
    mTitleText->setText(toQString(title));
}

void CreateEditDrillTextPanel::selectCharacters(std::size_t start, std::size_t end)
{
    EditorPanelSupport::selectCharacters(mTextView, start, end);
}

// An empty result means that the dialog ended without a choice; the names are asked for only after
// it succeeded. The last set and text are kept under keys meant for this editor.
std::optional<DrillTextChoice> CreateEditDrillTextPanel::runLoadDialog()
{
    if (!mLoadDrillTextPanel->runWithSetPref(PrefKeys::kLastDrillSetInEditor, PrefKeys::kLastDrillTextInEditor))
        return std::nullopt;
    return DrillTextChoice {mLoadDrillTextPanel->drillSetName(), mLoadDrillTextPanel->drillTextFileName()};
}

// The current names, either of which may be absent, are passed on for the dialog to start from.
std::optional<DrillTextName> CreateEditDrillTextPanel::runSaveDialog(
    const std::optional<std::string>& setName, const std::optional<std::string>& textName)
{
    if (!mSaveDrillTextPanel->runWithSetName(setName, textName))
        return std::nullopt;
    return DrillTextName {mSaveDrillTextPanel->drillSetName(), mSaveDrillTextPanel->drillTextFileName()};
}

void CreateEditDrillTextPanel::runReadability(const platform::MacRomanText& macRoman)
{
    // The panel works on the bytes of the Mac Roman text it is given, so the conversion from the
    // view's UTF-8 must be done before this call.
    mReadabilityStatisticsPanel->runFor(macRoman.bytes());
}

void CreateEditDrillTextPanel::endEditing()
{
    // Ends the modal run with Accepted; the presenter calls this, so the decision to close is made
    // there and not in the window.
    done(QDialog::Accepted);
}
