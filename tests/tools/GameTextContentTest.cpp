// Checks the built-in game texts: each passes its game's line check and, once installed, gives
// its game items through the game's own loader; the facts of the flash cards are right; the
// packages the build made hold exactly the sources; installing never touches a user's own texts.
#include "BuiltInContentInstall.h"
#include "tools/ContentSources.h"

#include "core/messages/DisplayKeys.h"
#include "core/packages/GameTextPackageUnpacker.h"
#include "core/packages/PackageWriter.h"
#include "games/eyespan/EyeSpanText.h"
#include "games/flash/FlashGameText.h"
#include "games/flash/TypedAnswer.h"
#include "games/records/GameOptions.h"
#include "games/scan/ScanTokens.h"
#include "games/texts/GameTextFileList.h"
#include "games/texts/GameTextFileUtils.h"
#include "games/texts/GameTextValidator.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "platform/text/StringTables.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <set>

namespace {

const std::string kContent = LUM_REAL_CONTENT_DIR;
const std::string kPackages = LUM_PACKAGE_DIR;

std::string gameFolder(int game)
{
    return kContent + "/games/Game" + std::to_string(game);
}

std::vector<PackageEntry> sourcesOf(int game)
{
    auto sources = loadGameTextSources(gameFolder(game), game);
    EXPECT_TRUE(sources.problems.empty()) << "game " << game << ": " << sources.problems.front();
    return sources.entries;
}

std::string lower(std::string s)
{
    for (auto& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// One item of a game text as its game reads it: the words of a line (games 1 and 2), its sets
// (games 3 and 4) or, for Search/Scan, one token of the page.
using Item = std::vector<std::string>;

constexpr int kWordsPerLine[] = {4, 5}; // Eye-Span, Eye-Span Comprehension
constexpr int kSetsPerLine[] = {FlashGameText::kTachistoscopeSets, FlashGameText::kFlashCardSets};

std::vector<Item> itemsOfRecords(const std::vector<GameWordRec>& records, int fields)
{
    std::vector<Item> items;
    for (const GameWordRec& record : records) {
        Item item;
        if (fields == 0)
            item.push_back(record.wordText().bytes());
        for (int field = 1; field <= fields; ++field)
            item.emplace_back(record.textField(field).bytes());
        items.push_back(std::move(item));
    }
    return items;
}

// The items of an installed text through its game's own loader, as a game readied with that
// text reads them; nothing when the game would refuse the text or take another one.
std::optional<std::vector<Item>> loadedItems(int game, const std::string& name)
{
    GameTextFileList texts(static_cast<std::uint32_t>(game));
    const platform::MacRomanText stored = platform::utf8ToMacRoman(name).value_or(platform::MacRomanText());
    const int index = texts.findFileName(stored);
    if (index < 0)
        return std::nullopt;
    if (game <= 2) {
        std::vector<GameWordRec> records;
        const int words = kWordsPerLine[game - 1];
        if (!EyeSpanText::loadWords(texts.list(), stored, words, records) || records.empty())
            return std::nullopt;
        return itemsOfRecords(records, words);
    }
    if (game <= 4) {
        const int sets = kSetsPerLine[game - 3];
        if (FlashGameText::chosenName(texts.list(), stored) != name)
            return std::nullopt;
        const auto records = FlashGameText::load(texts.list(), stored, sets);
        if (!records)
            return std::nullopt;
        return itemsOfRecords(*records, sets);
    }
    const auto bytes = GameTextFileUtils::readGameText(texts.list().getFSRefAtIndex(index));
    if (!bytes)
        return std::nullopt;
    const auto records = ScanTokens::items(*bytes);
    if (!ScanTokens::hasWord(records))
        return std::nullopt;
    return itemsOfRecords(records, 0);
}

int wordsOf(const std::string& text)
{
    int words = 0;
    bool inWord = false;
    for (char c : text) {
        const bool wordByte = c != ' ' && c != '\r' && c != '\n';
        words += wordByte && !inWord;
        inWord = wordByte;
    }
    return words;
}

// Written apart from the texts, so that every fact is set down twice.
const std::map<std::string, std::string> kStateCapitals = {
    {"Alabama", "Montgomery"},
    {"Alaska", "Juneau"},
    {"Arizona", "Phoenix"},
    {"Arkansas", "Little Rock"},
    {"California", "Sacramento"},
    {"Colorado", "Denver"},
    {"Connecticut", "Hartford"},
    {"Delaware", "Dover"},
    {"Florida", "Tallahassee"},
    {"Georgia", "Atlanta"},
    {"Hawaii", "Honolulu"},
    {"Idaho", "Boise"},
    {"Illinois", "Springfield"},
    {"Indiana", "Indianapolis"},
    {"Iowa", "Des Moines"},
    {"Kansas", "Topeka"},
    {"Kentucky", "Frankfort"},
    {"Louisiana", "Baton Rouge"},
    {"Maine", "Augusta"},
    {"Maryland", "Annapolis"},
    {"Massachusetts", "Boston"},
    {"Michigan", "Lansing"},
    {"Minnesota", "Saint Paul"},
    {"Mississippi", "Jackson"},
    {"Missouri", "Jefferson City"},
    {"Montana", "Helena"},
    {"Nebraska", "Lincoln"},
    {"Nevada", "Carson City"},
    {"New Hampshire", "Concord"},
    {"New Jersey", "Trenton"},
    {"New Mexico", "Santa Fe"},
    {"New York", "Albany"},
    {"North Carolina", "Raleigh"},
    {"North Dakota", "Bismarck"},
    {"Ohio", "Columbus"},
    {"Oklahoma", "Oklahoma City"},
    {"Oregon", "Salem"},
    {"Pennsylvania", "Harrisburg"},
    {"Rhode Island", "Providence"},
    {"South Carolina", "Columbia"},
    {"South Dakota", "Pierre"},
    {"Tennessee", "Nashville"},
    {"Texas", "Austin"},
    {"Utah", "Salt Lake City"},
    {"Vermont", "Montpelier"},
    {"Virginia", "Richmond"},
    {"Washington", "Olympia"},
    {"West Virginia", "Charleston"},
    {"Wisconsin", "Madison"},
    {"Wyoming", "Cheyenne"},
};

const std::map<std::string, std::string> kWorldCapitals = {
    {"Argentina", "Buenos Aires"},
    {"Australia", "Canberra"},
    {"Austria", "Vienna"},
    {"Belgium", "Brussels"},
    {"Brazil", "Brasilia"},
    {"Canada", "Ottawa"},
    {"Chile", "Santiago"},
    {"China", "Beijing"},
    {"Colombia", "Bogota"},
    {"Czech Republic", "Prague"},
    {"Denmark", "Copenhagen"},
    {"Egypt", "Cairo"},
    {"Finland", "Helsinki"},
    {"France", "Paris"},
    {"Germany", "Berlin"},
    {"Greece", "Athens"},
    {"Hungary", "Budapest"},
    {"India", "New Delhi"},
    {"Ireland", "Dublin"},
    {"Italy", "Rome"},
    {"Japan", "Tokyo"},
    {"Kenya", "Nairobi"},
    {"Mexico", "Mexico City"},
    {"Morocco", "Rabat"},
    {"New Zealand", "Wellington"},
    {"Nigeria", "Abuja"},
    {"Norway", "Oslo"},
    {"Peru", "Lima"},
    {"Poland", "Warsaw"},
    {"Portugal", "Lisbon"},
    {"Russia", "Moscow"},
    {"South Korea", "Seoul"},
    {"Spain", "Madrid"},
    {"Sweden", "Stockholm"},
    {"Switzerland", "Bern"},
    {"Thailand", "Bangkok"},
    {"Turkey", "Ankara"},
    {"Vietnam", "Hanoi"},
};

const std::map<std::string, std::string> kElementSymbols = {
    {"Aluminum", "Al"},
    {"Argon", "Ar"},
    {"Beryllium", "Be"},
    {"Boron", "B"},
    {"Calcium", "Ca"},
    {"Carbon", "C"},
    {"Chlorine", "Cl"},
    {"Chromium", "Cr"},
    {"Cobalt", "Co"},
    {"Copper", "Cu"},
    {"Fluorine", "F"},
    {"Gold", "Au"},
    {"Helium", "He"},
    {"Hydrogen", "H"},
    {"Iodine", "I"},
    {"Iron", "Fe"},
    {"Lead", "Pb"},
    {"Lithium", "Li"},
    {"Magnesium", "Mg"},
    {"Manganese", "Mn"},
    {"Mercury", "Hg"},
    {"Neon", "Ne"},
    {"Nickel", "Ni"},
    {"Nitrogen", "N"},
    {"Oxygen", "O"},
    {"Phosphorus", "P"},
    {"Platinum", "Pt"},
    {"Potassium", "K"},
    {"Silicon", "Si"},
    {"Silver", "Ag"},
    {"Sodium", "Na"},
    {"Sulfur", "S"},
    {"Tin", "Sn"},
    {"Titanium", "Ti"},
    {"Tungsten", "W"},
    {"Uranium", "U"},
    {"Zinc", "Zn"},
};

// The cards of every Flash Card text whose name contains the topic.
std::vector<Item> cardsAbout(const std::string& topic)
{
    std::vector<Item> cards;
    for (const auto& e : sourcesOf(4)) {
        if (e.name.bytes().find(topic) == std::string::npos)
            continue;
        const auto records = FlashGameText::parseText(e.content, FlashGameText::kFlashCardSets);
        EXPECT_TRUE(records) << e.name.bytes();
        if (!records)
            continue;
        const auto items = itemsOfRecords(*records, FlashGameText::kFlashCardSets);
        cards.insert(cards.end(), items.begin(), items.end());
    }
    return cards;
}

// Each card flashes a key of the table, asks about it, gives its value as the answer and no
// wrong answer that is that value; the cards cover the table once.
void expectCardsMatch(const std::string& topic, const std::map<std::string, std::string>& facts)
{
    SCOPED_TRACE(topic);
    std::set<std::string> seen;
    for (const Item& card : cardsAbout(topic)) {
        SCOPED_TRACE(card[0]);
        auto fact = facts.find(card[0]);
        ASSERT_NE(fact, facts.end());
        EXPECT_TRUE(seen.insert(card[0]).second) << "asked twice";
        EXPECT_NE(lower(card[1]).find(lower(card[0])), std::string::npos) << card[1];
        EXPECT_EQ(card[2], fact->second);
        for (std::size_t wrong = 3; wrong < 6; ++wrong)
            EXPECT_NE(lower(card[wrong]), lower(fact->second));
    }
    EXPECT_EQ(seen.size(), facts.size());
}

} // namespace

TEST(BuiltInGameTexts, EveryTextPassesItsGamesCheckAndGivesItsGameItems)
{
    lumtest::TempDataFolder data;
    data.seams().useSourceStringTables();
    data.root().mkdir("Lumivarro/Library");
    for (int game = kFirstGameNumber; game <= kLastGameNumber; ++game) {
        lumtest::installGameTexts(data, game);
        const auto entries = sourcesOf(game);
        EXPECT_GE(entries.size(), 3u) << "game " << game;
        for (const auto& e : entries) {
            const std::string name = platform::macRomanToUtf8(e.name);
            SCOPED_TRACE("game " + std::to_string(game) + ": " + name);
            EXPECT_EQ(name.front(), '#');
            EXPECT_LE(e.name.size(), kMaxGameTextNameBytes);
            const auto fault = GameTextValidator::validateStored(game, e.content);
            EXPECT_FALSE(fault) << fault->message;
            EXPECT_TRUE(e.content.size() >= 2 && e.content.compare(e.content.size() - 2, 2, "\r\n") == 0);

            const auto items = loadedItems(game, name);
            ASSERT_TRUE(items) << "the game would not load it";
            EXPECT_TRUE(data.seams().alerts().shown().empty()) << "the player was told something";
            if (game == 5) {
                const int words = wordsOf(e.content);
                EXPECT_GE(words, 150);
                EXPECT_LE(words, 400);
                const auto found = std::count_if(
                    items->begin(), items->end(), [](const Item& token) { return ScanTokens::isWord(token[0]); });
                EXPECT_EQ(found, words) << "a word the page would split";
                continue;
            }
            // Ten answers more right than wrong win a level: a text has at least ten items, and
            // a player meets each of them before any comes round again.
            EXPECT_GE(items->size(), 10u);
            std::set<Item> distinct(items->begin(), items->end());
            EXPECT_EQ(distinct.size(), items->size()) << "an item comes twice";
            for (const Item& item : *items) {
                // What an item offers to tell apart must differ: the words of a line, the four
                // sets to pick from, the answers of a card (compared as the card compares them).
                std::set<std::string> choices;
                const std::size_t first = game == 4 ? 2 : 0;
                for (std::size_t i = first; i < item.size(); ++i)
                    choices.insert(game == 4
                            ? TypedAnswer::comparable(platform::macRomanToUtf8(platform::MacRomanText(item[i])))
                            : item[i]);
                EXPECT_EQ(choices.size(), item.size() - first) << item[0];
            }
        }
    }
}

TEST(BuiltInGameTexts, EachGamesDefaultAndNamedTextsAreThere)
{
    const std::map<int, std::vector<std::string>> names = {
        {1, {"# Game Text 1", "# Game Text 2", "# Game Text 3"}},
        {2, {"# Game Text 1", "# Game Text 2", "# Game Text 3"}},
        {3, {"# Game Text 1", "# Game Text 2", "# Game Text 3"}},
        {4,
            {"# 01 - US State Capitals 1", "# 02 - US State Capitals 2", "# 03 - US State Capitals 3",
                "# 04 - US State Capitals 4", "# 05 - US State Capitals 5"}},
        {5, {"# Reading 1", "# Reading 2", "# Reading 3", "# Reading 4", "# Reading 5", "# Reading 6"}},
    };
    for (const auto& [game, wanted] : names) {
        std::set<std::string> present;
        for (const auto& e : sourcesOf(game))
            present.insert(platform::macRomanToUtf8(e.name));
        EXPECT_TRUE(present.count(GameOptions::defaultTextName(game))) << "game " << game;
        for (const auto& name : wanted)
            EXPECT_TRUE(present.count(name)) << "game " << game << ": " << name;
    }
    // Flash Card texts are numbered in the order the list shows them.
    static const std::regex numbered(R"(^# (\d\d) - \S.*$)");
    int expected = 1;
    for (const auto& e : sourcesOf(4)) {
        std::smatch m;
        const std::string name = platform::macRomanToUtf8(e.name);
        ASSERT_TRUE(std::regex_match(name, m, numbered)) << name;
        EXPECT_EQ(std::stoi(m[1]), expected++) << name;
    }
}

TEST(BuiltInGameTexts, FlashCardFactsAreRight)
{
    expectCardsMatch("US State Capitals", kStateCapitals);
    expectCardsMatch("World Capitals", kWorldCapitals);
    expectCardsMatch("Chemical Symbols", kElementSymbols);

    static const std::regex sum(R"(^(\d+) ([-+x/]) (\d+)$)");
    const auto sums = cardsAbout("Arithmetic");
    EXPECT_GE(sums.size(), 20u);
    for (const Item& card : sums) {
        SCOPED_TRACE(card[0]);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(card[0], m, sum));
        const int a = std::stoi(m[1]);
        const int b = std::stoi(m[3]);
        const char op = m[2].str()[0];
        ASSERT_TRUE(op != '/' || (b != 0 && a % b == 0)) << "no whole quotient";
        const int result = op == '+' ? a + b : op == '-' ? a - b : op == 'x' ? a * b : a / b;
        EXPECT_EQ(card[2], std::to_string(result));
        for (std::size_t wrong = 3; wrong < 6; ++wrong)
            EXPECT_NE(card[wrong], std::to_string(result));
    }
}

// The example line of a game's help in the text editor: after "for example: ", as many words
// (games 1 and 2) or quoted sets (games 3 and 4) as a line of the game holds.
std::string exampleOf(const std::string& help, int game)
{
    const std::string lead = "for example: ";
    const std::size_t at = help.find(lead);
    if (at == std::string::npos)
        return {};
    const std::string rest = help.substr(at + lead.size());
    std::size_t end = 0;
    if (game <= 2) {
        for (int word = 0; word < kWordsPerLine[game - 1] && end != std::string::npos; ++word)
            end = rest.find_first_of(" .", end + (word > 0));
    } else {
        for (int quote = 0; quote < 2 * kSetsPerLine[game - 3] && end != std::string::npos; ++quote)
            end = rest.find('"', end + (quote > 0));
        if (end != std::string::npos)
            ++end;
    }
    return end == std::string::npos ? std::string() : rest.substr(0, end);
}

TEST(BuiltInGameTexts, TheEditorsHelpSaysEachGamesRuleWithAnExampleLineOfItsOwnTexts)
{
    std::map<std::string, std::string, std::less<>> display;
    ASSERT_TRUE(platform::StringTables::parse(lumtest::readAll(kContent + "/../strings/Display.strings"), display));
    const std::pair<int, const char*> helps[]
        = {{1, DisplayKeys::kEyeSpanDescript}, {2, DisplayKeys::kEyeSpanCompDescript},
            {3, DisplayKeys::kTachistoscopeDescript}, {4, DisplayKeys::kFlashCardDescript}};
    for (const auto& [game, key] : helps) {
        SCOPED_TRACE(key);
        ASSERT_EQ(display.count(key), 1u);
        const std::string& help = display.find(key)->second;
        const std::string example = exampleOf(help, game);
        ASSERT_FALSE(example.empty()) << help;
        const auto fault = GameTextValidator::validateText(game, example);
        EXPECT_FALSE(fault) << example << ": " << fault->message;
        // A line the built-in texts hold, so the example plays as the game means it to.
        bool shipped = false;
        for (const auto& e : sourcesOf(game))
            shipped = shipped
                || ("\r\n" + platform::macRomanToUtf8(platform::MacRomanText(e.content)))
                        .find("\r\n" + example + "\r\n")
                    != std::string::npos;
        EXPECT_TRUE(shipped) << example;
    }
    // Eye-Span Comprehension's words have parts of their own: the help names them.
    const std::string& comprehension = display.find(DisplayKeys::kEyeSpanCompDescript)->second;
    EXPECT_NE(comprehension.find("Word 1 is the odd word"), std::string::npos);
    EXPECT_NE(comprehension.find("words 2 to 5 are the group"), std::string::npos);

    EXPECT_EQ(exampleOf("five words, for example: a b c d e (and more).", 2), "a b c d e");
    EXPECT_EQ(exampleOf("for example: a b c", 1), "");
    EXPECT_EQ(exampleOf("for example: \"a\" \"b\" \"c\" \"d\". Then", 3), "\"a\" \"b\" \"c\" \"d\"");
    EXPECT_EQ(exampleOf("no example", 3), "");
}

TEST(BuiltInGameTexts, PackagesInstallTheTextsAndNeverAUsersOwn)
{
    lumtest::TempDataFolder data;
    data.seams().useSourceStringTables();
    data.root().mkdir("Lumivarro/Library");
    for (int game = kFirstGameNumber; game <= kLastGameNumber; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        const std::string package = "Game" + std::to_string(game) + ".pkt";
        ASSERT_EQ(platform::fs::copyFileData(kPackages + "/" + package, data.resources() + package), 0);
        const std::string folder = data.dataFolder() + "Library/Game" + std::to_string(game) + "/";

        // The first start: the package holds exactly the sources.
        GameTextPackageUnpacker first(nullptr);
        ASSERT_TRUE(first.startUnpacking(package, game, GameTextFileUtils::getGameNameByNumber(game)));
        first.runToEnd();
        ASSERT_FALSE(first.hadError());
        const auto entries = sourcesOf(game);
        GameTextFileList list(static_cast<std::uint32_t>(game));
        EXPECT_EQ(list.getListCount(), static_cast<int>(entries.size()));
        for (const auto& e : entries)
            EXPECT_EQ(lumtest::readAll(folder + platform::macRomanToUtf8(e.name)), e.content);

        // A new player's record names a text the game finds in its folder.
        GameOptionsRec rec {};
        GameOptions::getDefaultsForGame(game, 1, rec, list.list());
        EXPECT_GE(list.findFileName(rec.textFile.text()), 0) << rec.textFile.text().bytes();
        if (game == 5) {
            // The search time of a page or two of prose: some seconds, not minutes.
            EXPECT_GT(rec.flashTime, GameOptions::kMinSearchTime);
            EXPECT_LE(rec.flashTime, 90000);
        }

        // A user's own texts, one of them a changed copy of a built-in text; a built-in text
        // changed behind the program's back. Installing again restores the built-in text only.
        const std::string builtIn = platform::macRomanToUtf8(entries.front().name);
        data.root().write("Lumivarro/Library/Game" + std::to_string(game) + "/Mine", "my own\r\n");
        data.root().write("Lumivarro/Library/Game" + std::to_string(game) + "/" + builtIn.substr(2), "my copy\r\n");
        data.root().write("Lumivarro/Library/Game" + std::to_string(game) + "/" + builtIn, "changed\r\n");
        GameTextPackageUnpacker again(nullptr);
        ASSERT_TRUE(again.startUnpacking(package, game, GameTextFileUtils::getGameNameByNumber(game)));
        again.runToEnd();
        EXPECT_EQ(again.filesWritten(), 1);
        EXPECT_EQ(lumtest::readAll(folder + builtIn), entries.front().content);
        EXPECT_EQ(lumtest::readAll(folder + "Mine"), "my own\r\n");
        EXPECT_EQ(lumtest::readAll(folder + builtIn.substr(2)), "my copy\r\n");

        // And with everything in place, installing does nothing at all.
        GameTextPackageUnpacker inPlace(nullptr);
        EXPECT_FALSE(inPlace.startUnpacking(package, game, GameTextFileUtils::getGameNameByNumber(game)));
        EXPECT_TRUE(inPlace.upToDate());
        EXPECT_EQ(
            GameTextFileList(static_cast<std::uint32_t>(game)).getListCount(), static_cast<int>(entries.size()) + 2);
    }
    EXPECT_TRUE(data.seams().alerts().shown().empty());
}
