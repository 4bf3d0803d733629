// Builds the built-in packages from the content sources.
//   lum_pkgbuild tests  <set source folder> <output .pkt>
//   lum_pkgbuild ebooks <e-book source folder> <output .pkt>
//   lum_pkgbuild game<n> <game text source folder> <output .pkt>   (n: the game, 1 to 5)
//   lum_pkgbuild courses <content folder> <output .pkt>   (courses/ and readingtips/)
//   lum_pkgbuild training <content folder> <output folder>
//     (the drill texts, custom option sets and drill sets, laid out as in the data folder)
#include "tools/ContentSources.h"
#include "tools/CourseSources.h"
#include "tools/TrainingContent.h"

#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

int buildTraining(const std::string& content, const std::string& output)
{
    const auto problems = TrainingContent::build(content, output);
    for (const auto& p : problems)
        std::fprintf(stderr, "%s\n", p.c_str());
    return problems.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "training")
        return buildTraining(argv[2], argv[3]);
    const std::string kind = argc == 4 ? argv[1] : "";
    const int game = kind.size() == 5 && kind.compare(0, 4, "game") == 0 ? kind[4] - '0' : 0;
    if (kind != "tests" && kind != "ebooks" && kind != "courses" && (game < 1 || game > 5)) {
        std::fprintf(stderr,
            "usage: %s tests|ebooks|courses|game1..game5 <source folder> <output .pkt>\n"
            "       %s training <content folder> <output folder>\n",
            argv[0], argv[0]);
        return 2;
    }
    const bool tests = kind == "tests";
    const bool courses = kind == "courses";
    const std::string source = argv[2];
    const std::string output = argv[3];

    ContentSources sources;
    if (tests && !platform::fs::isDirectory(source))
        ; // a set without sources yet is an empty package
    else if (game)
        sources = loadGameTextSources(source, game);
    else if (courses)
        sources = loadCourseSources(source);
    else
        sources = tests ? loadTestSetSources(source) : loadEBookSources(source);

    std::string problem;
    std::optional<std::string> package;
    if (sources.problems.empty()) {
        if (game)
            package = buildGameTextPackage(sources.entries, &problem);
        else if (courses)
            package = buildCoursePackage(sources.entries, &problem);
        else
            package
                = tests ? buildTestSetPackage(sources.entries, &problem) : buildEBookPackage(sources.entries, &problem);
    }
    if (!problem.empty())
        sources.problems.push_back(problem);
    if (!package) {
        for (const auto& p : sources.problems)
            std::fprintf(stderr, "%s: %s\n", source.c_str(), p.c_str());
        return 1;
    }
    platform::fs::createFolders(platform::fs::parentPath(output));
    if (platform::fs::writeFileAtomically(output, *package) != platform::kNoErr) {
        std::fprintf(stderr, "cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
