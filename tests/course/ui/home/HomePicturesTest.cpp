// The pictures of the home window and the start-up screen: every picture the home rules name
// is there (the Menu Mode pictures from the resource folder, the others drawn by the program),
// at its size, and is a drawing, not a blank; the Reading Mode picture has a part of the
// reading window under each of its hot spots.
#include "course/home/StartupPresenter.h"
#include "course/home/WizardHotSpots.h"
#include "course/ui/home/WizardArt.h"
#include "reading/ui/bars/BarPictures.h"
#include "support/TempDir.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Colours of a picture, counted over a grid of samples.
int coloursOf(const QPixmap& picture)
{
    const QImage image = picture.toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

TEST(HomePictures, EveryPictureTheHomeRulesNameIsDrawn)
{
    lumtest::TempDataFolder data;
    for (int item = 0; item < WizardHotSpots::kMenuCount; ++item)
        for (bool on : {false, true}) {
            const std::string name = WizardHotSpots::menuImageName(item, on);
            data.root().write("Lumivarro/Lumivarro.app/Contents/Resources/" + name,
                lumtest::readAll(LUM_SOURCE_RESOURCES_DIR "/images/" + name));
        }
    struct Named {
        std::string name;
        QSize size;
    };
    std::vector<Named> names;
    for (int item = 0; item < WizardHotSpots::kMenuCount; ++item)
        for (bool on : {false, true})
            names.push_back(
                {WizardHotSpots::menuImageName(item, on), QSize(WizardArt::kMenuImageSize, WizardArt::kMenuImageSize)});
    for (int button = 1; button <= StartupPresenter::kButtonCount; ++button)
        for (bool on : {false, true})
            names.push_back({StartupPresenter::buttonPicture(button, on),
                QSize(WizardArt::kStartupButtonWidth, WizardArt::kStartupButtonHeight)});
    for (int number = 0; number <= StartupPresenter::kButtonCount; ++number)
        names.push_back({StartupPresenter::descriptionPicture(number),
            QSize(WizardArt::kDescriptionWidth, WizardArt::kDescriptionHeight)});
    names.push_back({"wz-tab3-reading.png", QSize(WizardArt::kReadingWidth, WizardArt::kReadingHeight)});
    for (const auto& n : names) {
        SCOPED_TRACE(n.name);
        const QPixmap picture = WizardArt::image(n.name);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), n.size);
        EXPECT_GE(coloursOf(picture), 3);
    }
    // Lit and unlit differ; an unknown name draws nothing.
    EXPECT_NE(WizardArt::image(WizardHotSpots::menuImageName(0, true)).toImage(),
        WizardArt::image(WizardHotSpots::menuImageName(0, false)).toImage());
    EXPECT_TRUE(WizardArt::image("wz-tab2-opt11-on.png").isNull());
    // Each activity has a picture of its own.
    std::set<qint64> distinct;
    for (int item = 0; item < WizardHotSpots::kMenuCount; ++item) {
        const QImage picture = WizardArt::image(WizardHotSpots::menuImageName(item, false)).toImage();
        qint64 sum = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                sum = sum * 31 + static_cast<qint64>(picture.pixel(x, y));
        distinct.insert(sum);
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(WizardHotSpots::kMenuCount));
}

TEST(HomePictures, EveryHotSpotOfTheReadingPictureLiesOverAPartOfTheWindow)
{
    // The explanations are found by the hot spots, so each must lie over something drawn
    // there, not over the bars' bare ground: more than one colour under every rectangle.
    const QImage picture = WizardArt::image("wz-tab3-reading.png").toImage();
    ASSERT_FALSE(picture.isNull());
    const auto& spots = WizardHotSpots::expertRects();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        SCOPED_TRACE(WizardHotSpots::expertKey(static_cast<int>(i)));
        const auto& r = spots[i];
        std::set<QRgb> colours;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                colours.insert(picture.pixel(r.x + x, WizardArt::kReadingHeight - r.y - r.height + y));
        EXPECT_GE(colours.size(), 2u);
    }
    // The text area is the display's black, and the bars have the bars' colour between their
    // controls (under the slider bar's readout and beside the control bar's readouts).
    const auto& text = spots[5];
    EXPECT_EQ(picture.pixel(text.x + 3, WizardArt::kReadingHeight - text.y - 3), qRgb(0, 0, 0));
    const QRgb bar = BarPictures::barColor().rgb();
    EXPECT_EQ(picture.pixel(390, 161), bar);
    EXPECT_EQ(picture.pixel(400, 250), bar);
    // Outside the window the picture lets the tab show through.
    EXPECT_EQ(qAlpha(picture.pixel(5, WizardArt::kReadingHeight - 5)), 0);
}

TEST(HomePictures, AMissingMenuPictureShowsNothingRatherThanFailing)
{
    lumtest::TempDataFolder data;
    EXPECT_TRUE(WizardArt::image(WizardHotSpots::menuImageName(0, true)).isNull());
    data.root().write("Lumivarro/Lumivarro.app/Contents/Resources/" + WizardHotSpots::menuImageName(0, true), "no");
    EXPECT_TRUE(WizardArt::image(WizardHotSpots::menuImageName(0, true)).isNull());
}

} // namespace
