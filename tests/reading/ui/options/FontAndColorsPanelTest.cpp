// The font and colour dialog with its preset sheet, colour and font choosers, and the custom
// option chooser, driven with QTest; pictures in /tmp/options-*.png.

#include "reading/ui/options/FontView.h"
#include "reading/ui/options/PresetFontColorPanel.h"
#include "reading/ui/options/SelectCustomOptionsPanel.h"
#include "reading/ui/options/SetFontAndColorsPanel.h"

#include "core/MacRomanFields.h"
#include "core/messages/NotificationNames.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/records/FontRec.h"
#include "core/settings/StandardOptions.h"
#include "core/ui/files/ObjUtilsQt.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileSystem.h"
#include "reading/FakeSpeech.h"
#include "reading/menus/PresetOptionsMenu.h"
#include "reading/ui/engine/QtTextMeasurer.h"
#include "support/GuiSteps.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using lumtest::whenShown;

// grab() paints the widget into a new picture on each call, so the colour read is the current one
// even if a repaint is still waiting. The point is in the widget's own coordinates and is rounded
// to the nearest pixel.
QColor pixel(QWidget* view, QPointF at)
{
    return view->grab().toImage().pixelColor(at.toPoint());
}

class FontAndColorsPanelTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The record is filled before initialize(), so that the panel starts from these values:
        // ArialMT at 48 and olive behind the highlighted part.
        StandardOptions::defaultWindowOptions(options.rec); // yellow on black, ArialMT 48
        // Counts the announcements, which lets the tests tell an OK (one) from a Cancel (none).
        center.addObserver(
            this, NotificationNames::kOptionsUpdateNotification, [this](const platform::Notification&) { ++updates; });
        panel.initialize();
        panel.show();
    }
    // The observer is registered under this object and captures it, so it is removed before the
    // members it writes to are destroyed.
    void TearDown() override { center.removeObserver(this); }

    FakeOptionsStore options;
    platform::NotificationCenter center;
    int updates = 0;
    // Holds on to the store and the notification centre it is given, so it is declared after both
    // and destroyed before them.
    SetFontAndColorsPanel panel {options, center};
};

// Reads single pixels at places worked out from the example's own layout, so the test does not
// depend on the exact widths of the font in use.
TEST_F(FontAndColorsPanelTest, TheExampleShowsOnlyHighlightInTheHighlightColours)
{
    FontView* example = panel.exampleView();
    const FontView::Layout layout = example->exampleLayout();
    // Centred: the two parts together are as far from the left edge as from the right.
    const qreal right = layout.highlightBox.right();
    // The left gap is plainAt.x() and the right gap is the width minus the box's right edge. In a
    // view 300 wide with the box ending at 220, the text would have to start at about 80. Two
    // points are allowed for rounding.
    EXPECT_NEAR(layout.plainAt.x(), example->width() - right, 2.0);
    EXPECT_EQ(layout.plainAt.y(), layout.highlightAt.y());
    EXPECT_EQ(pixel(example, {2, 2}), QColor(0, 0, 0));
    // Between the letters of "Highlight" the box is olive; left of it the background is black.
    EXPECT_EQ(pixel(example, layout.highlightBox.topLeft() + QPointF(1, 1)), QColor(128, 128, 0));
    EXPECT_EQ(pixel(example, layout.plainAt + QPointF(-3, 1)), QColor(0, 0, 0));
    panel.grab().save(QStringLiteral("/tmp/options-font-and-colors.png"));
}

