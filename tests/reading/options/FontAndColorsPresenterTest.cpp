// The font and colour dialog's rules: a working copy of the font traits, the font and colour
// choices, the presets, and OK copying only the traits back.
#include "core/MacRomanFields.h"
#include "reading/FakeSpeech.h"
#include "reading/PostRecorder.h"
#include "reading/options/PresetFontInfo.h"
#include "reading/options/SetFontAndColorsPresenter.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class FontAndColorsPresenterTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Starting values chosen to differ from the presets: margin 553 and style 0 against a
        // preset's 40 and 1, and size 48 against 20. A field copied back by mistake is then
        // noticed.
        FontRec& f = store.rec.font;
        f.fontColor = {65535, 65535, 0, 65535};
        f.backgroundColor = {0, 0, 0, 65535};
        f.highlightBackgroundColor = {32768, 32768, 0, 65535};
        f.highlightFontColor = {65535, 65535, 0, 65535};
        f.margin = 553;
        f.style = 0;
        f.size = 48;
        lumtest::putText(f.fontName, "ArialMT");
        // Takes the working copy from the record, so the record has to be complete by now.
        presenter.initialize();
    }
    FakeOptionsStore store;
    platform::NotificationCenter center;
    PostRecorder recorder {center};
    SetFontAndColorsPresenter presenter {store, center};
};

TEST_F(FontAndColorsPresenterTest, ThePresetReplacesTheWorkingCopyButOkKeepsTheRecordsMarginAndStyle)
{
    // The preset fills the whole working copy, margin included. OK then carries over the four
    // colours, the size and the name, which is why the record ends with size 20 but still has
    // margin 553 and style 0.
    presenter.applyPreset(2);
    EXPECT_EQ(presenter.workingCopy().margin, 40);
    presenter.ok();
    const FontRec& f = store.rec.font;
    EXPECT_EQ(f.fontColor, (ColorRec {32768, 32768, 32768, 65535}));
    EXPECT_EQ(f.backgroundColor, (ColorRec {0, 0, 0, 65535}));
    EXPECT_EQ(f.highlightFontColor, (ColorRec {65535, 65535, 0, 65535}));
    EXPECT_EQ(f.highlightBackgroundColor, (ColorRec {0, 0, 0, 65535}));
    EXPECT_EQ(f.size, 20);
    EXPECT_EQ(f.fontName.text().bytes(), "Arial-BoldMT");
    EXPECT_EQ(f.margin, 553);
    EXPECT_EQ(f.style, 0);
    EXPECT_EQ(recorder.posts, std::vector<std::string> {"OptionsUpdateNotification"});
}

TEST_F(FontAndColorsPresenterTest, AnIndexOutsideThePresetsChangesNothing)
{
    // The presets run from 0 to 9, so 10 is the first index past them. The whole copy is compared,
    // to catch even a partly applied preset.
    const FontRec before = presenter.workingCopy();
    presenter.applyPreset(10);
    presenter.applyPreset(-1);
    EXPECT_EQ(presenter.workingCopy(), before);
}

TEST_F(FontAndColorsPresenterTest, AChosenFontKeepsItsPostScriptNameAndTruncatedSize)
{
    // The chooser gives fractional sizes while the record holds whole ones. The fraction is
    // dropped, not rounded: 13.7 becomes 13.
    ASSERT_TRUE(presenter.changeFont("DejaVuSans-Bold", 13.7));
    EXPECT_EQ(presenter.workingCopy().fontName.text().bytes(), "DejaVuSans-Bold");
    EXPECT_EQ(presenter.workingCopy().size, 13);
    presenter.ok();
    EXPECT_EQ(store.rec.font.fontName.text().bytes(), "DejaVuSans-Bold");
    EXPECT_EQ(store.rec.font.size, 13);
}

