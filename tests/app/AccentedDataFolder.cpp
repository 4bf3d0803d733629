#include "AccentedDataFolder.h"

#include "core/files/ObjUtils.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/users/Classes.h"
#include "core/users/LumAdmin.h"
#include "games/texts/GameTextFileUtils.h"
#include "games/texts/GameTextForm.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/stores/BookMarks.h"
#include "reading/stores/RecentDocuments.h"
#include "training/comptests/TestFiles.h"
#include "training/drills/DrillSessionFiles.h"
#include "training/drills/DrillSessionFilesList.h"
#include "training/drills/DrillSessionRec.h"
#include "training/drilltexts/DrillFiles.h"
#include "training/editors/EditorText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace lumtest::accented {

namespace {

std::string macRoman(const std::string& utf8)
{
    const auto bytes = platform::utf8ToMacRoman(utf8);
    EXPECT_TRUE(bytes.has_value()) << utf8;
    return bytes.value_or(platform::MacRomanText()).bytes();
}

template<std::size_t N> void putName(MacRomanField<N>& field, const std::string& utf8)
{
    field.setText(platform::MacRomanText(macRoman(utf8)));
}

} // namespace

std::string gameText(int game)
{
    switch (game) {
    case 1:
        return "café müsli año señor\nniño crème brûlée “té”\n";
    case 2:
        return "café müsli año señor °\nniño crème brûlée “té” —\n";
    case 3:
        return "\"café\" \"müsli año\" \"señor °\" \"niño\"\n\"crème\" \"brûlée\" \"té — uno\" \"Zoë\"\n";
    case 4:
        return "\"¿Qué es “crème”?\" \"\" \"café\" \"té\" \"müsli\" \"año\"\n"
               "\"¿Quién es Zoë?\" \"Una niña\" \"señora\" \"niña\" \"señor\" \"°\"\n";
    default:
        return "café müsli año señor niño crème brûlée Zoë Núñez\n";
    }
}

std::vector<std::string> shownNames()
{
    // An option, a drill and a course are listed once their set is chosen, which a walk
    // that cancels every window does not do.
    return {
        kUser, kClass, kTestSet, kStory, kDrillTextSet, kDrillText, kOptionSet, kDrillSet, kGameText, kBookMark, kBook};
}

void layOutFolders(const TempDataFolder& data)
{
    for (const char* folder :
        {"Tests", "DrillText", "Drills3", "CustomOptions3", "Library", "Courses", "eBooks", "ImportExport", "Users"})
        platform::fs::createFolders(data.dataFolder() + folder);
    data.root().write("Lumivarro/eBooks/ebooks.txt", "");
}