TEST_F(FontAndColorsPanelTest, APresetChosenInTheSheetReplacesTheExampleAndOkKeepsMarginAndStyle)
{
    // The steps for the sheet are arranged before the click that opens it, because the line after
    // the click already expects the chosen preset in the example.
    whenShown(panel.presetPanel(), [this] {
        PresetFontColorPanel* sheet = panel.presetPanel();
        EXPECT_TRUE(sheet->fontTraitTable()->item(0)->isSelected());
        EXPECT_TRUE(QFontInfo(sheet->fontTraitTable()->font()).fixedPitch());
        sheet->grab().save(QStringLiteral("/tmp/options-font-presets.png"));
        sheet->fontTraitTable()->setCurrentRow(2);
        QTest::mouseClick(sheet->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(panel.presetButton(), Qt::LeftButton);
    EXPECT_EQ(panel.exampleView()->fontTraits().fontColor, (ColorRec {32768, 32768, 32768, 65535}));
    // Accepting the sheet changes the example only; the store is not written until the panel's own
    // OK.
    EXPECT_EQ(options.saves, 0);
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    const FontRec& f = options.rec.font;
    EXPECT_EQ(f.fontColor, (ColorRec {32768, 32768, 32768, 65535}));
    EXPECT_EQ(f.highlightFontColor, (ColorRec {65535, 65535, 0, 65535}));
    EXPECT_EQ(f.highlightBackgroundColor, (ColorRec {0, 0, 0, 65535}));
    // The size went from 48 to 20 and the name from ArialMT to Arial-BoldMT with the chosen row.
    // Margin and style are checked as well, so that OK does not lose them when it writes the
    // preset's values.
    EXPECT_EQ(f.size, 20);
    EXPECT_EQ(lumtest::textOf(f.fontName), "Arial-BoldMT");
    EXPECT_EQ(f.margin, 553);
    EXPECT_EQ(f.style, 0);
    EXPECT_EQ(updates, 1);
}

TEST_F(FontAndColorsPanelTest, CancellingThePresetSheetOrClearingItsSelectionChangesNothing)
{
    const FontRec before = panel.exampleView()->fontTraits();
    whenShown(panel.presetPanel(), [this] {
        PresetFontColorPanel* sheet = panel.presetPanel();
        // Selecting a row and then clearing the selection shows that OK depends on the selection:
        // with nothing selected there is no preset to accept. Escape then leaves the sheet with
        // result 0, and the example must be as it was.
        sheet->fontTraitTable()->setCurrentRow(5);
        sheet->fontTraitTable()->clearSelection();
        EXPECT_FALSE(sheet->okButton()->isEnabled());
        QTest::keyClick(sheet, Qt::Key_Escape);
    });
    QTest::mouseClick(panel.presetButton(), Qt::LeftButton);
    EXPECT_FALSE(panel.presetPanel()->result());
    EXPECT_EQ(panel.exampleView()->fontTraits(), before);
}

TEST_F(FontAndColorsPanelTest, TheColourChooserRedrawsTheExampleAtEveryStepAndCancelKeepsTheRecord)
{
    // Button 3 is the one for the highlight background, as the chooser's title confirms below.
    QTest::mouseClick(panel.colorButton(3), Qt::LeftButton);
    QColorDialog* chooser = panel.colorPanel();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Highlight Background Color"));
    EXPECT_EQ(chooser->currentColor(), QColor(128, 128, 0));
    // Worked out once, since a change of colour does not move the box. The point lies one step
    // inside its corner, off the letters.
    const QPointF inBox = panel.exampleView()->exampleLayout().highlightBox.topLeft() + QPointF(1, 1);
    for (const QColor& step : {QColor(200, 0, 0), QColor(0, 0, 255)}) {
        chooser->setCurrentColor(step); // as the chooser reports a drag
        // Read while the chooser is still open: the example must follow each step at once, without
        // waiting for an OK.
        EXPECT_EQ(pixel(panel.exampleView(), inBox), step);
    }
    chooser->grab().save(QStringLiteral("/tmp/options-color-chooser.png"));
    // Cancel on the panel also closes the chooser that belongs to it. Although the example had
    // turned blue, the record keeps its olive, nothing is saved and nothing is announced.
    QTest::mouseClick(panel.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(options.saves, 0);
    EXPECT_EQ(options.rec.font.highlightBackgroundColor, (ColorRec {32768, 32768, 0, 65535}));
    EXPECT_EQ(updates, 0);
}

TEST_F(FontAndColorsPanelTest, AFontFromTheChooserIsStoredByItsPostScriptName)
{
    QTest::mouseClick(panel.fontButton(), Qt::LeftButton);
    QFontDialog* chooser = panel.fontPanel();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    QFont mono = QFontDatabase::font(QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Bold"), 13);
    // A size with a fraction, to fix how it is stored: 13.7 must become 13, cut off and not
    // rounded to 14.
    mono.setPointSizeF(13.7);
    panel.changeFont(mono); // what the chooser reports
    // The family is called "DejaVu Sans Mono", but the record must get the PostScript name, which
    // also carries the style.
    EXPECT_EQ(panel.exampleView()->fontTraits().fontName.text().bytes(), "DejaVuSansMono-Bold");
    chooser->grab().save(QStringLiteral("/tmp/options-font-chooser.png"));
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(lumtest::textOf(options.rec.font.fontName), "DejaVuSansMono-Bold");
    EXPECT_EQ(options.rec.font.size, 13);
    EXPECT_EQ(updates, 1);
}

// Puts one stored font after another into the same panel and compares what the chooser opens on
// with the face Qt really draws for that name, including names that have no installed font.
TEST_F(FontAndColorsPanelTest, TheFontChooserOpensOnTheFaceTheTextIsDrawnIn)
{
    struct Stored {
        const char* name;
        std::int32_t size;
    };
    // Names of the built-in option sets, which this system draws in stand-in faces, and
    // installed faces of every style.
    const Stored cases[] = {{"ArialMT", 48}, {"TimesNewRomanPSMT", 20}, {"Arial-BoldMT", 20}, {"CourierNewPSMT", 14},
        {"DejaVuSerif-Italic", 17}, {"DejaVuSansCondensed-Bold", 12}, {"NoSuchFontAnywhere", 31}};
    for (const Stored& c : cases) {
        SCOPED_TRACE(c.name);
        lumtest::putText(options.rec.font.fontName, c.name);
        options.rec.font.size = c.size;
        // The record was changed behind the panel's back, so it has to be read in again before the
        // chooser is opened.
        panel.initialize();
        QTest::mouseClick(panel.fontButton(), Qt::LeftButton);
        QFontDialog* chooser = panel.fontPanel();
        ASSERT_NE(chooser, nullptr);
        const QFontInfo drawn(ObjUtilsQt::fontWithName(c.name, c.size));
        const QFont opened = chooser->currentFont();
        // The opened font's own family is compared, without QFontInfo around it. A font that
        // merely asked for "ArialMT" and was replaced when drawn would fail here; the chooser must
        // be given the real family.
        EXPECT_EQ(opened.family(), drawn.family());
        EXPECT_EQ(QFontInfo(opened).styleName(), drawn.styleName());
        EXPECT_EQ(QFontInfo(opened).bold(), drawn.bold());
        EXPECT_EQ(QFontInfo(opened).italic(), drawn.italic());
        EXPECT_EQ(opened.pointSize(), c.size);
        EXPECT_EQ(opened, panel.openedFont());
        // Closing by Cancel each time leaves the store unwritten, which the check after the loop
        // relies on, and lets the next round open the chooser afresh.
        QTest::mouseClick(panel.cancelButton(), Qt::LeftButton);
        EXPECT_FALSE(chooser->isVisible());
    }
    EXPECT_EQ(options.saves, 0);
}

TEST_F(FontAndColorsPanelTest, ASizeChangedAloneInTheChooserKeepsTheStoredFontAndItsFace)
{
    // The face drawn before any change, kept for the comparison at the end.
    const QString face = QFontInfo(QtTextMeasurer::displayFont(options.rec.font)).family();
    QTest::mouseClick(panel.fontButton(), Qt::LeftButton);
    QFontDialog* chooser = panel.fontPanel();
    ASSERT_NE(chooser, nullptr);
    // The size field is the chooser's one line edit that holds the size.
    QLineEdit* sizeField = nullptr;
    // The chooser's size field has no public access, so it is found by its content: the size 48 it
    // opened with.
    for (QLineEdit* field : chooser->findChildren<QLineEdit*>())
        if (field->text() == QStringLiteral("48"))
            sizeField = field;
    ASSERT_NE(sizeField, nullptr);
    sizeField->selectAll();
    QTest::keyClicks(sizeField, QStringLiteral("20"));
    EXPECT_EQ(chooser->currentFont().pointSize(), 20);
    EXPECT_EQ(panel.exampleView()->fontTraits().fontName.text().bytes(), "ArialMT");
    EXPECT_EQ(panel.exampleView()->fontTraits().size, 20);
    chooser->grab().save(QStringLiteral("/tmp/options-font-chooser-size.png"));

    // Another face and back to the one it opened on: the stored name comes back too.
    QFont serif = QFontDatabase::font(QStringLiteral("DejaVu Serif"), QStringLiteral("Book"), 20);
    chooser->setCurrentFont(serif);
    EXPECT_EQ(panel.exampleView()->fontTraits().fontName.text().bytes(), "DejaVuSerif");
    // The opened font is remembered at size 48 but handed back at 20, so the panel has to
    // recognise it by its face and leave the size out of the comparison.
    QFont back = panel.openedFont();
    back.setPointSize(20);
    chooser->setCurrentFont(back);
    EXPECT_EQ(panel.exampleView()->fontTraits().fontName.text().bytes(), "ArialMT");

    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_EQ(lumtest::textOf(options.rec.font.fontName), "ArialMT");
    EXPECT_EQ(options.rec.font.size, 20);
    EXPECT_EQ(QFontInfo(QtTextMeasurer::displayFont(options.rec.font)).family(), face);
    EXPECT_EQ(updates, 1);
}

class CustomOptionsPanelTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The string tables and the folder come first, then the option files, and the panel is
        // initialised last, so that it finds both sets and their options when it reads them.
        mData.seams().useSourceStringTables();
        platform::fs::createFolders(setsFolder());
        StandardOptions::defaultWindowOptions(mCurrent);
        ASSERT_TRUE(mFiles.createOptionsSet("Class 4"));
        ASSERT_TRUE(mFiles.createOptionsSet("Nothing Yet"));
        for (const auto& [name, speed] : {std::pair {"Slow start", 180}, std::pair {"Sprint", 900}}) {
            // addOption takes no record; the files object fetches one through its second callback,
            // which copies mCurrent. The speed therefore has to be set before each call: 180 for
            // the first option, 900 for the second.
            mCurrent.speed = speed;
            ASSERT_TRUE(mFiles.addOption(name, "Class 4"));
        }
        panel.initialize();
        panel.show();
    }
    std::string setsFolder() const { return mData.dataFolder() + "CustomOptions3/"; }

    lumtest::TempDataFolder mData;
    OptRec mCurrent;
    // Both callbacks capture this object and read mData and mCurrent when called, so those two are
    // declared first and outlive it.
    CustomOptionsFiles mFiles {[this] { return setsFolder(); }, [this](OptRec& rec) { rec = mCurrent; }};
    FakeOptionsStore options;
    FakeSpeechPreferences speech;
    platform::NotificationCenter center;
    PresetOptionsMenu menu {options, speech, center};
    SelectCustomOptionsPanel panel {mFiles, menu};
};

TEST_F(CustomOptionsPanelTest, ADoubleClickOnAnOptionAppliesIt)
{
    EXPECT_EQ(panel.optionsSetMenu()->count(), 2);
    EXPECT_EQ(panel.optionsSetMenu()->currentText(), QStringLiteral("Class 4"));
    ASSERT_EQ(panel.optionsView()->count(), 2);
    EXPECT_TRUE(panel.optionsView()->item(0)->isSelected());
    panel.grab().save(QStringLiteral("/tmp/options-custom-options.png"));
    QListWidget* list = panel.optionsView();
    // The item's rectangle is in the coordinates of the list's viewport, so the clicks are sent to
    // the viewport and not to the list itself.
    const QRect sprint = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, sprint.center()); // a double click starts with a press
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, sprint.center());
    EXPECT_EQ(panel.result(), QDialog::Accepted);
    // 900 is the speed of the second option only, so it shows that the clicked option was applied
    // and not the first one, which was selected when the panel opened.
    EXPECT_EQ(options.rec.speed, 900);
}

// Two ways to have nothing to apply are tried: an empty set, and a set with options but no
// selection.
TEST_F(CustomOptionsPanelTest, OkIsOffForASetWithoutOptions)
{
    panel.optionsSetMenu()->setCurrentIndex(1);
    // setCurrentIndex does not emit activated(), which Qt reserves for a choice by the user, so
    // the signal is sent by hand to make the panel load the set.
    emit panel.optionsSetMenu()->activated(1);
    EXPECT_EQ(panel.optionsView()->count(), 0);
    EXPECT_FALSE(panel.okButton()->isEnabled());
    panel.optionsSetMenu()->setCurrentIndex(0);
    emit panel.optionsSetMenu()->activated(0);
    EXPECT_TRUE(panel.okButton()->isEnabled());
    panel.optionsView()->clearSelection();
    EXPECT_FALSE(panel.okButton()->isEnabled());
    QTest::keyClick(&panel, Qt::Key_Escape);
    // Switching sets and leaving with Escape must not write any options.
    EXPECT_EQ(options.saves, 0);
}

} // namespace
