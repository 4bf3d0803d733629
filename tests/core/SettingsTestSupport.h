#pragma once

#include "core/MacRomanFields.h"
#include "core/files/ObjUtils.h"
#include "core/messages/LumAlert.h"
#include "core/records/OptRec.h"
#include "core/settings/AlertStoreReporter.h"
#include "core/users/LumAdmin.h"
#include "platform/files/FileSystem.h"
#include "support/RecordingAlertPresenter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace lumtest {

// What the program's stores are wired with: the logged-on user's folder, the data folder,
// and alerts (which the fixture's recorder catches).
inline std::string loggedOnUserFolder()
{
    return LumAdmin::instance().userFolder();
}
inline std::string dataFolder()
{
    return ObjUtils::externalPath();
}
inline StoreReporter& alerts()
{
    return AlertStoreReporter::instance();
}

/// A temporary data folder with the user "Ada" logged on (her folder made), the source
/// string tables, and a recording alert presenter; the data folder's seams put everything
/// back however the test ends.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        logOn("Ada");
    }

    /// Makes the user's folder and logs the user on.
    std::string logOn(const std::string& name)
    {
        const std::string folder = userFolder(name);
        platform::fs::createFolders(folder);
        LumAdmin::instance().setCurrentUserName(name);
        return folder;
    }
    std::string userFolder(const std::string& name) const { return mData.dataFolder() + "Users/" + name + "/"; }
    /// The names in a folder, sorted.
    static std::vector<std::string> namesIn(const std::string& folder)
    {
        std::vector<std::string> names;
        if (auto entries = platform::fs::list(folder))
            for (const auto& e : *entries)
                names.push_back(e.name);
        std::sort(names.begin(), names.end());
        return names;
    }
    /// The text the user was shown for an "Error" key with its arguments.
    static std::string alertText(const std::string& key, std::initializer_list<std::string> args)
    {
        return formatWithStrings(LumAlert::errorText(key), args);
    }

    TempDataFolder mData;
    platform::RecordingAlertPresenter& mAlerts = mData.seams().alerts();
};

/// Every field of a record as text, so that a difference shows by name.
inline std::string optRecText(const OptRec& r)
{
    std::ostringstream s;
    auto color = [&s](const char* name, const ColorRec& c) {
        s << name << "=" << c.r << "," << c.g << "," << c.b << "," << c.a << "\n";
    };
    s << "lowSpeed=" << r.lowSpeed << "\nhighSpeed=" << r.highSpeed << "\nspeed=" << r.speed
      << "\nspeechSpeed=" << r.speechSpeed << "\ntimer=" << r.timer << "\nunit=" << r.unit << "\nwindow=" << r.windowX
      << "," << r.windowY << "," << r.windowWidth << "," << r.windowHeight << "\nburst=" << r.burst.burstType << ","
      << r.burst.burstNum << "\n";
    const DelayRec& d = r.delay;
    s << "delays=" << d.longWordDelay << "," << d.wordLength << "," << d.sentenceDelay << "," << d.punctuationDelay
      << "," << d.beginningOfLineDelay << "," << d.beginningOfPageDelay << "," << d.minimumDelay
      << "\nflags=" << int(d.bFixed) << int(d.bLongWordDelay) << int(d.bSentenceDelay) << int(d.bPuctuationDelay)
      << int(d.bBeginningOfLineDelay) << int(d.bBeginningOfPageDelay) << int(d.bMinimumDelay) << "\n";
    color("fontColor", r.font.fontColor);
    color("backgroundColor", r.font.backgroundColor);
    color("highlightBackgroundColor", r.font.highlightBackgroundColor);
    color("highlightFontColor", r.font.highlightFontColor);
    s << "margin=" << r.font.margin << "\nstyle=" << r.font.style << "\nsize=" << r.font.size
      << "\nfontName=" << lumtest::rawBytes(r.font.fontName) << "\n"
      << "displayMode=" << r.displayMode.mode << "," << r.displayMode.modeOpt << "," << r.displayMode.modeOptNum << ","
      << int(r.displayMode.modeOptCombineRes) << "\nbars=" << int(r.hideProgress) << int(r.hideControls) << "\n";
    return s.str();
}

} // namespace lumtest
