/*
 * Creates number fields for dialogs and updates their text only when it differs.
 */
#include "training/ui/results/FilterPanelSupport.h"

#include <QLineEdit>

namespace FilterPanelSupport {

QLineEdit* numberField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setAlignment(Qt::AlignRight);
    // Measured in the font the field has at creation; a later font change does not resize it.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    return field;
}

void setText(QLineEdit* field, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    if (field->text() != shown)
        field->setText(shown);
}

} // namespace FilterPanelSupport
