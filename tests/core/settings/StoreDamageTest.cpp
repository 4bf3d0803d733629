// Every store against what anybody may leave in the world-writable data folder in place of its
// file: damaged bytes, files of the wrong size or kind, pipes, folders and planted links. One
// table of stores (a small adapter each) is crossed with one table of cases.
#include "core/MacRomanFields.h"
#include "core/SettingsTestSupport.h"
#include "core/control/LumVersion.h"
#include "core/messages/ErrorKeys.h"
#include "core/records/BrsRec.h"
#include "core/records/FilterRec.h"
#include "core/records/MiscRec.h"
#include "core/records/OptRec.h"
#include "core/records/RecordBytes.h"
#include "core/records/ScoreRec.h"
#include "core/settings/CurrentOptions.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/FilterOptions.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "core/settings/StandardOptions.h"
#include "core/settings/StoredFileRules.h"
#include "core/settings/WindowFrames.h"
#include "core/users/Classes.h"
#include "core/users/ScoresList.h"
#include "platform/files/FileSystem.h"
#include "platform/text/PropertyList.h"
#include "reading/stores/BookMarks.h"
#include "reading/stores/KeyMapping.h"
#include "reading/stores/RecentDocuments.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::PlistValue;

namespace {

// Each value names one thing that plant() puts where the store's file belongs. The switch there
// has no default branch, so a new value needs its own case in it, and it runs only once it also
// has a row in kDamageCases.
enum class Damage {
    Empty,
    Truncated,
    Garbage,
    WrongTypes,
    // Sixty-four times 2^30 bytes, 68,719,476,736 in all. The test compares only the size of this
    // file and never reads it back.
    Sparse64GiB,
    JustOverTheLimit,
    Fifo,
    Folder,
    LinkOutside,
};

/// One store as the tests drive it, through its own interface only.
struct StoreAdapter {
    // Forms the first half of the test name and of the failure text. Two stores with the same
    // label would clash, because gtest wants different names within one suite.
    const char* label;
    // A function and not a finished string, since the table is built once for the whole program
    // while the data folder belongs to the test that is running.
    std::function<std::string()> path;
    // The largest file the store will read. A record store gives its exact record size here, so
    // for it one byte more is already too long.
    std::uint64_t maxBytes;
    /// A good file that is not the defaults, so that a store which read it would show it.
    std::function<std::string()> goodFile;
    /// A property list whose types are not the store's; nothing for a record store.
    std::function<std::optional<std::string>()> wrongTypesFile;
    /// A fresh store loads its file; true when it then holds its defaults.
    std::function<bool()> loadsTheDefaults;
    /// The text the user is shown when the damaged file has been kept as keptAs.
    std::function<std::string(const std::string& keptAs)> damagedText;
    /// A fresh store loads; the answer saves a change of it through the same store.
    std::function<std::function<void()>()> loadForSaving;
    /// A fresh store loads and holds the change saved above.
    std::function<bool()> holdsTheChange;
    /// Cases this store does not count as damage, each with its reason.
    std::vector<std::pair<Damage, const char*>> exempt;

