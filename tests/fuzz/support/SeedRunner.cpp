// Feeds every file of the seed folders named on the command line through the target once,
// in name order, each in a buffer of exactly its size so that a read past the end is caught
// where the sanitizers run. Fails when a folder holds no seed.
#include "platform/files/FileSystem.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

int runFile(const std::string& path)
{
    const auto bytes = platform::fs::readFile(path);
    if (!bytes) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return 1;
    }
    auto exact = std::make_unique<std::uint8_t[]>(bytes->size());
    std::copy(bytes->begin(), bytes->end(), exact.get());
    LLVMFuzzerTestOneInput(exact.get(), bytes->size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SEED_FOLDER...\n", argv[0]);
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string folder = argv[i];
        const auto entries = platform::fs::list(folder);
        std::vector<std::string> names;
        for (const auto& entry : entries.value_or(std::vector<platform::fs::Entry> {}))
            if (!entry.isDirectory)
                names.push_back(entry.name);
        std::sort(names.begin(), names.end());
        if (names.empty()) {
            std::fprintf(stderr, "no seeds in %s\n", folder.c_str());
            return 1;
        }
        for (const auto& name : names)
            if (runFile(folder + "/" + name) != 0)
                return 1;
        std::printf("%zu seeds of %s passed\n", names.size(), folder.c_str());
    }
    return 0;
}
