// Checks the built-in game texts: each passes its game's line check and gives its game items
// the way the game reads them, the facts of the flash cards are right, the packages the build
// made hold exactly the sources, and installing them never touches a user's own texts.
#include "tools/ContentSources.h"

#include "core/packages/GameTextPackageUnpacker.h"
#include "core/packages/PackageWriter.h"
#include "games/records/GameOptions.h"
#include "games/texts/GameTextFileList.h"
#include "games/texts/GameTextFileUtils.h"
#include "games/texts/GameTextValidator.h"
#include "platform/FileSystem.h"
#include "platform/MacRoman.h"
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

// One item of a game text: its words (games 1 and 2), sets (games 3 and 4) or, for
// Search/Scan, its words and runs of blanks.
using Item = std::vector<std::string>;

// The items of a stored text as the games read them. The line games take lines up to the first
// empty one or the end (an unfinished last line is not taken); a line of 256 bytes or more, or
// a lone CR at the very end, fails the text; games 1 and 2 split a line at its blanks (the last
// word is the rest), games 3 and 4 take what stands between pairs of quotes and fail a line
// that has too few. Search/Scan reads words, runs of blanks and line ends. Nothing: fails.
std::optional<std::vector<Item>> itemsOf(int game, const std::string& text)
{
    std::vector<Item> items;
    if (game == 5) {
        std::size_t at = 0;
        while (at < text.size()) {
            if (text[at] == '\r') {
                at += 2;
                continue;
            }
            const bool blank = text[at] == ' ';
            std::size_t end = at;
            while (end < text.size() && text[end] != '\r' && (text[end] == ' ') == blank)
                ++end;
            if (!blank)
                items.push_back({text.substr(at, end - at)});
            at = end;
        }
        return items;
    }
    const std::size_t parts = std::array<std::size_t, 5> {4, 5, 4, 6, 0}[static_cast<std::size_t>(game - 1)];
    std::size_t at = 0;
    while (true) {
        const std::size_t cr = text.find('\r', at);
        if (cr == std::string::npos)
            return text.size() - at >= 256 ? std::nullopt : std::optional(items);
        if (cr - at >= 256 || cr + 1 >= text.size())
            return std::nullopt;
        const std::string line = text.substr(at, cr - at);
        at = cr + 2;
        if (line.empty())
            return items;
        Item item;
        if (game <= 2) {
            std::size_t from = 0;
            while (item.size() + 1 < parts) {
                const std::size_t blank = line.find(' ', from);
                item.push_back(line.substr(from, blank == std::string::npos ? std::string::npos : blank - from));
                from = blank == std::string::npos ? line.size() : blank + 1;
            }
            item.push_back(line.substr(std::min(from, line.size())));
        } else {
            std::size_t from = 0;
            while (item.size() < parts) {
                const std::size_t open = line.find('"', from);
                const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
                if (close == std::string::npos)
                    return std::nullopt;
                item.push_back(line.substr(open + 1, close - open - 1));
                from = close + 1;
            }
        }
        items.push_back(item);
    }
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
        if (e.name.find(topic) == std::string::npos)
            continue;
        auto items = itemsOf(4, e.content);
        EXPECT_TRUE(items) << e.name;
        if (items)
            cards.insert(cards.end(), items->begin(), items->end());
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
    for (int game = kFirstGameNumber; game <= kLastGameNumber; ++game) {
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

            const auto items = itemsOf(game, e.content);
            ASSERT_TRUE(items) << "the game would not load it";
            if (game == 5) {
                const int words = wordsOf(e.content);
                EXPECT_GE(words, 150);
                EXPECT_LE(words, 400);
                EXPECT_EQ(static_cast<int>(items->size()), words);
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
                    choices.insert(game == 4 ? lower(item[i]) : item[i]);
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
        EXPECT_GE(list.findFileName(rec.textFile), 0) << rec.textFile;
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