    // Looks the case up in the short exempt list. A null answer means that the case counts as
    // damage; otherwise the reason goes into the test's trace and the test takes its other branch.
    const char* exemption(Damage d) const
    {
        for (const auto& [damage, reason] : exempt)
            if (damage == d)
                return reason;
        return nullptr;
    }
};

// The alert text takes two strings in this order: the full path of the store's file, then the name
// it was kept under. The class list and the score list have texts of their own with other strings.
std::string settingsText(const std::string& path, const std::string& keptAs)
{
    return formatWithStrings(LumAlert::errorText(ErrorKeys::kSettingsFileDamaged), {path, keptAs});
}

std::string plist(PlistValue::Dict dict)
{
    return platform::serializePropertyList(PlistValue(std::move(dict)));
}

// Nothing is put between folder and name, so the folder has to end in its own slash.
std::string userFile(const std::string& name)
{
    return lumtest::loggedOnUserFolder() + name;
}

// Serves twice: as the record a store must hold after refusing its file, and as the base on which
// the saved change is made.
OptRec optionDefaults()
{
    OptRec r;
    StandardOptions::defaultWindowOptions(r);
    return r;
}

// The expected values are spelled out here and not asked of FilterOptions, so a change of that
// store's defaults makes the filter tests fail until this function follows. Fields not named keep
// what FilterRec starts with.
FilterRec filterDefaults()
{
    FilterRec f;
    f.viewOption = 2;
    f.excludeRepeatedCanceledFS = 1;
    f.alwaysMatchBRS = 1;
    lumtest::putText(f.partialNameSP, "Level 03");
    lumtest::putText(f.partialNameFS, "Level 03");
    return f;
}

// Only the speed differs between two scores made here: 250 goes into the good file and 321 into
// the saved change, which is how the tests tell them apart.
ScoreRec aScore(std::int32_t speed)
{
    ScoreRec rec;
    rec.speedValue = speed;
    rec.percentComp = 80;
    rec.seconds = 1000;
    ScoreRec::setField(rec.name, "Story");
    ScoreRec::setField(rec.setName, "Set");
    rec.normalMode = 1;
    return rec;
}

// A store of one fixed-size record, so there is no file of wrong types. Garbage of the full record
// size is not exempt: the store is expected to refuse it, while half a record is accepted.
StoreAdapter optionsStore()
{
    return {
        .label = "options",
        .path = [] { return userFile("options"); },
        .maxBytes = kOptRecSize,
        .goodFile =
            [] {
                // This record has to differ from optionDefaults(). If they were equal, a store
                // that wrongly read the good file through a link would still seem to hold its
                // defaults.
                OptRec rec;
                StandardOptions::getStandardOption(rec, 4012);
                return encodeOptRec(rec);
            },
        .wrongTypesFile = [] { return std::nullopt; },
        .loadsTheDefaults =
            [] {
                CurrentOptions options(lumtest::loggedOnUserFolder, lumtest::alerts());
                (void)options.loadOptionsFile();
                OptRec held;
                options.getOptions(held);
                return lumtest::optRecText(held) == lumtest::optRecText(optionDefaults());
            },
        .damagedText = [](const std::string& keptAs) { return settingsText(userFile("options"), keptAs); },
        .loadForSaving =
            [] {
                // The returned function shares ownership of the store, so the very object that
                // loaded the file is still alive to save later. A shared pointer is used because
                // std::function needs something it can copy.
                auto options = std::make_shared<CurrentOptions>(lumtest::loggedOnUserFolder, lumtest::alerts());
                (void)options->loadOptionsFile();
                return std::function<void()>([options] {
                    OptRec rec = optionDefaults();
                    rec.speed = 612;
                    options->setOptions(rec);
                });
            },
        .holdsTheChange =
            [] {
                CurrentOptions options(lumtest::loggedOnUserFolder, lumtest::alerts());
                // The load must report success as well. A fresh object is used, so the value can
                // come only from the file and not from the memory of the store that saved it.
                if (!options.loadOptionsFile())
                    return false;
                OptRec held;
                options.getOptions(held);
                return held.speed == 612;
            },
        .exempt = {{Damage::Truncated,
            "a short record reads zero-filled: the fields past its end were never filled, as in the "
            "files of earlier versions"}},
    };
}

// This store is loaded by user name. The path above it must be the file that loading for "Ada"
// reads, so the adapter holds only while Ada is the logged-on user.
StoreAdapter prefsStore()
{
    return {
        .label = "prefs",
        .path = [] { return userFile("prefs"); },
        .maxBytes = kPropertyListMaxBytes,
        .goodFile =
            [] {
                return plist({{PrefKeys::kReadTime, 99}, {PrefKeys::kTabLabel, "Reading"}});
            },
        .wrongTypesFile =
            [] {
                // Only the tab label has the wrong type; the read time is a proper 99. The file
                // must be refused as a whole, since a store that kept the 99 would fail the
                // comparison with the default table.
                return plist({{PrefKeys::kReadTime, 99}, {PrefKeys::kTabLabel, PlistValue::Array {"Reading"}}});
            },
        .loadsTheDefaults =
            [] {
                CurrentPrefs prefs(ObjUtils::userFolderPath, lumtest::alerts());
                (void)prefs.loadPrefsFileForUser("Ada");
                for (const auto& [key, value] : CurrentPrefs::defaultTable()) {
                    // Strings are compared as text and everything else as a number. The key must
                    // also be present, so that an equal value alone does not pass.
                    const bool same = value.isString() ? prefs.stringValue(key) == value.toString()
                                                       : prefs.doubleValue(key) == value.toReal();
                    if (!prefs.hasKey(key) || !same)
                        return false;
                }
                return true;
            },
        .damagedText = [](const std::string& keptAs) { return settingsText(userFile("prefs"), keptAs); },
        .loadForSaving =
            [] {
                auto prefs = std::make_shared<CurrentPrefs>(ObjUtils::userFolderPath, lumtest::alerts());
                (void)prefs->loadPrefsFileForUser("Ada");
                return std::function<void()>([prefs] { prefs->setIntValue(10, PrefKeys::kReadTime); });
            },
        .holdsTheChange =
            [] {
                CurrentPrefs prefs(ObjUtils::userFolderPath, lumtest::alerts());
                return prefs.loadPrefsFileForUser("Ada") && prefs.intValue(PrefKeys::kReadTime) == 10;
            },
        .exempt = {},
    };
}

StoreAdapter globalConfigStore()
{
    auto path = [] { return lumtest::dataFolder() + "globalConfig"; };
    return {
        .label = "globalConfig",
        .path = path,
        .maxBytes = kPropertyListMaxBytes,
        .goodFile =
            [] {
                return plist({{"LowSpeedKey", 33}, {"FontNameKey", "Courier"}});
            },
        .wrongTypesFile =
            [] {
                // The speed is a text where the good file has the number 33. The font name stays
                // right, so a store that keeps the valid half of the file is caught by the
                // comparison of the defaults.
                return plist({{"LowSpeedKey", "thirty-three"}, {"FontNameKey", "Courier"}});
            },
        .loadsTheDefaults =
            [] {
                GlobalOptions options(lumtest::dataFolder, lumtest::alerts());
                options.loadOptionsPlist();
                BrsRec rule;
                options.getBRSValues(rule);
                MiscRec misc;
                options.getMiscValues(misc);
                BrsRec defaultRule;
                GlobalOptions::getBRSDefaults(defaultRule);
                MiscRec defaultMisc;
                GlobalOptions::getMiscDefaults(defaultMisc);
                // The values a store holds after loading include what the edition sets on top of
                // the plain defaults. Without this step the expected record would lack those
                // settings. The BRS rule is compared without it.
                GlobalOptions::applyEditionValues(defaultMisc, LumVersion::lumVersion());
                return rule == defaultRule && misc == defaultMisc;
            },
        .damagedText = [path](const std::string& keptAs) { return settingsText(path(), keptAs); },
        .loadForSaving =
            [] {
                auto options = std::make_shared<GlobalOptions>(lumtest::dataFolder, lumtest::alerts());
                options->loadOptionsPlist();
                return std::function<void()>([options] {
                    BrsRec rule;
                    GlobalOptions::getBRSDefaults(rule);
                    rule.lowSpeed = 33;
                    options->saveBRSValues(rule);
                });
            },
        .holdsTheChange =
            [] {
                GlobalOptions options(lumtest::dataFolder, lumtest::alerts());
                BrsRec rule;
                // No load is called first: a fresh store has to bring in its file by itself when
                // it is asked for values.
                options.getBRSValues(rule);
                return rule.lowSpeed == 33u;
            },
        .exempt = {},
    };
}

// A store of fixed size made of four records. Right-sized garbage is exempt, since any bytes can
// be read as those records, but a file cut in half is still damage.
StoreAdapter filterStore()
{
    return {
        .label = "filter",
        .path = [] { return userFile("filter"); },
        .maxBytes = FilterOptions::kFileSize,
        .goodFile =
            [] {
                // Four records stand end to end: rule, filter, rule, filter. With B and F for the
                // two record sizes they start at 0, B, B + F and 2B + F. Both filters get view
                // option 3 where the default is 2, so reading either one would show.
                RecordBytes image(FilterOptions::kFileSize);
                BrsRec rule;
                GlobalOptions::getBRSDefaults(rule);
                FilterRec filter = filterDefaults();
                filter.viewOption = 3;
                writeBrsRec(image, 0, rule);
                writeFilterRec(image, kBrsRecSize, filter);
                writeBrsRec(image, kBrsRecSize + kFilterRecSize, rule);
                writeFilterRec(image, 2 * kBrsRecSize + kFilterRecSize, filter);
                return image.bytes();
            },
        .wrongTypesFile = [] { return std::nullopt; },
        .loadsTheDefaults =
            [] {
                FilterOptions filters(lumtest::loggedOnUserFolder, lumtest::alerts());
                filters.loadOptionsFile();
                FilterRec view;
                FilterRec exported;
                filters.getViewFilterValues(view);
                filters.getExportFilterValues(exported);
                // Both filters are compared, because a store that refused one pair of records and
                // kept the other would look right through a single filter.
                return view == filterDefaults() && exported == filterDefaults();
            },
        .damagedText = [](const std::string& keptAs) { return settingsText(userFile("filter"), keptAs); },
        .loadForSaving =
            [] {
                auto filters = std::make_shared<FilterOptions>(lumtest::loggedOnUserFolder, lumtest::alerts());
                filters->loadOptionsFile();
                return std::function<void()>([filters] {
                    FilterRec view = filterDefaults();
                    view.viewOption = 1;
                    filters->saveViewFilterValues(view);
                });
            },
        .holdsTheChange =
            [] {
                FilterOptions filters(lumtest::loggedOnUserFolder, lumtest::alerts());
                FilterRec view;
                filters.getViewFilterValues(view);
                return view.viewOption == 1;
            },
        .exempt = {{Damage::Garbage,
            "a file of the right size is four records whatever its bytes: a view outside 1 to 3 reads as the "
            "self-paced view and the rest is kept"}},
    };
}

StoreAdapter windowFramesStore()
{
    auto path = [] { return lumtest::dataFolder() + "windowFrames"; };
    return {
        .label = "windowFrames",
        .path = path,
        .maxBytes = kPropertyListMaxBytes,
        .goodFile =
            [] {
                return plist({{"WindowFrame", "1 2 800 600"}});
            },
        .wrongTypesFile =
            [] {
                // Here the outermost value is wrong, a list in place of a dictionary. The other
                // property-list stores have their wrong type further inside.
                return platform::serializePropertyList(PlistValue(PlistValue::Array {"WindowFrame", "1 2 800 600"}));
            },
        .loadsTheDefaults =
            [] {
                WindowFrames frames(lumtest::dataFolder, lumtest::alerts());
                // This store has no default frame: holding the defaults means having nothing under
                // the name.
                return !frames.frame("WindowFrame").has_value();
            },
        .damagedText = [path](const std::string& keptAs) { return settingsText(path(), keptAs); },
        .loadForSaving =
            [] {
                // There is no separate load call, so a frame is asked for and its answer dropped.
                // This makes sure the file has been read before the test plants its link.
                auto frames = std::make_shared<WindowFrames>(lumtest::dataFolder, lumtest::alerts());
                (void)frames->frame("WindowFrame");
                return std::function<void()>([frames] { (void)frames->saveFrame("WindowFrame", {5, 6, 700, 500}); });
            },
        .holdsTheChange =
            [] {
                WindowFrames frames(lumtest::dataFolder, lumtest::alerts());
                const auto frame = frames.frame("WindowFrame");
                // These two numbers are enough to tell the saved frame from the good file: 5
                // against 1 for x, and 700 against 800 for the width.
                return frame && frame->x == 5 && frame->width == 700;
            },
        .exempt = {},
    };
}

// The store is given the folder itself and not a function that finds it, and it reads its file
// while it is constructed. So making the object is already the load, in each of the functions
// below.
StoreAdapter classesStore()
{
    // Builds the good and the wrong file in one shape, differing only in the type of the class
    // name: the text "Red" or the number 7. The name is thus the one thing that can make the store
    // refuse the file.
    auto classList = [](PlistValue name) {
        PlistValue::Dict entry {{"Class", std::move(name)}, {"Users", PlistValue::Array {"Ada"}}};
        return plist({{"Classes", PlistValue::Array {PlistValue(std::move(entry))}}});
    };
    return {
        .label = "classes",
        .path = [] { return lumtest::dataFolder() + "classes"; },
        .maxBytes = kPropertyListMaxBytes,
        .goodFile = [classList] { return classList("Red"); },
        .wrongTypesFile = [classList] { return classList(7); },
        .loadsTheDefaults = [] { return Classes(lumtest::dataFolder(), lumtest::alerts()).count() == 0; },
        .damagedText =
            [](const std::string& keptAs) {
                return formatWithStrings(LumAlert::errorText(ErrorKeys::kClassesFileDamaged), {keptAs});
            },
        .loadForSaving =
            [] {
                auto classes = std::make_shared<Classes>(lumtest::dataFolder(), lumtest::alerts());
                return std::function<void()>([classes] {
                    classes->addClass("Blue");
                    (void)classes->updateClasses();
                });
            },
        .holdsTheChange =
            [] {
                const Classes classes(lumtest::dataFolder(), lumtest::alerts());
                // The count matters as much as the name. The store began with no classes, so
                // exactly one is right; had it picked up "Red" from the link's target while
                // saving, there would be two.
                return classes.count() == 1 && classes.getClassNameAtIndex(0) == "Blue";
            },
        .exempt = {},
    };
}

// Like the class list, the scores are read by the constructor. An empty file is exempt here, but a
// list holding something other than a result is damage.
StoreAdapter scoresStore()
{
    return {
        .label = "scores",
        .path = [] { return userFile("Testres3m.db"); },
        .maxBytes = kPropertyListMaxBytes,
        .goodFile =
            [] {
                return plist({{"Scores", PlistValue::Array {aScore(250).toDictionary()}}});
            },
        .wrongTypesFile =
            [] {
                return plist({{"Scores", PlistValue::Array {"a text where a result belongs"}}});
            },
        .loadsTheDefaults
        = [] { return ScoresList("Ada", lumtest::loggedOnUserFolder(), lumtest::alerts()).count() == 0; },
        .damagedText =
            [](const std::string& keptAs) {
                return formatWithStrings(LumAlert::errorText(ErrorKeys::kScoresFileDamaged), {"Ada", keptAs});
            },
        .loadForSaving =
            [] {
                auto scores = std::make_shared<ScoresList>("Ada", lumtest::loggedOnUserFolder(), lumtest::alerts());
                return std::function<void()>([scores] { (void)scores->addScore(aScore(321)); });
            },
        .holdsTheChange =
            [] {
                const ScoresList scores("Ada", lumtest::loggedOnUserFolder(), lumtest::alerts());
                ScoreRec first;
                // One score and no more: a second would mean that the 250 from the link's target
                // had been mixed in with the 321 that was saved.
                return scores.count() == 1 && scores.score(first, 0) && first.speedValue == 321;
            },
        .exempt = {{Damage::Empty,
            "an empty score file holds no results yet: an earlier version created it empty before its "
            "first write"}},
    };
}

// The key map with its first function on F5 instead of Control D.
std::string keyMapFile(PlistValue firstValue)
{
    PlistValue::Array entries;
    // Writes an entry for every function with its default stroke. Only entry 0 takes the key code
    // passed in, so that a single entry decides whether a store has read this file.
    for (int i = 0; i < KeyMapping::kFunctionCount; ++i) {
        const KeyStroke s = KeyMapping::defaultStrokeByIndex(i);
        entries.push_back(PlistValue(PlistValue::Dict {{"KeyName", KeyMapping::functionByIndex(i)},
            {"notification", KeyMapping::notificationByIndex(i)},
            {"value", i == 0 ? firstValue : PlistValue(static_cast<int>(s.keyCode))}, {"shift", PlistValue(s.shift)},
            {"control", PlistValue(s.control)}}));
    }
    return plist({{"KeyMapping", PlistValue(std::move(entries))}});
}

StoreAdapter keyPrefsStore()
{
    // Goes through every function by index, because a file read only in part could change any one
    // of them.
    auto holdsDefaults = [](const KeyMapping& map) {
        for (int i = 0; i < KeyMapping::kFunctionCount; ++i)
            if (map.strokeAtIndex(i) != KeyMapping::defaultStrokeByIndex(i))
                return false;
        return true;
    };
    return {
        .label = "keyPrefs",
        .path = [] { return userFile("keyPrefs"); },
        .maxBytes = kPropertyListMaxBytes,
        .goodFile = [] { return keyMapFile(PlistValue(96)); },
        .wrongTypesFile =
            [] {
                return std::optional<std::string>(plist({{"KeyMapping", "Control D"}}));
            },
        .loadsTheDefaults =
            [holdsDefaults] {
                KeyMapping map(ObjUtils::userFolderPath, lumtest::alerts());
                (void)map.loadPrefsFileForUser("Ada");
                return holdsDefaults(map);
            },
        .damagedText = [](const std::string& keptAs) { return settingsText(userFile("keyPrefs"), keptAs); },
        .loadForSaving =
            [] {
                auto map = std::make_shared<KeyMapping>(ObjUtils::userFolderPath, lumtest::alerts());
                (void)map->loadPrefsFileForUser("Ada");
                // Key code 97 with shift and without control goes to the function at index 3. The
                // check below looks for the same stroke at the same index after a fresh load.
                return std::function<void()>([map] { (void)map->setKey(97, true, false, 3); });
            },
        .holdsTheChange =
            [] {
                KeyMapping map(ObjUtils::userFolderPath, lumtest::alerts());
                return map.loadPrefsFileForUser("Ada") && map.strokeAtIndex(3) == KeyStroke {97, true, false};
            },
        .exempt = {},
    };
}

StoreAdapter bookmarksStore()
{
    // Each call makes a fresh store, so nothing remembered from an earlier load can hide what is
    // in the file.
    auto open = [] { return BookMarks(lumtest::loggedOnUserFolder, lumtest::alerts()); };
    auto bookmarked = [] { return userFile("story.txt"); };
    return {
        .label = "bookmarks",
        .path = [] { return userFile("bookmarks"); },
        .maxBytes = kPropertyListMaxBytes,
        .goodFile =
            [bookmarked] {
                // The position is a text in the file although add() takes it as a number.
                PlistValue::Dict mark {{"Name", "Start"}, {"Path", bookmarked()}, {"Position", "12"}};
                return plist({{"BookMarks", PlistValue::Array {PlistValue(std::move(mark))}}});
            },
        .wrongTypesFile =
            [] {
                // A single dictionary stands where the list of marks belongs. What is inside it
                // does not matter, since the container itself is already of the wrong type.
                return std::optional<std::string>(plist({{"BookMarks", PlistValue::Dict {{"Name", "Start"}}}}));
            },
        .loadsTheDefaults = [open] { return open().all().empty(); },
        .damagedText = [](const std::string& keptAs) { return settingsText(userFile("bookmarks"), keptAs); },
        .loadForSaving =
            [open, bookmarked] {
                platform::fs::writeFileAtomically(bookmarked(), "A story.");
                auto marks = std::make_shared<BookMarks>(open());
                return std::function<void()>([marks, bookmarked] { (void)marks->add("Middle", bookmarked(), 4); });
            },
        .holdsTheChange =
            [open, bookmarked] {
                // The store is held in a local because both ends of the search must come from the
                // same list. Calling open() for each of them would compare iterators of two
                // different objects.
                const BookMarks marks = open();
                return std::find(marks.all().begin(), marks.all().end(), BookMark {"Middle", bookmarked(), 4})
                    != marks.all().end();
            },
        .exempt = {},
    };
}

StoreAdapter recentDocumentsStore()
{
    auto open = [] { return std::make_shared<RecentDocuments>(lumtest::loggedOnUserFolder, lumtest::alerts()); };
    return {
        .label = "recentDocuments",
        .path = [] { return userFile("recentDocuments"); },
        .maxBytes = kPropertyListMaxBytes,
        .goodFile =
            [] {
                return plist({{"RecentDocuments", PlistValue::Array {PlistValue("/texts/story.txt")}}});
            },
        .wrongTypesFile =
            [] {
                return std::optional<std::string>(plist({{"RecentDocuments", "/texts/story.txt"}}));
            },
        .loadsTheDefaults = [open] { return open()->recentDocuments().empty(); },
        .damagedText = [](const std::string& keptAs) { return settingsText(userFile("recentDocuments"), keptAs); },
        .loadForSaving =
            [open] {
                // The list is asked for and dropped, so that the file has been read before the
                // test puts a link in its place.
                auto recent = open();
                (void)recent->recentDocuments();
                return std::function<void()>([recent] { (void)recent->noteNewRecentDocument("/texts/new.txt"); });
            },
        .holdsTheChange =
            [open] {
                const std::vector<std::string> paths = open()->recentDocuments();
                // The newest document must come first, so only the front is checked. The test for
                // an empty list comes before it because front() of an empty vector is undefined.
                return !paths.empty() && paths.front() == "/texts/new.txt";
            },
        .exempt = {},
    };
}

const std::vector<StoreAdapter>& stores()
{
    // Built at first use and deliberately not destroyed, so it outlives every test and static
    // object that may refer to it. Tests name a store by its index here, and a store added to this
    // list enters both suites.
    static const auto* all = new std::vector<StoreAdapter> {optionsStore(), prefsStore(), globalConfigStore(),
        filterStore(), windowFramesStore(), classesStore(), scoresStore(), keyPrefsStore(), bookmarksStore(),
        recentDocumentsStore()};
    return *all;
}

// Bytes that no store could take for its own: the same every run.
std::string garbage(std::size_t size)
{
    std::string bytes(size, '\0');
    // The start value must not be zero: shifting and xoring zero gives zero again, and every byte
    // would be the same. Being fixed, it makes a failure repeatable.
    std::uint32_t state = 2463534242u;
    for (char& c : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        c = static_cast<char>(state);
    }
    return bytes;
}

void makeSparse(const std::string& path, std::uint64_t size)
{
    // ASSERT_GE returns from this function alone, which is why it must return void. The caller
    // goes on, and its later comparisons fail as well.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    ASSERT_GE(fd, 0);
    // Lengthens the file without writing any data. On a file system with holes it reports its full
    // size but takes hardly any disk space.
    EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    ::close(fd);
}

std::string linkTarget(const std::string& link)
{
    char target[4096];
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target);
    // readlink() does not end its text with a null character, so the length it returns is used. A
    // path that is not a link gives an empty string, and a target longer than the buffer is cut to
    // 4096 bytes.
    return n < 0 ? std::string() : std::string(target, static_cast<std::size_t>(n));
}

