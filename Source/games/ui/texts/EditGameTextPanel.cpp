/*
 * Gives the text editor its widgets and leaves the decisions to mPresenter, which is constructed
 * with this panel. User edits reach the presenter through textChanged; in the other direction the
 * panel offers methods that read or show the text, set the title, select characters, run the open
 * and save dialogs and end the editing. The mShowing flag keeps these two directions apart, so a
 * text put in by showText does not count as an edit.
 */
#include "games/ui/texts/EditGameTextPanel.h"

#include "core/ui/editors/EditorPanelSupport.h"
#include "core/ui/sets/SetPanelSupport.h"
#include "games/ui/texts/OpenGameTextPanel.h"
#include "games/ui/texts/SaveGameTextPanel.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

using SetPanelSupport::toQString;

EditGameTextPanel::EditGameTextPanel(QWidget* parent)
    : QDialog(parent)
    , mTextView(new QPlainTextEdit(this))
    , mGameTypeText(new QLabel(this))
    , mTitleText(new QLabel(this))
    , mGameDescriptionText(new QLabel(this))
    , mOpenGameTextPanel(new OpenGameTextPanel(this))
    , mSaveGameTextPanel(new SaveGameTextPanel(this))
    , mPresenter(*this)
{
    setObjectName(QStringLiteral("EditGameTextPanel"));
    setWindowTitle(tr("Game Text Editor"));
    setModal(true);
    resize(640, 520);

    QFont heading = mGameTypeText->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.25);
    mGameTypeText->setFont(heading);
    mGameDescriptionText->setWordWrap(true);
    mGameDescriptionText->setObjectName(QStringLiteral("mGameDescriptionText"));
    // Plain text in a font that shows blanks and quotes plainly; nothing is substituted.
    mTextView->setObjectName(QStringLiteral("mTextView"));
    mTextView->setFont(QFont(QStringLiteral("Helvetica"), 12));
    // Long lines scroll sideways, so a line on the screen is a real line of the text.
    mTextView->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves to the next widget, so the key does not type a tab character into a game text.
    mTextView->setTabChangesFocus(true);

    auto* buttons = new QHBoxLayout;
    using EditorPanelSupport::addButton;
    addButton(this, buttons, tr("New"), "NewButton", &EditGameTextPanel::NewButton);
    addButton(this, buttons, tr("Open..."), "OpenButton", &EditGameTextPanel::OpenButton);
    addButton(this, buttons, tr("Save"), "SaveButton", &EditGameTextPanel::SaveButton);
    addButton(this, buttons, tr("Save As..."), "SaveAsButton", &EditGameTextPanel::SaveAsButton);
    buttons->addStretch();
    addButton(this, buttons, tr("Done"), "DoneButton", &EditGameTextPanel::DoneButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mGameTypeText);
    layout->addWidget(mGameDescriptionText);
    layout->addWidget(mTitleText);
    layout->addWidget(mTextView, 1);
    layout->addLayout(buttons);

    connect(mTextView, &QPlainTextEdit::textChanged, this, [this] {
        if (!mShowing)
            mPresenter.textChanged();
    });
}

QPushButton* EditGameTextPanel::button(const QString& objectName) const
{
    // Null when no button has the name. The search goes through all levels of children, so a
    // button inside the open or save dialog can match as well.
    return findChild<QPushButton*>(objectName);
}

void EditGameTextPanel::setGameNameFromNumber(std::int32_t game, const std::string& description)
{
    // The presenter must take the game first, since both labels are read back from it.
    mPresenter.setGameNameFromNumber(game, description);
    mGameTypeText->setText(toQString(mPresenter.gameTypeText()));
    mGameDescriptionText->setText(toQString(mPresenter.gameDescriptionText()));
}

std::string EditGameTextPanel::text() const
{
    return mTextView->toPlainText().toStdString();
}

void EditGameTextPanel::showText(const std::string& utf8)
{
    // setPlainText emits textChanged before it returns, so the flag has to be up during the call
    // and down right after it; left up, it would hide the user's later edits from the presenter.
    mShowing = true;
    mTextView->setPlainText(toQString(utf8));
    mShowing = false;
    mTextView->moveCursor(QTextCursor::Start);
    mTextView->setFocus();
}

void EditGameTextPanel::showTitle(const std::string& title)
{
    mTitleText->setText(toQString(title));
}

void EditGameTextPanel::selectCharacters(std::size_t start, std::size_t end)
{
    EditorPanelSupport::selectCharacters(mTextView, start, end);
}

std::optional<std::string> EditGameTextPanel::runOpenDialog(std::int32_t game)
{
    // The dialog is made once and used again, so it is prepared for the game before each run.
    // exec() blocks until the user closes it, and no result means no file name for the caller.
    mOpenGameTextPanel->initializeWithGameNumber(game);
    mOpenGameTextPanel->exec();
    mOpenGameTextPanel->hide();
    if (!mOpenGameTextPanel->result())
        return std::nullopt;
    return mOpenGameTextPanel->gameTextFileName();
}

std::optional<std::string> EditGameTextPanel::runSaveDialog(std::int32_t game, const std::optional<std::string>& name)
{
    // Works as runOpenDialog does, but also passes on the optional current name. An empty optional
    // is a valid argument here, and in the return value it means that nothing was chosen.
    mSaveGameTextPanel->initializeWithGameNumber(game, name);
    mSaveGameTextPanel->exec();
    mSaveGameTextPanel->hide();
    if (!mSaveGameTextPanel->result())
        return std::nullopt;
    return mSaveGameTextPanel->gameTextFileName();
}

void EditGameTextPanel::endEditing()
{
    // The dialog's result is Accepted whichever way the editing ended.
    done(QDialog::Accepted);
}
