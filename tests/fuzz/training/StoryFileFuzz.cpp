// A stored story, whatever its bytes, reads for the editor as a text that the editor saves
// and reads back unchanged, and reads for a test the same before and after that save.
#include "training/comptests/TestFiles.h"

#include "core/files/StoryScramble.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRomanText.h"

#include "support/FuzzCheck.h"
#include "support/FuzzDataFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = lumfuzz::bytesOf(data, size);
    std::string unscrambled = input;
    // Works on a copy, since the call changes its string; the file below gets the input as it
    // came. Input that the call turns down skips this check.
    if (stripMarkerAndUnscramble(unscrambled))
        lumfuzz::checkSameBytes(scrambleStory(unscrambled), input, "a scrambled story scrambles back unchanged");

    const std::string set = "Lectures d'été";
    const std::string name = "Café";
    const std::string path = lumfuzz::freshFolder("Tests/" + set) + name + TestFiles::kStoryExtension;
    lumfuzz::check(platform::fs::writeFileAtomically(path, input) == 0, "the story is written");
    const auto forEditor = TestFiles::getStoryFileFromURL(path, true, false);
    lumfuzz::check(forEditor.has_value(), "a story file reads");
    // The test and quiz readings are taken before the save, because the save replaces the file
    // they are read from.
    const auto forTest = TestFiles::getStoryFileFromURL(path, false, false);
    const auto kept = TestFiles::getStoryFileFromURL(path, false, true);
    // Name and set are the ones the path was made of, so the reads below find the saved file at
    // the same path.
    lumfuzz::check(TestFiles::saveStoryFile(*forEditor, name, set) == 0, "the editor saves the story");
    const auto again = TestFiles::getStoryFileFromURL(path, true, false);
    lumfuzz::check(again.has_value(), "a saved story reads");
    lumfuzz::checkSameBytes(again->bytes(), forEditor->bytes(), "the editor's story reads back as saved");
    // The editor's text was saved, not the input's bytes, so this compares what a test reads
    // before and after the way through the editor.
    lumfuzz::checkSameBytes(TestFiles::getStoryFileFromURL(path, false, false)->bytes(), forTest->bytes(),
        "the saved story reads for a test as before");
    lumfuzz::checkSameBytes(TestFiles::getStoryFileFromURL(path, false, true)->bytes(), kept->bytes(),
        "the saved story reads for a quiz as before");
    return 0;
}
