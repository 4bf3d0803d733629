// The pictures of the home window and the start-up screen are drawn by the program: every
// picture the home rules name is drawn, at its size, and is a drawing, not a blank.
#include "course/home/StartupPresenter.h"
#include "course/home/WizardHotSpots.h"
#include "course/ui/home/WizardArt.h"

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
}

} // namespace