/// What stands at a path itself ("file 12 bytes", "fifo", "folder", "link to …", "nothing").
std::string whatStandsAt(const std::string& path)
{
    struct stat st;
    // lstat() looks at the name itself. stat() would describe the file behind a link, and opening
    // the path to find out could block on a pipe.
    if (::lstat(path.c_str(), &st) != 0)
        return "nothing";
    if (S_ISLNK(st.st_mode))
        return "link to " + linkTarget(path);
    if (S_ISFIFO(st.st_mode))
        return "fifo";
    if (S_ISDIR(st.st_mode))
        return "folder";
    // The size is part of the text, so comparing two answers also compares lengths. The sparse
    // file gives "file 68719476736 bytes" and is checked without being read.
    if (S_ISREG(st.st_mode))
        return "file " + std::to_string(st.st_size) + " bytes";
    return "something else";
}

struct DamageCase {
    Damage damage;
    const char* label;
};

const DamageCase kDamageCases[] = {
    {Damage::Empty, "empty"},
    {Damage::Truncated, "truncated"},
    {Damage::Garbage, "garbage"},
    {Damage::WrongTypes, "wrong_types"},
    {Damage::Sparse64GiB, "sparse_64_GiB"},
    {Damage::JustOverTheLimit, "one_byte_over_the_limit"},
    {Damage::Fifo, "fifo"},
    {Damage::Folder, "folder"},
    {Damage::LinkOutside, "link_outside"},
};

