#include "reading/ui/options/IntegerField.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

IntegerField::IntegerField(int digits, QWidget* parent)
    : QLineEdit(parent)
{
    // No field of the option dialogs holds a value below 0, so a sign is refused as it is typed.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int width = fontMetrics().horizontalAdvance(QString(digits + 1, QLatin1Char('0')));
    setMinimumWidth(width + 16);
    setMaximumWidth(width + 24);
}

void IntegerField::setValue(std::int32_t value)
{
    const QString shown = QString::number(value);
    if (text() != shown)
        setText(shown);
}

void IntegerField::disconnectFields(QObject* dialog)
{
    for (IntegerField* field : dialog->findChildren<IntegerField*>())
        field->disconnect(dialog);
}
