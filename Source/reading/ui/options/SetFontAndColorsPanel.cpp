/*
 * Lets the user change a font and four colours with a live example, all on a working copy held by
 * the presenter. Font and colour choosers stay open beside the dialog and report each change; the
 * changes go into the working copy, which is then handed to the example view. Presets come from a
 * modal sheet instead and are applied when it closes. Call initialize before each run to prepare
 * the working copy, which OKButton passes on through the presenter's ok.
 */
#include "reading/ui/options/SetFontAndColorsPanel.h"

#include "core/ui/files/ObjUtilsQt.h"
#include "platform/text/MacRoman.h"
#include "reading/options/SetFontAndColorsPresenter.h"
#include "reading/settings/CurrentOptionsStore.h"
#include "reading/ui/engine/DeviceColor.h"
#include "reading/ui/options/FontView.h"
#include "reading/ui/options/PresetFontColorPanel.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

SetFontAndColorsPanel::SetFontAndColorsPanel(QWidget* parent)
    : SetFontAndColorsPanel(CurrentOptionsStore::instance(), platform::NotificationCenter::instance(), parent)
{
}

SetFontAndColorsPanel::SetFontAndColorsPanel(
    OptionsStore& options, platform::NotificationCenter& center, QWidget* parent)
    : QDialog(parent)
    , mPresenter(std::make_unique<SetFontAndColorsPresenter>(options, center))
    , m_exampleView(new FontView(this))
    , mPresetFontColorPanel(new PresetFontColorPanel(this))
    , mFontButton(new QPushButton(tr("Font..."), this))
    , mColorButtons {new QPushButton(tr("Text Color..."), this), new QPushButton(tr("Background Color..."), this),
          new QPushButton(tr("Highlight Text Color..."), this),
          new QPushButton(tr("Highlight Background Color..."), this)}
    , mPresetButton(new QPushButton(tr("Presets..."), this))
    , mCancelButton(new QPushButton(tr("Cancel"), this))
    , mOkButton(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("SetFontAndColorsPanel"));
    setWindowTitle(tr("Font and Colors"));
    setModal(true);
    mOkButton->setDefault(true);
    mOkButton->setAutoDefault(true);

    auto* choices = new QGridLayout;
    choices->addWidget(mFontButton, 0, 0);
    choices->addWidget(mPresetButton, 0, 1);
    // The index of a button is also the number of its colour: 0 text, 1 background, 2 highlight
    // text, 3 highlight background. Button 2, for instance, sits in row 2, column 0 and opens
    // colour 2, so the order in the initializer list must not change on its own.
    choices->addWidget(mColorButtons[0], 1, 0);
    choices->addWidget(mColorButtons[1], 1, 1);
    choices->addWidget(mColorButtons[2], 2, 0);
    choices->addWidget(mColorButtons[3], 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mCancelButton);
    buttons->addWidget(mOkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_exampleView, 1);
    layout->addLayout(choices);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(mFontButton, &QPushButton::clicked, this, &SetFontAndColorsPanel::SetFontButton);
    // The lambda captures target by value, so each button keeps its own number after the loop has
    // ended.
    for (int target = 0; target < 4; ++target)
        connect(
            mColorButtons[target], &QPushButton::clicked, this, [this, target] { displayColorPanelByNumber(target); });
    connect(mPresetButton, &QPushButton::clicked, this, &SetFontAndColorsPanel::PresetSettingsButton);
    connect(mCancelButton, &QPushButton::clicked, this, &SetFontAndColorsPanel::CancelButton);
    connect(mOkButton, &QPushButton::clicked, this, &SetFontAndColorsPanel::OKButton);
}

SetFontAndColorsPanel::~SetFontAndColorsPanel() = default;

void SetFontAndColorsPanel::initialize()
{
    mPresenter->initialize();
    m_exampleView->setFontTraits(mPresenter->workingCopy());
    mOkButton->setFocus();
}