// Holds positions in stores() and kDamageCases, not copies, so the order of both tables must stay
// the same while the program runs.
struct Combination {
    std::size_t store;
    std::size_t damage;
};

// Shown when a test fails: which store and which case.
void PrintTo(const Combination& c, std::ostream* out)
{
    *out << stores()[c.store].label << " / " << kDamageCases[c.damage].label;
}

// Every store with every case that can be made for it (a record store has no property-list types).
std::vector<Combination> combinations()
{
    // Runs when the tests are registered, before any SetUp, so wrongTypesFile must not depend on
    // the data folder. Ten stores times nine cases, less the two record stores without wrong
    // types, gives 88 tests.
    std::vector<Combination> out;
    for (std::size_t s = 0; s < stores().size(); ++s)
        for (std::size_t d = 0; d < std::size(kDamageCases); ++d)
            if (kDamageCases[d].damage != Damage::WrongTypes || stores()[s].wrongTypesFile())
                out.push_back({s, d});
    return out;
}

class StoreDamageTest : public lumtest::SettingsTest, public ::testing::WithParamInterface<Combination> {
protected:
    void SetUp() override
    {
        // The base class goes first because a good file may need the logged-on user's folder: the
        // one for the bookmarks contains a path inside it.
        SettingsTest::SetUp();
        // Outside the data folder, a file that would pass for the store's own.
        mOutside = mData.root().write("outside/secret", store().goodFile());
    }

