/*
 * Counts the choice slots that hold text; gaps between them don't matter.
 */
#include "training/quiz/CompQuestionRec.h"

#include <algorithm>

int CompQuestionRec::filledChoices() const
{
    return static_cast<int>(
        std::count_if(sAnswer.begin(), sAnswer.end(), [](const std::string& s) { return !s.empty(); }));
}
