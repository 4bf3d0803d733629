#pragma once

#include "platform/text/MacRomanText.h"

/// One parsed line of a quiz: its text from the first non-blank character (without the
/// asterisk of a correct choice) and what kind of line it is.
struct QuizLineRec {
    platform::MacRomanText sentence;
    bool question = false;
    bool correct = false;
};