    const StoreAdapter& store() const { return stores()[GetParam().store]; }
    const DamageCase& damageCase() const { return kDamageCases[GetParam().damage]; }

    /// Puts the damaged thing in the store's place; answers what then stands there.
    std::string plant()
    {
        const std::string path = store().path();
        // mkfifo(), symlink() and open() do not create missing folders, so the parent has to exist
        // before them.
        platform::fs::createFolders(platform::fs::parentPath(path));
        const std::string good = store().goodFile();
        switch (damageCase().damage) {
        case Damage::Empty:
            mData.root().write(relative(path), "");
            break;
        case Damage::Truncated:
            // Half of the good file, rounded down, so what is left begins like a real one and
            // breaks off.
            mData.root().write(relative(path), good.substr(0, good.size() / 2));
            break;
        case Damage::Garbage:
            mData.root().write(relative(path), garbage(good.size())); // a record's garbage is of its size
            break;
        case Damage::WrongTypes:
            // The optional holds a value here because combinations() leaves this case out for
            // stores that have none.
            mData.root().write(relative(path), *store().wrongTypesFile());
            break;
        case Damage::Sparse64GiB:
            makeSparse(path, std::uint64_t {64} << 30);
            break;
        case Damage::JustOverTheLimit: {
            // A good file made one byte longer than the store reads: never read at all.
            std::string bytes = good;
            // A shorter file is filled up with newlines to maxBytes + 1. A record already at its
            // limit gets a single zero byte. Everything before the filling stays valid, so the
            // length is the only reason to refuse it.
            bytes.resize(store().maxBytes + 1, bytes.size() < store().maxBytes ? '\n' : '\0');
            mData.root().write(relative(path), bytes);
            break;
        }
        case Damage::Fifo:
            // Nobody ever writes to this pipe. A store that opened it for reading in the ordinary
            // blocking way would hang the test instead of failing it.
            EXPECT_EQ(::mkfifo(path.c_str(), 0666), 0);
            break;
        case Damage::Folder:
            // The folder is given a file so that the test can later see that the contents moved
            // along with it.
            mData.root().write(relative(path) + "/inside", good);
            break;
        case Damage::LinkOutside:
            // The target is a good file with values other than the defaults, so a store that
            // follows the link gives itself away by holding them.
            EXPECT_EQ(::symlink(mOutside.c_str(), path.c_str()), 0);
            break;
        }
        return whatStandsAt(path);
    }

