#pragma once

#include <string>

class QLineEdit;
class QWidget;

/// What the result filter dialog and the site's base-reading-speed rule dialog share: their
/// number fields.
namespace FilterPanelSupport {

/// A right-aligned field wide enough for seven digits.
QLineEdit* numberField(QWidget* parent);
/// Shows the text in the field; a field that already shows it is left alone, so that the
/// cursor of the field being typed in stays where it is.
void setText(QLineEdit* field, const std::string& text);

} // namespace FilterPanelSupport
