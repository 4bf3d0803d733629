#pragma once

#include <QString>

class MiscellaneousOptionsPresenter;
class QBoxLayout;
class QFont;
class QFontDialog;
class QLabel;
class QPushButton;
class QWidget;

/// The font dialog of the site options dialogs: it opens on the test font the options hold
/// and hands the font chosen to their rules; Cancel keeps the old font.
namespace SiteFontPanel {

/// The box of the site options dialogs that shows the test font beside the button that sets it.
void addFontRow(QBoxLayout* layout, QLabel* fontText, QPushButton* setFontButton, QWidget* parent);
/// Runs the font dialog (made over parent on first use, kept in panel) on the presenter's
/// font; true when a font was chosen.
bool SetFontButton(QWidget* parent, QFontDialog*& panel, MiscellaneousOptionsPresenter& presenter);
/// The name a chosen font is stored under and shown by: its family as the font chooser lists
/// it, without a foundry, with its style unless regular.
QString storedNameOf(const QFont& font);
/// What the dialogs show of the test font: its name and size.
QString describe(const MiscellaneousOptionsPresenter& presenter);
/// Closes the font dialog when it is open.
void close(QFontDialog* panel);

} // namespace SiteFontPanel