    // Cuts off the root and the slash after it: with the root "/r", the path "/r/a/options"
    // becomes "a/options". The path must lie below the root.
    std::string relative(const std::string& path) const { return path.substr(mData.root().path().size() + 1); }

    void expectTheOutsideUntouched() const
    {
        EXPECT_EQ(lumtest::readAll(mOutside), store().goodFile());
        // The bytes alone are not enough. A store that followed the link could leave a kept copy
        // or a temporary file beside the target, and the list of names would show it.
        EXPECT_EQ(namesIn(platform::fs::parentPath(mOutside)), std::vector<std::string> {"secret"});
    }

    std::string mOutside;
};

std::string combinationName(const ::testing::TestParamInfo<Combination>& info)
{
    return lumtest::testNamePart(
        std::string(stores()[info.param.store].label) + "_" + kDamageCases[info.param.damage].label);
}

} // namespace

TEST_P(StoreDamageTest, EndsInTheDefaultsWithTheDamagedThingKeptAsideAndOneMessage)
{
    const std::string path = store().path();
    const std::string planted = plant();
    // Only a regular file is read: "fifo" does not begin with "file", and reading a pipe would
    // block. The sparse file is left out because all 64 GiB would go into memory. An empty string
    // here means that there are no bytes to compare.
    const std::string plantedBytes = planted.rfind("file", 0) == 0 && damageCase().damage != Damage::Sparse64GiB
        ? lumtest::readAll(path)
        : std::string();

    if (const char* reason = store().exemption(damageCase().damage)) {
        // Not damage for this store: read as its rule says, without a word, and left in place.
        SCOPED_TRACE(reason);
        (void)store().loadsTheDefaults();
        EXPECT_TRUE(mAlerts.shown().empty());
        EXPECT_EQ(whatStandsAt(path + ".corrupt"), "nothing");
        EXPECT_EQ(whatStandsAt(path), planted);
        // Works because the exempt cases so far are all ordinary small files. An exemption for a
        // pipe or a folder would need another check here.
        EXPECT_EQ(lumtest::readAll(path), plantedBytes);
        expectTheOutsideUntouched();
        return;
    }

    EXPECT_TRUE(store().loadsTheDefaults());
    // Kept aside as it was: a link moved itself, a pipe or folder as they are, a file whole.
    EXPECT_EQ(whatStandsAt(path + ".corrupt"), planted);
    // An empty file is skipped here without loss, since the comparison above has already matched
    // "file 0 bytes".
    if (!plantedBytes.empty()) {
        EXPECT_EQ(lumtest::readAll(path + ".corrupt"), plantedBytes);
    }
    // whatStandsAt() says only "folder", which an empty new one would match too, so the file
    // inside is read as well.
    if (damageCase().damage == Damage::Folder) {
        EXPECT_EQ(lumtest::readAll(path + ".corrupt/inside"), store().goodFile());
    }
    const std::string name = platform::fs::lastComponent(path);
    // This must stop the test when it fails, since the next line takes the first alert and there
    // may be none.
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, store().damagedText(name + ".corrupt"));
    // What the store left in its place is its own file, or nothing yet.
    const std::string now = whatStandsAt(path);
    // A link, a pipe or a folder still at the path fails here. The text is printed to show which
    // of them it was.
    EXPECT_TRUE(now == "nothing" || now.rfind("file", 0) == 0) << now;
    expectTheOutsideUntouched();

    // Told once: the next load finds nothing wrong.
    EXPECT_TRUE(store().loadsTheDefaults());
    // The list of alerts is not cleared between the loads, so a count still at one proves that the
    // second load was silent.
    EXPECT_EQ(mAlerts.shown().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryStore, StoreDamageTest, ::testing::ValuesIn(combinations()), combinationName);

