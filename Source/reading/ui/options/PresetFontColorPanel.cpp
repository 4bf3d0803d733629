/*
 * Lets the user pick one preset from a list filled once, in the constructor, from PresetFontInfo.
 * A row's number is the preset's index, so the selection alone identifies the choice. initialize
 * resets the result and the selection before each run; after OK the caller reads the chosen record
 * through fontAttribute.
 */
#include "reading/ui/options/PresetFontColorPanel.h"

#include "core/records/FontRec.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "reading/options/PresetFontInfo.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The names line their columns up by their blanks, so they need a fixed-pitch face.
QFont listFont()
{
    QFont font = ObjUtilsQt::fontWithName("Courier", 14);
    // QFontInfo describes the face really in use, so this notices when Courier was replaced by a
    // proportional font.
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSizeF(14);
    }
    return font;
}

} // namespace

PresetFontColorPanel::PresetFontColorPanel(QWidget* parent)
    : QDialog(parent)
    , mFontTraitTable(new QListWidget(this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOkButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("PresetFontColorPanel"));
    setWindowTitle(tr("Font and Color Presets"));
    setWindowModality(Qt::WindowModal);
    mFontTraitTable->setObjectName(QStringLiteral("mFontTraitTable"));
    mFontTraitTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mFontTraitTable->setFont(listFont());
    int widest = 0;
    const QFontMetrics metrics(mFontTraitTable->font());
    for (int i = 0; i < PresetFontInfo::count(); ++i) {
        const QString name = QString::fromLatin1(PresetFontInfo::nameAtIndex(i));
        mFontTraitTable->addItem(name);
        widest = std::max(widest, metrics.horizontalAdvance(name));
    }
    mFontTraitTable->setMinimumWidth(widest + 40);
    // Makes room for every preset at once: with a font height of 16 and ten presets, (16 + 4) * 10
    // + 8 = 208.
    mFontTraitTable->setMinimumHeight((metrics.height() + 4) * PresetFontInfo::count() + 8);
    mOkButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Choose a combination of font and colors:"), this));
    layout->addWidget(mFontTraitTable, 1);
    layout->addLayout(buttons);

    // A double click confirms by the same path as the OK button.
    connect(mFontTraitTable, &QListWidget::itemDoubleClicked, this, &PresetFontColorPanel::OKButton);
    connect(mFontTraitTable, &QListWidget::itemSelectionChanged, this,
        [this] { mOkButton->setEnabled(selectedIndex() >= 0); });
    connect(mCancelButton, &QPushButton::clicked, this, &PresetFontColorPanel::CancelButton);
    connect(mOkButton, &QPushButton::clicked, this, &PresetFontColorPanel::OKButton);
}

void PresetFontColorPanel::initialize()
{
    m_bResult = false;
    mFontTraitTable->clearSelection();
    // In single selection this also selects the row, so OK can be used at once.
    mFontTraitTable->setCurrentRow(0);
    mFontTraitTable->scrollToTop();
    // Set here as well, because an empty list changes no selection and so sends no signal.
    mOkButton->setEnabled(selectedIndex() >= 0);
    mFontTraitTable->setFocus();
}

int PresetFontColorPanel::selectedIndex() const
{
    const QList<QListWidgetItem*> items = mFontTraitTable->selectedItems();
    // Returns -1 when nothing is selected, which the OK handling relies on.
    return items.isEmpty() ? -1 : mFontTraitTable->row(items.front());
}

FontRec PresetFontColorPanel::fontAttribute() const
{
    // Needs a selected row, otherwise -1 is passed on as the index. Closing the dialog leaves the
    // selection in place, so this still works after OK.
    return PresetFontInfo::traits(selectedIndex());
}

void PresetFontColorPanel::OKButton()
{
    // Without a selection the dialog stays open and the result stays false.
    if (selectedIndex() < 0)
        return;
    m_bResult = true;
    accept();
}

void PresetFontColorPanel::CancelButton()
{
    reject();
}

void PresetFontColorPanel::reject()
{
    // Every way of cancelling ends here, so the result is true only after a confirmed choice.
    m_bResult = false;
    QDialog::reject();
}
