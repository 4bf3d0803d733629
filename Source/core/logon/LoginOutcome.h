#pragma once

#include <string>
#include <utility>
#include <vector>

/// What the logon dialog does after an action of the user: besides showing the presenter's
/// fields, stay as it is, show a message, ask a question, or end.
struct LoginOutcome {
    enum class Kind {
        Stay, // nothing to tell
        Message, // show the "Error" table's text of key; the dialog stays
        Question, // ask a Yes/No question, then hand the answer to LoginPresenter::answer
        LoggedOn, // a user is logged on: the dialog ends
        Quit, // the user chose Quit: the dialog ends
    };
    /// Where the typing goes next.
    enum class Focus { Unchanged, Name, UserList, Password };

    Kind kind = Kind::Stay;
    /// Message and Question: key in the "Error" table; empty when text holds a composed text.
    std::string key;
    std::string text;
    /// Message: 0 warning, 1 informational.
    int severity = 1;
    /// Question: the answer Return gives, 1 Yes or 2 No.
    int defaultAnswer = 1;
    Focus focus = Focus::Unchanged;
    /// Message: the texts of the key's "%@" marks, in order.
    std::vector<std::string> values;

    static LoginOutcome stay(Focus focus = Focus::Unchanged) { return {Kind::Stay, {}, {}, 1, 1, focus, {}}; }
    static LoginOutcome message(std::string key, int severity, Focus focus = Focus::Unchanged)
    {
        return {Kind::Message, std::move(key), {}, severity, 1, focus, {}};
    }
    static LoginOutcome question(std::string key, std::string text, int defaultAnswer)
    {
        return {Kind::Question, std::move(key), std::move(text), 1, defaultAnswer, Focus::Unchanged, {}};
    }
    static LoginOutcome loggedOn() { return {Kind::LoggedOn, {}, {}, 1, 1, Focus::Unchanged, {}}; }
    static LoginOutcome quit() { return {Kind::Quit, {}, {}, 1, 1, Focus::Unchanged, {}}; }
};