void SetFontAndColorsPanel::SetFontButton()
{
    const FontRec& font = mPresenter->workingCopy();
    // The chooser lists installed families only: it opens on the one the page is drawn in.
    m_nsFont = ObjUtilsQt::chooserFont(platform::macRomanToUtf8(font.fontName.text()), font.size);
    if (!m_fontPanel) {
        // Beside the dialog, not over it: every choice shows in the example at once.
        m_fontPanel = new QFontDialog(this);
        m_fontPanel->setObjectName(QStringLiteral("m_fontPanel"));
        m_fontPanel->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        m_fontPanel->setWindowTitle(tr("Font"));
        connect(m_fontPanel, &QFontDialog::currentFontChanged, this, &SetFontAndColorsPanel::changeFont);
    }
    {
        // Setting the font makes the chooser emit currentFontChanged, which would reach changeFont
        // as though the user had picked it.
        const QSignalBlocker blocker(m_fontPanel);
        m_fontPanel->setCurrentFont(m_nsFont);
    }
    // The name is read back from the chooser, not taken from m_nsFont, so the presenter starts
    // with the font the chooser really shows, named in the same way as in later changeFont calls.
    mPresenter->fontPanelOpened(ObjUtilsQt::postScriptNameOf(m_fontPanel->currentFont()));
    // show returns at once, unlike exec, so the dialog stays usable. The next two calls bring
    // forward a chooser that is already open behind another window.
    m_fontPanel->show();
    m_fontPanel->raise();
    m_fontPanel->activateWindow();
}

void SetFontAndColorsPanel::changeFont(const QFont& font)
{
    // The presenter tells whether the choice changed anything; the example is left alone if it did
    // not.
    if (mPresenter->changeFont(ObjUtilsQt::postScriptNameOf(font), font.pointSizeF()))
        m_exampleView->setFontTraits(mPresenter->workingCopy());
}

void SetFontAndColorsPanel::displayColorPanelByNumber(int target)
{
    // This must come first: chooserColor and chooserTitle below take no number and answer for the
    // target set here.
    mPresenter->displayColorPanelByNumber(target);
    if (!m_colorPanel) {
        // One chooser serves all four colours, so its colour and title are set again at each
        // opening. As a child of this modal dialog it can still take input while the dialog runs.
        m_colorPanel = new QColorDialog(this);
        m_colorPanel->setObjectName(QStringLiteral("m_colorPanel"));
        m_colorPanel->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
        connect(m_colorPanel, &QColorDialog::currentColorChanged, this, &SetFontAndColorsPanel::changeColor);
    }
    {
        // Keeps the starting colour from going back into the presenter through changeColor.
        const QSignalBlocker blocker(m_colorPanel);
        m_colorPanel->setCurrentColor(deviceColor(mPresenter->chooserColor()));
    }
    m_colorPanel->setWindowTitle(QString::fromLatin1(mPresenter->chooserTitle()));
    m_colorPanel->show();
    m_colorPanel->raise();
    m_colorPanel->activateWindow();
}

void SetFontAndColorsPanel::changeColor(const QColor& color)
{
    // The components are fractions from 0 to 1, so full red arrives as 1, 0, 0 with alpha 1.
    mPresenter->changeColor(static_cast<float>(color.redF()), static_cast<float>(color.greenF()),
        static_cast<float>(color.blueF()), static_cast<float>(color.alphaF()));
    m_exampleView->setFontTraits(mPresenter->workingCopy());
}

void SetFontAndColorsPanel::PresetSettingsButton()
{
    mPresetFontColorPanel->initialize();
    mPresetFontColorPanel->exec();
    mPresetFontColorPanel->hide();
    // This result is the sheet's own flag, which hides QDialog::result. A cancelled sheet leaves
    // the working copy and the example untouched.
    if (!mPresetFontColorPanel->result())
        return;
    mPresenter->applyPreset(mPresetFontColorPanel->selectedIndex());
    m_exampleView->setFontTraits(mPresenter->workingCopy());
}

// A chooser that was never opened is still null. The others are hidden, not deleted, so that the
// next opening can use them again.
void SetFontAndColorsPanel::closePanels()
{
    if (m_colorPanel)
        m_colorPanel->hide();
    if (m_fontPanel)
        m_fontPanel->hide();
}

void SetFontAndColorsPanel::OKButton()
{
    mPresenter->ok();
    closePanels();
    accept();
}

void SetFontAndColorsPanel::CancelButton()
{
    reject();
}

// Cancel, Escape and closing the window all come through here, which keeps the choosers from
// staying open without their dialog. OKButton closes them itself because accept doesn't pass this
// way.
void SetFontAndColorsPanel::reject()
{
    closePanels();
    QDialog::reject();
}