namespace {

class StoreSaveTest : public lumtest::SettingsTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    const StoreAdapter& store() const { return stores()[GetParam()]; }
};

std::string storeName(const ::testing::TestParamInfo<std::size_t>& info)
{
    return lumtest::testNamePart(stores()[info.param].label);
}

std::vector<std::size_t> storeIndexes()
{
    std::vector<std::size_t> out;
    for (std::size_t s = 0; s < stores().size(); ++s)
        out.push_back(s);
    return out;
}

} // namespace

TEST_P(StoreSaveTest, ASaveOverAPlantedLinkReplacesTheLinkAndLeavesItsTargetAlone)
{
    const std::string outside = mData.root().write("outside/secret", store().goodFile());
    // The store loads now, with no file in place, and the save is only held ready. Loading after
    // the link is planted would test the refusal of a link instead.
    const std::function<void()> saveAChange = store().loadForSaving();

    // Planted while the program runs, after the store read its file.
    const std::string path = store().path();
    // A store may have written a file of its own while loading, and symlink() fails when the name
    // is already taken, so the place is cleared first.
    ASSERT_TRUE(platform::fs::removeFile(path));
    ASSERT_EQ(::symlink(outside.c_str(), path.c_str()), 0);
    saveAChange();

    // Writing through the link would change these bytes, while a temporary file made beside the
    // target would show in the names checked next.
    EXPECT_EQ(lumtest::readAll(outside), store().goodFile());
    EXPECT_EQ(namesIn(platform::fs::parentPath(outside)), std::vector<std::string> {"secret"});
    // The path must now be a regular file itself. If the link had survived, the answer would begin
    // with "link to".
    EXPECT_EQ(whatStandsAt(path).rfind("file", 0), 0u) << whatStandsAt(path);
    EXPECT_TRUE(store().holdsTheChange());
    // Checked last so that it covers the first load, the save and the fresh load made by
    // holdsTheChange.
    EXPECT_TRUE(mAlerts.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryStore, StoreSaveTest, ::testing::ValuesIn(storeIndexes()), storeName);