void makeContent(const TempDataFolder& data)
{
    // A user besides the administrator, in a class.
    LumAdmin& admin = LumAdmin::instance();
    const std::string adminName = admin.userName();
    ASSERT_TRUE(admin.setTheUser(kUser));
    ASSERT_TRUE(LumAdmin::savePassword(kUserPassword, kUser));
    ASSERT_TRUE(admin.logSelfScorePercent(80, 310, kTestSet, kStory));
    ASSERT_TRUE(admin.setTheUser(adminName));
    {
        Classes classes;
        if (!classes.isDuplicateClass(kClass)) {
            ASSERT_TRUE(classes.addClass(kClass));
        }
        ASSERT_TRUE(classes.addUser(kUser, kClass));
        ASSERT_TRUE(classes.writeClassDB());
    }

    // A comprehension test: the story and its quiz, in the forms the test editor saves.
    ASSERT_TRUE(TestFiles::createTestSet(kTestSet));
    const std::string quiz = std::string("1. ") + kQuestion + "\r   A. " + kWrongChoice + "\r  *B. " + kRightChoice
        + "\r   C. " + kDrill + "\r";
    const auto story = EditorText::storyBytes(kStoryText);
    const auto quizBytes = EditorText::macRomanBytes(quiz);
    ASSERT_TRUE(story && quizBytes);
    ASSERT_EQ(TestFiles::saveQuizFile(*quizBytes, kStory, kTestSet), 0);
    ASSERT_EQ(TestFiles::saveStoryFile(*story, kStory, kTestSet), 0);

    // A drill text, an option made of the administrator's options, and a drill of both.
    ASSERT_TRUE(DrillFiles::createDrillSet(kDrillTextSet));
    ASSERT_TRUE(
        DrillFiles::saveDrillTextFile(kDrillTextSet, kDrillText, platform::MacRomanText(macRoman(kDrillTextWords))));
    ASSERT_TRUE(CustomOptionsFiles::instance().createOptionsSet(kOptionSet));
    ASSERT_TRUE(CustomOptionsFiles::instance().addOption(kOption, kOptionSet));
    ASSERT_TRUE(DrillSessionFiles::createDrillSessionSet(kDrillSet));
    {
        DrillSessionFilesList drills(kDrillSet);
        DrillSessionRec session;
        putName(session.textSet, kDrillTextSet);
        putName(session.textName, kDrillText);
        putName(session.optSet, kOptionSet);
        putName(session.optName, kOption);
        session.speedType = 1;
        session.explicitSpeed = 300;
        session.speechSpeedMarker = kSpeechSpeedMarker;
        session.speechSpeed = kDefaultSessionSpeechSpeed;
        ASSERT_TRUE(drills.addNewDrillFromSession(session, kDrill));
        ASSERT_TRUE(drills.saveToFile());
    }

    // A game text of each game, stored as the game text editor stores it.
    for (int game = 1; game <= 5; ++game) {
        platform::fs::createFolders(data.dataFolder() + "Library/Game" + std::to_string(game));
        const std::string path = GameTextFileUtils::gameTextPath(kGameText, game);
        ASSERT_FALSE(path.empty()) << game;
        ASSERT_EQ(platform::fs::writeFileAtomically(
                      path, GameTextForm::fileBytes(platform::MacRomanText(macRoman(gameText(game))))),
            platform::kNoErr)
            << game;
    }

    // A course of tips, the drill and a game, in a set of its own (the course
    // files are Mac Roman text whose lines end in LF).
    const std::string courseFolder = data.dataFolder() + "Courses/" + kCourseTheme + "/" + kCourseSet + "/";
    platform::fs::createFolders(courseFolder);
    const std::string course = std::string("READING_TIPS\n\"") + kTipsTitle + "\"\n\"" + kStory + "\"\n\"" + kTipsFile
        + "\"\nNORMAL_DRILL\n\"" + kDrill + "\"\n\"Más rápido — °\"\n\"" + kDrillSet + "\"\n\"" + kDrill
        + "\"\nGAME1\n\"Ojo “ancho”\"\n\"Señal °\"\n\"" + kGameText + "\"\n\"BLACK_ON_WHITE\"\n\"3\"\n";
    ASSERT_EQ(platform::fs::writeFileAtomically(courseFolder + kCourse + ".crs", macRoman(course)), platform::kNoErr);
    ASSERT_EQ(platform::fs::writeFileAtomically(
                  courseFolder + kTipsFile, macRoman(std::string("Lea con calma — “°” página.\r") + kStoryText)),
        platform::kNoErr);

    // An e-book in the catalogue, and a bookmark and a recent document in an accented file.
    const std::string books = data.dataFolder() + "eBooks/";
    ASSERT_EQ(platform::fs::writeFileAtomically(books + kBook + ".txt", kUtf8Text), platform::kNoErr);
    std::string catalogue = platform::fs::readFile(books + "ebooks.txt").value_or(std::string());
    catalogue += std::string(kBook) + "|" + kBookTopic + "\n";
    ASSERT_EQ(platform::fs::writeFileAtomically(books + "ebooks.txt", catalogue), platform::kNoErr);
    const std::string document = data.dataFolder() + "ImportExport/" + kDocument;
    platform::fs::createFolders(data.dataFolder() + "ImportExport/");
    ASSERT_EQ(platform::fs::writeFileAtomically(document, kUtf8Text), platform::kNoErr);
    {
        BookMarks marks = BookMarks::forCurrentUser();
        ASSERT_EQ(marks.add(kBookMark, document, 5), BookMarks::AddResult::Added);
    }
    ASSERT_TRUE(RecentDocuments::instance().noteNewRecentDocument(document));

    // Results of both kinds, so that the results windows list the names.
    ASSERT_TRUE(admin.logSelfScorePercent(90, 320, kTestSet, kStory));
    ASSERT_TRUE(admin.logForcedScorePercent(70, 400, kTestSet, kStory, kOptionSet, kOption));
}

} // namespace lumtest::accented
