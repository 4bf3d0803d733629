#pragma once

#include <string>
#include <vector>

/// Names of the pictures the reading window's bars show. The bars' rules pick a picture by its
/// name; the widgets draw the picture of that name (ui/bars/BarPictures).
// The list keeps its groups one to a line, which the formatter would run together.
// clang-format off
#define LUM_BAR_IMAGES(X)                                                                          \
    /* The control bar's indicators: playing, fine tuning, the speed unit */                       \
    X(FrontLogo, "frontLogo.png") X(FrontLogoOn, "frontLogoOn.png")                                \
    X(FineTuneOff, "finetuneoff.png") X(FineTuneOn, "finetuneon.png")                              \
    X(TargetWpm, "targetwpm.png") X(TargetCps, "targetcps.png") X(TargetCpm, "targetcpm.png")      \
    X(SpeechSpeed, "speech_speed.png")                                                             \
    /* The buttons that show and hide the two bars */                                              \
    X(UpArrow, "upArrow.png") X(DownArrow, "downArrow.png")                                        \
    /* The knobs of the two sliders and the margin frame's handles */                              \
    X(SliderKnob, "sliderKnob.png") X(SpeedKnob, "speedKnob.png")                                  \
    X(MarginLeft, "marginLeft.png") X(MarginRight, "marginRight.png")                              \
    /* The buttons of the slider bar and the speed bar */                                          \
    X(Play, "play.png") X(Stop, "stop.png") X(PageBack, "pageBack.png")                            \
    X(PageForward, "pageForward.png") X(WordBack, "wordBack.png") X(WordForward, "wordForward.png") \
    X(SetBookmark, "setBookmark.png") X(GotoBookmark, "gotoBookmark.png")                          \
    X(SpeedDown, "speedDown.png") X(SpeedUp, "speedUp.png")
// clang-format on

namespace BarImages {

#define LUM_BAR_IMAGE_CONSTANT(name, file) inline constexpr const char* k##name = file;
LUM_BAR_IMAGES(LUM_BAR_IMAGE_CONSTANT)
#undef LUM_BAR_IMAGE_CONSTANT

/// The staircase has 20 bars; bar 1 is always lit.
inline constexpr int kStaircaseBars = 20;

/// The picture of staircase bar n (1 to 20), lit ("bar01c.png" to "bar20c.png") or unlit
/// ("bar02b.png" to "bar20b.png"); bar 1 has only its lit picture.
std::string staircaseBar(int n, bool lit);

/// Every picture name: the list above, then the staircase's.
std::vector<std::string> allNames();

} // namespace BarImages
