#pragma once

#include <string>
#include <utility>

/// What the forced-speed test's dialog does after an action of the user: stay as it is (and
/// show the presenter's state again), show a message, ask a question, or end.
struct ForcedSpeedOutcome {
    enum class Kind {
        Stay,
        Message, // show text; the dialog stays
        Question, // ask text with Yes and No, then hand the answer to ForcedSpeedChooser::answer
        Ended, // the dialog ends: Begin, Cancel, or a Yes that sends the user elsewhere first
    };

    Kind kind = Kind::Stay;
    /// Message and Question: the "Error" table's key, and its text as shown.
    std::string key;
    std::string text;

    static ForcedSpeedOutcome stay() { return {}; }
    static ForcedSpeedOutcome message(std::string key, std::string text)
    {
        return {Kind::Message, std::move(key), std::move(text)};
    }
    static ForcedSpeedOutcome question(std::string key, std::string text)
    {
        return {Kind::Question, std::move(key), std::move(text)};
    }
    static ForcedSpeedOutcome ended() { return {Kind::Ended, {}, {}}; }
};