TEST_F(FontAndColorsPresenterTest, TheFaceTheChooserOpenedOnKeepsTheStoredName)
{
    // "ArialMT" is drawn in a stand-in face here; the chooser opens on that face.
    presenter.fontPanelOpened("NimbusSans-Regular");
    struct Step {
        const char* chosen;
        double size;
        const char* stored;
    };
    const Step steps[] = {
        {"NimbusSans-Regular", 20.6, "ArialMT"}, // only the size changed
        {"DejaVuSerif", 20, "DejaVuSerif"}, // another face
        {"NimbusSans-Bold", 20, "NimbusSans-Bold"}, // another style of the same family
        {"NimbusSans-Regular", 31, "ArialMT"}, // back to the face it opened on
    };
    // The steps build on each other. Before the last one the working copy holds "NimbusSans-Bold",
    // so "ArialMT" can only come from what was remembered when the chooser opened, not from the
    // current name.
    for (const Step& step : steps) {
        ASSERT_TRUE(presenter.changeFont(step.chosen, step.size)) << step.chosen;
        EXPECT_EQ(presenter.workingCopy().fontName.text().bytes(), step.stored) << step.chosen;
        EXPECT_EQ(presenter.workingCopy().size, static_cast<std::int32_t>(step.size)) << step.chosen;
    }
    // A preset chosen meanwhile does not change what the chooser started from.
    presenter.applyPreset(0);
    // The preset has just put "Arial-BoldMT" into the working copy, yet picking the opening face
    // still brings back "ArialMT".
    ASSERT_TRUE(presenter.changeFont("NimbusSans-Regular", 22));
    EXPECT_EQ(presenter.workingCopy().fontName.text().bytes(), "ArialMT");
    presenter.ok();
    EXPECT_EQ(store.rec.font.fontName.text().bytes(), "ArialMT");
    EXPECT_EQ(store.rec.font.size, 22);

    // Opened again on a face with a stored name of its own, in Mac Roman.
    lumtest::putText(store.rec.font.fontName, "Caf\x8E-Regular");
    // Initializing also forgets the face of the earlier opening. Without a new opening the chosen
    // name is therefore taken literally, although the same name stood for the stored one before.
    presenter.initialize();
    ASSERT_TRUE(presenter.changeFont("NimbusSans-Regular", 18)); // the chooser was not opened
    EXPECT_EQ(presenter.workingCopy().fontName.text().bytes(), "NimbusSans-Regular");
    lumtest::putText(store.rec.font.fontName, "Caf\x8E-Regular");
    presenter.initialize();
    presenter.fontPanelOpened("DejaVuSans");
    ASSERT_TRUE(presenter.changeFont("DejaVuSans", 18));
    // The stored bytes come back unchanged: 8E is an accented e in Mac Roman and would have
    // another form in UTF-8.
    EXPECT_EQ(presenter.workingCopy().fontName.text().bytes(), "Caf\x8E-Regular");
}

TEST_F(FontAndColorsPresenterTest, ANameWithoutMacRomanFormOrNoNameIsRefused)
{
    EXPECT_FALSE(presenter.changeFont("", 12));
    // The name arrives as UTF-8 and has to be turned into Mac Roman for the record, which has no
    // Chinese characters.
    EXPECT_FALSE(presenter.changeFont("\xE4\xB8\xAD", 12)); // a CJK character
    EXPECT_EQ(presenter.workingCopy().fontName.text().bytes(), "ArialMT");
    // A refusal leaves the size alone too, so a name and a size from different choices never mix.
    EXPECT_EQ(presenter.workingCopy().size, 48);
}

TEST_F(FontAndColorsPresenterTest, ALongNameIsCutTo127Bytes)
{
    ASSERT_TRUE(presenter.changeFont(std::string(300, 'F'), 12));
    // The call still succeeds with a name that is too long; 300 bytes are cut to the 127 the field
    // takes.
    EXPECT_EQ(presenter.workingCopy().fontName.size(), 127U);
}

TEST_F(FontAndColorsPresenterTest, EachColourButtonEditsItsColourUnderItsTitle)
{
    struct Case {
        int target;
        const char* title;
        // A pointer to a member lets one loop read the right colour of the working copy for each
        // target.
        ColorRec FontRec::*color;
    };
    const Case cases[] = {
        {0, "Font Color", &FontRec::fontColor},
        {1, "Background Color", &FontRec::backgroundColor},
        {2, "Highlight Font Color", &FontRec::highlightFontColor},
        {3, "Highlight Background Color", &FontRec::highlightBackgroundColor},
    };
    for (const Case& c : cases) {
        presenter.displayColorPanelByNumber(c.target);
        EXPECT_STREQ(presenter.chooserTitle(), c.title);
        EXPECT_EQ(presenter.chooserColor(), presenter.workingCopy().*c.color);
        // Each part is scaled by 65535 and cut, not rounded: 0.5 gives 32767 from 32767.5, and
        // 0.25 gives 16383 from 16383.75.
        presenter.changeColor(0.5f, 0.25f, 1.0f, 1.0f);
        EXPECT_EQ(presenter.workingCopy().*c.color, (ColorRec {32767, 16383, 65535, 65535})) << c.title;
    }
    presenter.displayColorPanelByNumber(7); // shows the text colour, changes nothing
    EXPECT_STREQ(presenter.chooserTitle(), "Font Color");
    const FontRec before = presenter.workingCopy();
    // The title says "Font Color", but with an unknown target the chosen colour goes nowhere, not
    // even to the font colour.
    presenter.changeColor(0, 0, 0, 1);
    EXPECT_EQ(presenter.workingCopy(), before);
}

TEST_F(FontAndColorsPresenterTest, WithoutOkTheRecordIsUntouched)
{
    presenter.displayColorPanelByNumber(3);
    presenter.changeColor(1, 0, 0, 1);
    presenter.applyPreset(5);
    // Choosing colours and presets touches just the working copy; the record keeps the highlight
    // background it was set up with.
    EXPECT_EQ(store.saves, 0);
    EXPECT_EQ(store.rec.font.highlightBackgroundColor, (ColorRec {32768, 32768, 0, 65535}));
    EXPECT_TRUE(recorder.posts.empty());
}

TEST_F(FontAndColorsPresenterTest, OkBringsAnOversizedFontWithinTheOptionsLimits)
{
    // The chooser's size is accepted, however large. The limit shows in what OK stores.
    ASSERT_TRUE(presenter.changeFont("DejaVuSans", 5000));
    presenter.ok();
    EXPECT_EQ(store.rec.font.size, optlimits::kMaxFontSize);
}

} // namespace
