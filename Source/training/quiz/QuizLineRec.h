#pragma once

#include <string>

/// One parsed line of a quiz: its text from the first non-blank character (without the
/// asterisk of a correct choice) and what kind of line it is.
struct QuizLineRec {
    std::string sentence;
    bool question = false;
    bool correct = false;
};
