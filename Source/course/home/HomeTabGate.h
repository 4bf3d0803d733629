#pragma once

#include <string>

struct MiscRec;

/// The four tabs of the home window and who may open them.
class HomeTabGate final {
public:
    HomeTabGate() = delete;

    static constexpr const char* kCourseMode = "Course Mode";
    static constexpr const char* kMenuMode = "Menu Mode";
    static constexpr const char* kReadingMode = "Reading Mode";
    static constexpr const char* kAdmin = "Admin";

    enum class Answer {
        Allowed,
        /// The site's options turn the tab off for this user ("AdminLockedAccess").
        LockedOut,
        /// Only the administrator opens it ("AdminOnlyAccess").
        AdminOnly,
    };

    /// Whether the tab may be shown: every tab in the single-user edition; otherwise the
    /// administrator passes, anybody else is kept out of the Admin tab and of the menu and
    /// reading tabs the site locks.
    static Answer check(const std::string& label, int edition, bool isAdmin, const MiscRec& site);
    /// The message key of a refusal; nullptr for Allowed.
    static const char* messageKey(Answer answer);
};
