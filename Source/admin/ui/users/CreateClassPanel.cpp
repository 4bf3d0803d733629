/*
 * Runs the sheet that takes a class name, passing text to the presenter and showing the error it
 * reports. Each edit and each press of Create goes to the presenter first, and showError() then
 * reads the result back and fits the sheet to it. The sheet closes only on an accepted name or on
 * cancelling, and the caller reads the name from the presenter through className(). Call
 * initialize() before each run.
 */
#include "admin/ui/users/CreateClassPanel.h"

#include "admin/ui/users/AdminPanelSupport.h"
#include "core/messages/LumAlert.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

CreateClassPanel::CreateClassPanel(CreateClassPresenter::ClassExists classExists, QWidget* parent)
    : QDialog(parent)
    , mPresenter(std::move(classExists))
    , mClassNameText(new QLineEdit(this))
    , mErrorMessageText(new QLabel(this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mCreateButton(new QPushButton(tr("Create"), this))
{
    setObjectName(QStringLiteral("CreateClassPanel"));
    setWindowTitle(tr("New Class"));
    // A sheet: modal on its class dialog only.
    setWindowModality(Qt::WindowModal);
    mClassNameText->setObjectName(QStringLiteral("mClassNameText"));
    mErrorMessageText->setObjectName(QStringLiteral("mErrorMessageText"));
    mClassNameText->setMinimumWidth(280);
    mErrorMessageText->setWordWrap(true);
    mErrorMessageText->setMinimumWidth(440);
    QPalette palette = mErrorMessageText->palette();
    palette.setColor(QPalette::WindowText, QColor(176, 0, 0));
    mErrorMessageText->setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    auto* form = new QFormLayout;
    form->addRow(tr("Name of the new class:"), mClassNameText);
    layout->addLayout(form);
    layout->addWidget(mErrorMessageText);
    AdminPanelSupport::addButtonRow(layout, {mCancelButton, mCreateButton});
    // The sheet always takes the size its layout asks for and cannot be resized by hand, so
    // showError() controls its height.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // textEdited is emitted for typing only, so clear() in initialize() does not come back here as
    // an edit.
    connect(mClassNameText, &QLineEdit::textEdited, this, [this](const QString& text) {
        mPresenter.typeClassName(text.toStdString());
        showError();
    });
    connect(mCreateButton, &QPushButton::clicked, this, &CreateClassPanel::CreateButton);
    connect(mCancelButton, &QPushButton::clicked, this, &CreateClassPanel::CancelButton);
}

CreateClassPanel::~CreateClassPanel() = default;

void CreateClassPanel::initialize()
{
    // The presenter is reset first because showError() below displays whatever error it holds.
    mPresenter.initialize();
    mClassNameText->clear();
    showError();
    mClassNameText->setFocus();
}

QString CreateClassPanel::className() const
{
    return QString::fromStdString(mPresenter.className());
}

void CreateClassPanel::showError()
{
    const std::string& key = mPresenter.errorKey();
    // An empty key means no error. Otherwise the key selects the message, and the presenter's
    // values are filled into it.
    mErrorMessageText->setText(key.empty()
            ? QString()
            : QString::fromStdString(formatWithStrings(LumAlert::errorText(key), mPresenter.errorValues())));
    mErrorMessageText->setVisible(!key.empty());
    // The sheet grows to the wrapped text's height and shrinks back when it goes.
    layout()->activate();
    adjustSize();
}

void CreateClassPanel::CreateButton()
{
    // The field is read once more because text set by code emits no textEdited and would not have
    // reached the presenter.
    mPresenter.typeClassName(mClassNameText->text().toStdString());
    const bool accepted = mPresenter.CreateButton();
    showError();
    if (accepted) {
        accept();
        return;
    }
    mClassNameText->setFocus();
    // With the refused name selected, the next key typed replaces it.
    mClassNameText->selectAll();
}

void CreateClassPanel::CancelButton()
{
    mPresenter.CancelButton();
    // The base class is named on purpose: a plain reject() would call the override below, which
    // calls this method again without end.
    QDialog::reject();
}

void CreateClassPanel::reject()
{
    // Escape and the window's close button arrive here, so they tell the presenter just as Cancel
    // does.
    CancelButton();
}
