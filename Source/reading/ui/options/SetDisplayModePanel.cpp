/*
 * Edits the display mode, its option, the chunk count and the remainder switch in a modal dialog
 * whose state lives in the presenter. Each user action is handed to the presenter first, and then
 * the widgets are set again from its answers: showState redraws everything, showCount only the
 * part below the lists. Signals are blocked during such redraws so that they don't come back as
 * user choices. Call initialize before each run; afterwards canceled reports what the presenter
 * recorded.
 */
#include "reading/ui/options/SetDisplayModePanel.h"

#include "core/messages/DisplayKeys.h"
#include "platform/text/StringTables.h"
#include "reading/options/SetDisplayModePresenter.h"
#include "reading/settings/CurrentOptionsStore.h"
#include "reading/ui/options/IntegerField.h"
#include "reading/ui/options/Stepper.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// An empty key gives an empty text without a table lookup. The first character is read at once, so
// key must not be null.
QString displayText(const char* key)
{
    if (*key == '\0')
        return {};
    return QString::fromStdString(platform::StringTables::instance().text(DisplayKeys::kTable, key));
}

// Reads the selection, not the current row, because a list widget can have a current item while
// nothing is selected. The result is -1 in that case.
int selectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.front());
}

// A row outside the list, such as -1, leaves nothing selected. The selection changes made here
// emit signals, so showState blocks the list before it calls this.
void selectRow(QListWidget* list, int row)
{
    list->clearSelection();
    if (row < 0 || row >= list->count())
        return;
    list->setCurrentRow(row);
    list->scrollToItem(list->item(row));
}

} // namespace

SetDisplayModePanel::SetDisplayModePanel(QWidget* parent)
    : SetDisplayModePanel(CurrentOptionsStore::instance(), parent)
{
}

SetDisplayModePanel::SetDisplayModePanel(OptionsStore& options, QWidget* parent)
    : QDialog(parent)
    , mPresenter(std::make_unique<SetDisplayModePresenter>(options))
    , mDisplayModeTableView(new QListWidget(this))
    , mDisplayModeOptionsTableView(new QListWidget(this))
    , mDisplayModeText(new QLabel(this))
    , mDisplayModeOptionsCountEdit(new IntegerField(3, this))
    , mDisplayModeOptionsCountStepper(new Stepper(1, this))
    , mDisplayModeOptionsCountText(new QLabel(this))
    , mDisplayModeOptionsResidualCheck(
          new QCheckBox(tr("Show a remainder at the end of a line or page together with the chunk before it"), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOkButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("SetDisplayModePanel"));
    setWindowTitle(tr("Display Mode"));
    setModal(true);
    mDisplayModeTableView->setObjectName(QStringLiteral("mDisplayModeTableView"));
    mDisplayModeOptionsTableView->setObjectName(QStringLiteral("mDisplayModeOptionsTableView"));
    mDisplayModeOptionsCountEdit->setObjectName(QStringLiteral("mDisplayModeOptionsCountEdit"));
    mDisplayModeOptionsCountStepper->setObjectName(QStringLiteral("mDisplayModeOptionsCountStepper"));
    mDisplayModeOptionsCountText->setObjectName(QStringLiteral("mDisplayModeOptionsCountText"));
    mDisplayModeOptionsResidualCheck->setObjectName(QStringLiteral("mDisplayModeOptionsResidualCheck"));
    mDisplayModeText->setObjectName(QStringLiteral("mDisplayModeText"));
    for (int mode = 0; mode < SetDisplayModePresenter::kModeCount; ++mode)
        mDisplayModeTableView->addItem(QString::fromLatin1(SetDisplayModePresenter::modeName(mode)));
    // The height is reckoned from the font: with a font height of 16 a row counts as 22, and the
    // lists become 22 * 5 + 8 = 118 pixels high. Both get the same fixed height, so changing the
    // mode doesn't resize them.
    const int rowHeight = mDisplayModeTableView->fontMetrics().height() + 6;
    for (QListWidget* list : {mDisplayModeTableView, mDisplayModeOptionsTableView}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setFixedHeight(rowHeight * 5 + 8); // the longest list, five rows
    }
    // The widths come from fixed sample texts, since the option list is still empty here and its
    // rows change with the mode. A longer name added later needs a longer sample.
    mDisplayModeTableView->setMinimumWidth(
        mDisplayModeTableView->fontMetrics().horizontalAdvance(QStringLiteral("Unformatted Page")) + 40);
    mDisplayModeOptionsTableView->setMinimumWidth(mDisplayModeOptionsTableView->fontMetrics().horizontalAdvance(
                                                      QStringLiteral("Highlight Eye Fixations on Single Line"))
        + 40);
    mDisplayModeText->setWordWrap(true);
    mDisplayModeText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mDisplayModeText->setMinimumHeight(mDisplayModeText->fontMetrics().lineSpacing() * 3);
    mDisplayModeOptionsCountText->setMinimumWidth(mDisplayModeOptionsCountText->fontMetrics().horizontalAdvance(
        QStringLiteral("Eye Fixations (per margin width)")));
    // showCount hides and shows these three as the mode and option change. Keeping their room when
    // hidden stops the rest of the dialog from jumping.
    for (QWidget* w : std::initializer_list<QWidget*> {
             mDisplayModeOptionsCountEdit, mDisplayModeOptionsCountStepper, mDisplayModeOptionsResidualCheck}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    mOkButton->setDefault(true);

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(tr("Display mode:"), this), 0, 0);
    lists->addWidget(new QLabel(tr("Mode option:"), this), 0, 1);
    lists->addWidget(mDisplayModeTableView, 1, 0);
    lists->addWidget(mDisplayModeOptionsTableView, 1, 1);
    lists->setColumnStretch(1, 1);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(tr("How many per chunk:"), this));
    countRow->addWidget(mDisplayModeOptionsCountEdit);
    countRow->addWidget(mDisplayModeOptionsCountStepper);
    countRow->addWidget(mDisplayModeOptionsCountText, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(mDisplayModeText);
    layout->addLayout(countRow);
    layout->addWidget(mDisplayModeOptionsResidualCheck);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(560);

    connect(
        mDisplayModeTableView, &QListWidget::itemSelectionChanged, this, &SetDisplayModePanel::modeSelectionChanged);
    connect(mDisplayModeOptionsTableView, &QListWidget::itemSelectionChanged, this,
        &SetDisplayModePanel::optionSelectionChanged);
    // textEdited reports the user's typing and not a text set with setText, so the presenter hears
    // each keystroke without an echo from the program's own updates.
    connect(mDisplayModeOptionsCountEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        mPresenter->countChanged(text.toStdString());
        showCount(false); // the field keeps what is being typed
    });
    // Return or loss of focus ends the editing. Only then is the presenter's count written back,
    // replacing whatever text was left in the field.
    connect(mDisplayModeOptionsCountEdit, &QLineEdit::editingFinished, this, [this] {
        mPresenter->countEdited();
        showCount();
    });
    connect(mDisplayModeOptionsCountStepper, &Stepper::stepped, this, [this](std::int32_t delta) {
        mPresenter->countStepped(delta);
        showCount();
    });
    // toggled is also sent when the program changes the box, which is why showCount blocks it
    // around setChecked.
    connect(
        mDisplayModeOptionsResidualCheck, &QCheckBox::toggled, this, [this](bool on) { mPresenter->setResidual(on); });
    connect(mCancelButton, &QPushButton::clicked, this, &SetDisplayModePanel::CancelButton);
    connect(mOkButton, &QPushButton::clicked, this, &SetDisplayModePanel::OKButton);
}

