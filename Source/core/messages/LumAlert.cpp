/*
 * Turns texts, string-table keys and error codes into alerts and gives back the pressed button.
 * The message, question and error calls all end in present, which builds a request, hands it to
 * the installed presenter and converts its zero-based index into an answer counted from 1. Error
 * codes are first turned into text, by a fixed wording or through the "Error" table, and "%@"
 * marks are filled before the text is shown.
 */
#include "core/messages/LumAlert.h"

#include "core/control/LumVersion.h"
#include "core/messages/ErrorKeys.h"
#include "platform/events/AlertPresenter.h"
#include "platform/files/FileErrors.h"
#include "platform/text/StringTables.h"

#include <cstring>
#include <vector>

namespace {

// The order here fixes the answers: present returns the position plus one, so for type 3 Replace
// is 1, Do Not Replace 2 and Replace All 3. Reordering a list changes what callers receive, and
// escapeButton has to follow.
std::vector<std::string> buttonKeys(int type)
{
    switch (type) {
    case 1:
        return {ErrorKeys::kYes, ErrorKeys::kNo};
    case 2:
        return {ErrorKeys::kYes, ErrorKeys::kNo, ErrorKeys::kCancel};
    case 3:
        return {ErrorKeys::kReplace, ErrorKeys::kDoNotReplace, ErrorKeys::kReplaceAll};
    default:
        return {ErrorKeys::kOK};
    }
}

// Escape answers the safe button: No, Cancel, Do Not Replace.
int escapeButton(int type)
{
    // These are zero-based positions in the list from buttonKeys, not answers: 2 for type 2 is
    // Cancel, which callers see as 3.
    switch (type) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 1;
    default:
        return 0;
    }
}

} // namespace

std::string formatWithStrings(const std::string& format, std::initializer_list<std::string> values)
{
    return formatWithStrings(format, std::vector<std::string>(values));
}

// Works in one pass, so a "%@" inside an inserted value is not filled again. Marks without a value
// vanish and spare values are ignored: "%@ of %@" with only "3" gives "3 of ".
std::string formatWithStrings(const std::string& format, const std::vector<std::string>& values)
{
    std::string out;
    auto next = values.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '@') {
            if (next != values.end())
                out += *next++;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

int LumAlert::message(const std::string& text, int type, int severity)
{
    return present(text, type, severity, 1);
}

int LumAlert::question(const std::string& text, int type, int defaultAnswer)
{
    return present(text, type, 1, defaultAnswer);
}

int LumAlert::present(const std::string& text, int type, int severity, int defaultAnswer)
{
    platform::AlertRequest request;
    request.text = text;
    for (const auto& key : buttonKeys(type))
        request.buttons.push_back(platform::StringTables::instance().text(ErrorKeys::kTable, key));
    // Any severity other than 0 and 2 is shown as informational.
    request.style = severity == 0 ? platform::AlertStyle::Warning
        : severity == 2           ? platform::AlertStyle::Critical
                                  : platform::AlertStyle::Informational;
    request.escapeButton = escapeButton(type);
    // An answer outside the button range leaves the request's own default button in place.
    if (defaultAnswer >= 1 && defaultAnswer <= static_cast<int>(request.buttons.size()))
        request.defaultButton = defaultAnswer - 1;

    // Without a presenter the index stays 0, so types 1 to 3 answer 1.
    int index = 0;
    if (auto* presenter = platform::alertPresenter())
        index = presenter->present(request);
    if (type < 1 || type > 3)
        return 0;
    // An index outside the list counts as Escape: -1 for type 2 becomes 2, and the answer is 3,
    // Cancel.
    if (index < 0 || index >= static_cast<int>(request.buttons.size()))
        index = request.escapeButton;
    return index + 1;
}

void LumAlert::displayNSError(const std::string& description)
{
    message(description, 0, 1);
}

void LumAlert::displayNSErrorCode(std::int32_t code)
{
    displayNSError(textForErrorCode(code));
}

std::string LumAlert::textForErrorCode(std::int32_t code)
{
    // Our own descriptions of the codes the file system layer answers.
    switch (code) {
    case platform::kFnfErr:
        return errorText(ErrorKeys::kFileNotFoundErr);
    case platform::kDupFNErr:
        return errorText(ErrorKeys::kDuplicateFileErr);
    case platform::kMemFullErr:
        return errorText(ErrorKeys::kMemoryErr);
    case platform::kDirNotFoundErr:
    case platform::kParentNotFoundErr:
        return errorText(ErrorKeys::kFolderNotFoundErr);
    default:
        break;
    }
    // Positive codes get the system's own description; zero and the remaining negative codes are
    // shown as a number.
    if (code > 0) {
        // A host errno value handed through as the alternate code.
        return formatWithStrings(errorText(ErrorKeys::kSystemErr), {std::string(std::strerror(code))});
    }
    return formatWithStrings(errorText(ErrorKeys::kUnknownErr), {std::to_string(code)});
}

std::string LumAlert::textForOSErr(std::int16_t err, std::int32_t alternateErr)
{
    switch (err) {
    case -46:
        return "The volume is locked.";
    case -49:
        return "File already open with write permission.";
    case -61:
        return "Write permission error.";
    case -5000:
        return formatWithStrings(errorText(ErrorKeys::kAccessDenied), {LumVersion::lumVersionString()});
    case -5016:
        return "Server not responding. Please contact your System Administrator.";
    case -5029:
        return "Unknown directory specified. Please contact your System Administrator.";
    case -5031:
        return "The server volume is Read-Only. Please contact your System Administrator.";
    default:
        // The alternate code matters only here, when err has no fixed text.
        return textForErrorCode(alternateErr);
    }
}

void LumAlert::displayOSErr(std::int16_t err, std::int32_t alternateErr)
{
    // These cases repeat those of textForOSErr and must stay in step with it. They are shown as
    // warnings, while a code left out here would appear as informational, with the alternate
    // code's text.
    switch (err) {
    case -46:
    case -49:
    case -61:
    case -5000:
    case -5016:
    case -5029:
    case -5031:
        message(textForOSErr(err, alternateErr), 0, 0);
        break;
    default:
        displayNSErrorCode(alternateErr);
        break;
    }
}

std::string LumAlert::errorText(const std::string& key)
{
    return platform::StringTables::instance().text(ErrorKeys::kTable, key);
}

int LumAlert::errorMessage(const std::string& key, int type, int severity)
{
    return message(errorText(key), type, severity);
}

int LumAlert::errorMessage(const std::string& key, int type, int severity, const std::vector<std::string>& values)
{
    // With no values the text is shown as stored, marks included, whereas formatting with an empty
    // list would remove each "%@".
    return message(values.empty() ? errorText(key) : formatWithStrings(errorText(key), values), type, severity);
}
