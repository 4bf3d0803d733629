// Builds the familiar-word file of the readability statistics from its readable sources.
//   lum_wordlistbuild <Spache list source> <Dale-Chall list source> <output file>
#include "tools/WordListSources.h"

#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "training/readability/WordListFile.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

// All or nothing: one unusable line or an empty list gives no source, so the output is never
// encoded from a partly accepted list. Problems are printed here, and main only has to stop.
std::optional<WordListSource> readSource(const char* path)
{
    const auto text = platform::fs::readFile(path);
    if (!text) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return std::nullopt;
    }
    WordListSource source = parseWordListSource(*text);
    for (const std::string& problem : source.problems)
        std::fprintf(stderr, "%s: %s\n", path, problem.c_str());
    if (!source.problems.empty())
        return std::nullopt;
    // A text of blank lines alone raises no problem in the parser, so it needs its own test.
    if (source.words.empty()) {
        std::fprintf(stderr, "%s: no words\n", path);
        return std::nullopt;
    }
    return source;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <Spache list> <Dale-Chall list> <output file>\n", argv[0]);
        // 2 stands for a wrong call, 1 for input or output that failed.
        return 2;
    }
    // Both lists are read before either result is tested, so one run shows the problems of both.
    const auto spache = readSource(argv[1]);
    const auto daleChall = readSource(argv[2]);
    if (!spache || !daleChall)
        return 1;
    const std::string output = argv[3];
    platform::fs::createFolders(platform::fs::parentPath(output));
    // The Spache words go first, in the order of the arguments.
    if (platform::fs::writeFileAtomically(output, WordListFile::encode(spache->words, daleChall->words))
        != platform::kNoErr) {
        std::fprintf(stderr, "cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
