/*
 * Lets the administrator pick a delimiter and a text file, and has the presenter import the file
 * as soon as it is chosen. Browse runs the file chooser, hands the path to the presenter and
 * reports the count; showButtons() then arranges the buttons by whether the presenter says an
 * import is done. OK and Cancel change no data, so closing the dialog does not take back an
 * import. Call initialize() before each run, because it brings the widgets back in line with the
 * presenter.
 */
#include "admin/ui/users/ImportUserListPanel.h"

#include "admin/ui/users/AdminPanelSupport.h"
#include "core/control/LumVersion.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Takes the edition of the running program; the other constructor lets the caller name one.
ImportUserListPanel::ImportUserListPanel(QWidget* parent)
    : ImportUserListPanel(LumVersion::lumVersion(), parent)
{
}

ImportUserListPanel::ImportUserListPanel(int edition, QWidget* parent)
    : QDialog(parent)
    , mPresenter(edition)
    , mFileChooser(&ImportUserListPanel::chooseFile)
    , mDelimeterRadio(new QButtonGroup(this))
    , mSemicolonRadio(new QRadioButton(tr("Semicolon (;)"), this))
    , mTabRadio(new QRadioButton(tr("Tab"), this))
    , mBrowseButton(new QPushButton(tr("Choose File and Import..."), this))
    , mResultText(new QLabel(this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOKButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("ImportUserListPanel"));
    setModal(true);
    setWindowTitle(tr("Import User List"));

    auto* layout = AdminPanelSupport::makeDialogLayout(this);
    QLabel* description = AdminPanelSupport::makeDescription(
        tr("A user list is a text file with one user on each line: the user name, the delimiter, the password, "
           "the delimiter again and the class, for example\n\n        ann;secret;Morning Group\n\n"
           "Write \"none\" as the password for a user who chooses a password at the first logon, and \"none\" "
           "or nothing as the class for a user who joins no class. A missing class is created."),
        this);
    description->setMinimumWidth(420);
    layout->addWidget(description);

    auto* delimiterBox = new QGroupBox(tr("Delimiter between the fields"), this);
    auto* delimiterRow = new QHBoxLayout(delimiterBox);
    delimiterRow->addWidget(mSemicolonRadio);
    delimiterRow->addWidget(mTabRadio);
    delimiterRow->addStretch(1);
    // The ids are the presenter's delimiter rows, 0 for the semicolon and 1 for the tab;
    // initialize() relies on the same numbering.
    mDelimeterRadio->addButton(mSemicolonRadio, 0);
    mDelimeterRadio->addButton(mTabRadio, 1);
    mSemicolonRadio->setChecked(true);
    layout->addWidget(delimiterBox);

    auto* browseRow = new QHBoxLayout;
    browseRow->addWidget(mBrowseButton);
    browseRow->addStretch(1);
    layout->addLayout(browseRow);
    mResultText->setObjectName(QStringLiteral("mResultText"));
    mResultText->setWordWrap(true);
    layout->addWidget(mResultText);
    AdminPanelSupport::addButtonRow(layout, {mCancelButton, mOKButton});
    // Has to follow addButtonRow(), which made OK the default; before an import this gives that
    // role to Browse.
    showButtons();

    // idClicked comes from clicks only, so checking a radio in code does not report back to the
    // presenter.
    connect(mDelimeterRadio, &QButtonGroup::idClicked, this, [this](int id) { mPresenter.chooseDelimiterRow(id); });
    connect(mBrowseButton, &QPushButton::clicked, this, &ImportUserListPanel::BrowseButton);
    connect(mOKButton, &QPushButton::clicked, this, &ImportUserListPanel::OKButton);
    connect(mCancelButton, &QPushButton::clicked, this, &ImportUserListPanel::CancelButton);
}

ImportUserListPanel::~ImportUserListPanel() = default;

void ImportUserListPanel::initialize()
{
    // The radios and buttons below are set from the presenter, so it is reset first.
    mPresenter.initialize();
    (mPresenter.delimiterRow() == 0 ? mSemicolonRadio : mTabRadio)->setChecked(true);
    mResultText->clear();
    showButtons();
    mBrowseButton->setFocus();
}

void ImportUserListPanel::showButtons()
{
    const bool done = mPresenter.importDone();
    mCancelButton->setVisible(!done);
    mOKButton->setText(done ? tr("Close") : tr("OK"));
    // Browse is what the dialog is for until it has imported: Return presses it, then Close.
    mBrowseButton->setAutoDefault(!done);
    // Default and auto-default move together between the two buttons, so that exactly one of them
    // answers Return at any time.
    mBrowseButton->setDefault(!done);
    mOKButton->setAutoDefault(done);
    mOKButton->setDefault(done);
}

void ImportUserListPanel::setFileChooser(FileChooser chooser)
{
    // Calling an empty std::function would throw, so an empty chooser is exchanged for the file
    // dialog and BrowseButton() can call it unchecked.
    mFileChooser = chooser ? std::move(chooser) : FileChooser(&ImportUserListPanel::chooseFile);
}

QString ImportUserListPanel::chooseFile(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, tr("Choose the User List"), QString(), tr("Text files (*.txt)"));
}

void ImportUserListPanel::BrowseButton()
{
    // An empty path means the choice was cancelled: the result of an earlier import and the
    // buttons stay as they are.
    const QString path = mFileChooser(this);
    if (path.isEmpty())
        return;
    // The previous result goes before the new import starts, so it cannot be taken for the outcome
    // of this file.
    mResultText->clear();
    const int imported = mPresenter.importFile(path.toStdString());
    const QString file = QFileInfo(path).fileName();
    // Only a count of 1 takes the singular; 0 gives "0 users imported". The number is filled in
    // before the file name, so a name that contains a percent sign and a digit is not altered by a
    // later replacement.
    mResultText->setText(imported == 1 ? tr("1 user imported from \"%1\".").arg(file)
                                       : tr("%1 users imported from \"%2\".").arg(imported).arg(file));
    showButtons();
    // Follows showButtons(), so the focus lands on the button that now reads Close. If the
    // presenter does not report the import as done, the focus is left alone.
    if (mPresenter.importDone())
        mOKButton->setFocus();
}

void ImportUserListPanel::OKButton()
{
    accept();
}

void ImportUserListPanel::CancelButton()
{
    reject();
}
