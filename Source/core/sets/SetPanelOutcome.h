#pragma once

#include <string>
#include <utility>
#include <vector>

/// What a set dialog does after OK, Cancel or an answer: stay as it is, show a message, ask
/// a Yes/No question, ask for an export file, or end.
struct SetPanelOutcome {
    enum class Kind {
        Stay, // nothing to tell; the dialog stays
        Message, // show the "Error" table's text of key with severity; the dialog stays
        Question, // ask text with Yes and No, then hand the answer to the presenter
        ChooseExportFile, // ask for a file to save in folder, proposing proposedName
        Done, // the dialog ends; its results say whether it was cancelled
    };

    Kind kind = Kind::Stay;
    std::string key;
    int severity = 1; // 0 warning, 1 informational
    std::string text;
    std::string folder;
    std::string proposedName;
    std::vector<std::string> values; // Message: the texts of the key's "%@" marks, in order

    static SetPanelOutcome stay() { return {}; }
    static SetPanelOutcome message(std::string key, int severity = 1)
    {
        return {Kind::Message, std::move(key), severity, {}, {}, {}, {}};
    }
    /// The message that refuses a typed name (see refusalKeyOf), with the texts it names.
    static SetPanelOutcome refusal(std::string key, std::vector<std::string> values)
    {
        return {Kind::Message, std::move(key), 1, {}, {}, {}, std::move(values)};
    }
    static SetPanelOutcome question(std::string text) { return {Kind::Question, {}, 1, std::move(text), {}, {}, {}}; }
    static SetPanelOutcome chooseExportFile(std::string folder, std::string proposedName)
    {
        return {Kind::ChooseExportFile, {}, 1, {}, std::move(folder), std::move(proposedName), {}};
    }
    static SetPanelOutcome done() { return {Kind::Done, {}, 1, {}, {}, {}, {}}; }
};
