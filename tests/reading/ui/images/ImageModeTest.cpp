// Image mode of the display view: an image list's pictures, read with Qt from the bundle's
// shared-support folder, drawn unscaled at their grid place over the list's background.

#include "reading/images/DispImg.h"
#include "reading/ui/engine/MainView.h"
#include "reading/ui/images/QtPictureLoader.h"

#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class ImageModeTest : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string support = mData.bundle() + "/Contents/SharedSupport/";
        platform::fs::createFolders(support + "pics");
        QImage red(40, 20, QImage::Format_RGB32);
        red.fill(QColor(255, 0, 0));
        ASSERT_TRUE(red.save(QString::fromStdString(support + "pics/red.png")));
        mData.root().write("Lumivarro/Lumivarro.app/Contents/SharedSupport/text.png", "not a picture");
        platform::fs::createFolders(mData.dataFolder() + "DrillText/Warm-up");
        mData.root().write("Lumivarro/DrillText/Warm-up/Shapes.txt",
            "0, 0, 255\r\n/LUMIVARRO IMAGE FILE\r\npics\\red.png, 0, 10, 10, 500, 0\r\ntext.png,0,1,1,300,0\r\n");
    }
    lumtest::TempDataFolder mData;
    QtPictureLoader loader;
};

TEST_F(ImageModeTest, ThePictureIsDrawnAtItsPlaceOverTheListsBackground)
{
    DispImg list;
    list.loadImgFromSet("Warm-up", "Shapes", loader);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.images()[0].width, 40);
    EXPECT_EQ(list.images()[0].height, 20);
    EXPECT_FALSE(list.images()[1].image); // text is no picture: its time passes on the background

    MainView view(nullptr);
    view.resize(400, 300);
    view.setGraphicsList(&list);
    QImage shot = view.grab().toImage();
    shot.save(QStringLiteral("/tmp/options-image-mode.png"));
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(0, 0, 255));
    EXPECT_EQ(shot.pixelColor(365, 285), QColor(255, 0, 0)); // bottom right: from (360, 280)
    EXPECT_EQ(shot.pixelColor(355, 285), QColor(0, 0, 255));

    ASSERT_TRUE(list.incrementImage());
    shot = view.grab().toImage();
    EXPECT_EQ(shot.pixelColor(365, 285), QColor(0, 0, 255)); // only the background
}

} // namespace
