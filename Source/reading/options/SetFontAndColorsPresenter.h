#pragma once

#include "core/records/FontRec.h"
#include "platform/events/NotificationCenter.h"
#include "reading/settings/OptionsStore.h"

#include <string>

/// The rules of the font and colour dialog. It works on a copy of the font part of the
/// user's options (the working copy), which the example view shows as it changes; OK copies
/// its colours, size and font name into the user's record (never its margin or style).
class SetFontAndColorsPresenter final {
public:
    /// Which colour the colour chooser edits.
    enum ColorTarget { kFontColor = 0, kBackgroundColor = 1, kHighlightFontColor = 2, kHighlightBackgroundColor = 3 };

    SetFontAndColorsPresenter(OptionsStore& options, platform::NotificationCenter& center);

    /// Copies the font traits of the user's record into the working copy.
    void initialize();
    const FontRec& workingCopy() const { return m_fontAttrib; }

    /// The font chooser opened on the face the working copy's font is drawn in, given by its
    /// PostScript name (UTF-8; empty when it has none).
    void fontPanelOpened(const std::string& shownFace);
    /// The font chooser chose a face by its PostScript name (UTF-8) at a size in points:
    /// the size is kept truncated, the name in Mac Roman, at most 127 bytes. The face the
    /// chooser opened on keeps the name the working copy had then ("ArialMT" drawn in a
    /// stand-in face stays "ArialMT"), so a size changed alone never changes the typeface.
    /// False, with the working copy unchanged, for an empty name or one without a Mac Roman
    /// form.
    bool changeFont(const std::string& postScriptName, double pointSize);

    /// The colour chooser is opened for one of the four colours (any other number edits
    /// the text colour).
    void displayColorPanelByNumber(int target);
    int colorTarget() const { return m_panel; }
    /// The colour the chooser starts from, and its title.
    const ColorRec& chooserColor() const;
    const char* chooserTitle() const;
    /// The colour chooser reports a colour (components 0 to 1): the colour it edits takes it.
    void changeColor(float red, float green, float blue, float alpha);

    /// The preset sheet chose one of the ten presets (PresetFontInfo): it replaces the
    /// working copy whole. An index outside 0 to 9 changes nothing.
    void applyPreset(int index);

    /// Copies the font traits into a fresh copy of the user's record, brought within the
    /// options' limits, stores it and posts "OptionsUpdateNotification".
    void ok();

    /// The longest font name the dialog stores, in Mac Roman bytes.
    static constexpr std::size_t kMaxFontNameBytes = 127;

private:
    ColorRec* targetColor(int target);

    OptionsStore& mOptions;
    platform::NotificationCenter& mCenter;
    FontRec m_fontAttrib;
    int m_panel = kFontColor;
    // The face the font chooser opened on, and the working copy's font name at that moment.
    std::string m_nsFont;
    decltype(FontRec::fontName) m_openedFontName {};
};