// This must happen while mPresenter still exists. The members are destroyed after this body, and
// the child widgets later still, in the base class; a field reporting the end of its editing at
// that point would run a handler that uses a destroyed presenter.
SetDisplayModePanel::~SetDisplayModePanel()
{
    IntegerField::disconnectFields(this);
}

void SetDisplayModePanel::initialize()
{
    mPresenter->initialize();
    showState();
    mDisplayModeTableView->setFocus();
}

bool SetDisplayModePanel::canceled() const
{
    return mPresenter->canceled();
}

// The options offered depend on the mode, so the whole state is shown again and not just the
// count. An empty selection goes to the presenter as -1, and showState then restores whatever row
// it reports.
void SetDisplayModePanel::modeSelectionChanged()
{
    mPresenter->selectMode(selectedRow(mDisplayModeTableView));
    showState();
}

// The rows of the option list stay as they are, so only the count, its label, the remainder switch
// and OK need to follow.
void SetDisplayModePanel::optionSelectionChanged()
{
    mPresenter->selectOption(selectedRow(mDisplayModeOptionsTableView));
    showCount();
}

void SetDisplayModePanel::showState()
{
    // Both blockers last to the end of the method. Without them, clearing the mode list would call
    // modeSelectionChanged with row -1, which would change the presenter and enter this method
    // again in the middle of the redraw.
    const QSignalBlocker modes(mDisplayModeTableView);
    const QSignalBlocker options(mDisplayModeOptionsTableView);
    selectRow(mDisplayModeTableView, mPresenter->modeRow());
    // The list is refilled before optionRow is applied, because that row counts within the options
    // of the current mode.
    mDisplayModeOptionsTableView->clear();
    for (const std::int32_t option : SetDisplayModePresenter::optionsOfMode(mPresenter->modeRow()))
        mDisplayModeOptionsTableView->addItem(QString::fromLatin1(SetDisplayModePresenter::optionName(option)));
    selectRow(mDisplayModeOptionsTableView, mPresenter->optionRow());
    mDisplayModeText->setText(displayText(mPresenter->descriptionKey()));
    showCount();
}

void SetDisplayModePanel::showCount(bool writeField)
{
    const bool shown = mPresenter->countShown();
    mDisplayModeOptionsCountEdit->setVisible(shown);
    mDisplayModeOptionsCountStepper->setVisible(shown);
    mDisplayModeOptionsCountText->setText(QString::fromLatin1(mPresenter->countLabel()));
    if (writeField)
        mDisplayModeOptionsCountEdit->setValue(mPresenter->count());
    mDisplayModeOptionsResidualCheck->setVisible(mPresenter->displayResidual());
    {
        // Without the blocker, setChecked would send the shown state back to the presenter through
        // setResidual as if the user had clicked.
        const QSignalBlocker blocker(mDisplayModeOptionsResidualCheck);
        mDisplayModeOptionsResidualCheck->setChecked(mPresenter->residualChecked());
    }
    // OK is checked again on every refresh, and so after each keystroke in the count field as
    // well.
    mOkButton->setEnabled(mPresenter->okEnabled());
}

void SetDisplayModePanel::OKButton()
{
    // This method is public and can be called without the button, so a disabled OK has to be
    // checked here too.
    if (!mPresenter->okEnabled())
        return;
    mPresenter->ok();
    accept();
}

void SetDisplayModePanel::CancelButton()
{
    reject();
}

// The Cancel button, Escape and closing the window all end up here, so the presenter is told of
// the cancellation whichever way is used. OK leaves through accept and doesn't pass this point.
void SetDisplayModePanel::reject()
{
    mPresenter->cancel();
    QDialog::reject();
}
