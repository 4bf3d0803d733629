#pragma once

// The text the reading benchmarks cut: 5 MB of prose, built once per run.

#include "core/files/LumFile.h"

#include <random>
#include <string>

inline constexpr std::size_t kTextSize = 5u << 20;

// Prose as a book holds it: words of mixed length with punctuation, line ends every 50 to
// 80 bytes, empty lines between paragraphs, the odd TAB; cleaned as the loader cleans.
inline const std::string& sampleText()
{
    static const std::string text = [] {
        static const char* const words[] = {"the", "reader", "moves", "along", "each", "line", "while", "eyes",
            "fixate", "on", "groups", "of", "words", "rather", "than", "single", "letters", "a", "I", "comprehension",
            "improves", "with", "steady", "practice", "and", "patience"};
        std::mt19937 random(42);
        std::string t;
        t.reserve(kTextSize + 128);
        std::size_t lineStart = 0;
        while (t.size() < kTextSize) {
            t += words[random() % std::size(words)];
            const unsigned roll = random() % 30;
            if (roll == 0)
                t += '.';
            else if (roll == 1)
                t += ',';
            if (t.size() - lineStart > 50 + random() % 30) {
                t += random() % 8 == 0 ? "\r\n\r\n" : "\r\n";
                lineStart = t.size();
                if (random() % 12 == 0)
                    t += '\t';
            } else {
                t += ' ';
            }
        }
        LumFile::cleanData(t, true);
        return t;
    }();
    return text;
}
