#pragma once

// The example quiz of the quiz text format: two questions, the second choice correct in the
// first and the first in the second, every line ended by CR. The parser's, the writer's and
// the test editor's tests all hold their results against it.

namespace lumtest {

inline constexpr char kExampleQuiz[] = "1. Where did the story take place?\r"
                                       "   A. In a city\r"
                                       "  *B. On a farm\r"
                                       "   C. At sea\r"
                                       "2. Who wrote the letter?\r"
                                       "  *A. The farmer\r"
                                       "   B. His son\r";

} // namespace lumtest
