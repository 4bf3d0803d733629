/*
 * Builds the course messages and questions on LumAlert: the key overloads look their text up
 * first, and each call passes fixed button codes.
 */
#include "course/mode/CourseAlerts.h"

#include "core/messages/LumAlert.h"

namespace {

constexpr int kOKButton = 0;
constexpr int kYesNo = 1;
constexpr int kInformational = 1;
constexpr int kYes = 1;
constexpr int kNo = 2;

} // namespace

namespace CourseAlerts {

void tellText(const std::string& text)
{
    LumAlert::message(text, kOKButton, kInformational);
}

void tell(const char* errorKey)
{
    tellText(LumAlert::errorText(errorKey));
}

bool ask(const std::string& text)
{
    // Any answer other than kYes counts as a refusal.
    return LumAlert::question(text, kYesNo) == kYes;
}

bool ask(const char* errorKey)
{
    return ask(LumAlert::errorText(errorKey));
}

bool askDefaultNo(const char* errorKey)
{
    return LumAlert::question(LumAlert::errorText(errorKey), kYesNo, kNo) == kYes;
}

} // namespace CourseAlerts
