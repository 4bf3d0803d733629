/*
 * Edits a private copy of the font record and merges it into the stored options only on OK.
 * initialize() fills the copy; the font chooser, the colour chooser and the presets then change
 * it, and ok() writes it back and announces the update. The colour chooser reports no target of
 * its own, so displayColorPanelByNumber() has to name the colour before changeColor() is called.
 * The font chooser likewise relies on fontPanelOpened() to recognise an unchanged face.
 */
#include "reading/options/SetFontAndColorsPresenter.h"

#include "core/files/ObjUtils.h"
#include "core/messages/NotificationNames.h"
#include "platform/text/MacRoman.h"
#include "reading/options/PresetFontInfo.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

SetFontAndColorsPresenter::SetFontAndColorsPresenter(OptionsStore& options, platform::NotificationCenter& center)
    : mOptions(options)
    , mCenter(center)
{
}

void SetFontAndColorsPresenter::initialize()
{
    OptRec rec {};
    mOptions.getOptions(rec);
    ObjUtils::copyFontTrait(m_fontAttrib, rec.font);
    // Forgets the face of an earlier opening, which belonged to a font name that may no longer be
    // current.
    m_nsFont.clear();
}

void SetFontAndColorsPresenter::fontPanelOpened(const std::string& shownFace)
{
    m_nsFont = shownFace;
    m_openedFontName = m_fontAttrib.fontName;
}

bool SetFontAndColorsPresenter::changeFont(const std::string& postScriptName, double pointSize)
{
    // The checks come before the first assignment, so a refused choice leaves both name and size
    // alone. A size that is not finite is refused too.
    const auto name = platform::utf8ToMacRoman(postScriptName);
    if (!name || name->empty() || !std::isfinite(pointSize))
        return false;
    if (!m_nsFont.empty() && postScriptName == m_nsFont) {
        m_fontAttrib.fontName = m_openedFontName;
    } else {
        m_fontAttrib.fontName.setText(name->cut(kMaxFontNameBytes));
    }
    // Clamped before the cast, because converting a double outside the integer's range is
    // undefined. A size of 12.9 becomes 12 and -3 becomes 0.
    const double limit = std::numeric_limits<std::int32_t>::max();
    m_fontAttrib.size = static_cast<std::int32_t>(std::trunc(std::clamp(pointSize, 0.0, limit)));
    return true;
}

// Returns a pointer into the working copy, so writing through it changes the copy directly.
ColorRec* SetFontAndColorsPresenter::targetColor(int target)
{
    switch (target) {
    case kFontColor:
        return &m_fontAttrib.fontColor;
    case kBackgroundColor:
        return &m_fontAttrib.backgroundColor;
    case kHighlightFontColor:
        return &m_fontAttrib.highlightFontColor;
    case kHighlightBackgroundColor:
        return &m_fontAttrib.highlightBackgroundColor;
    default:
        return nullptr;
    }
}

void SetFontAndColorsPresenter::displayColorPanelByNumber(int target)
{
    m_panel = target;
}

const ColorRec& SetFontAndColorsPresenter::chooserColor() const
{
    switch (m_panel) {
    case kBackgroundColor:
        return m_fontAttrib.backgroundColor;
    case kHighlightFontColor:
        return m_fontAttrib.highlightFontColor;
    case kHighlightBackgroundColor:
        return m_fontAttrib.highlightBackgroundColor;
    default:
        return m_fontAttrib.fontColor;
    }
}

const char* SetFontAndColorsPresenter::chooserTitle() const
{
    switch (m_panel) {
    case kBackgroundColor:
        return "Background Color";
    case kHighlightFontColor:
        return "Highlight Font Color";
    case kHighlightBackgroundColor:
        return "Highlight Background Color";
    default:
        return "Font Color";
    }
}

void SetFontAndColorsPresenter::changeColor(float red, float green, float blue, float alpha)
{
    ColorRec* color = targetColor(m_panel);
    if (!color)
        return;
    // A NaN would pass through std::clamp unchanged, so it is caught first. Infinity also becomes
    // 0, not 1.
    const auto component
        = [](float c) { return ObjUtils::colorFloatToInt(std::isfinite(c) ? std::clamp(c, 0.0f, 1.0f) : 0.0f); };
    *color = {component(red), component(green), component(blue), component(alpha)};
}

// The range is checked here because traits() would answer a bad index with the first preset and
// overwrite the user's changes.
void SetFontAndColorsPresenter::applyPreset(int index)
{
    if (index < 0 || index >= PresetFontInfo::count())
        return;
    m_fontAttrib = PresetFontInfo::traits(index);
}

void SetFontAndColorsPresenter::ok()
{
    OptRec rec {};
    // The traits are merged into the record as it is now, so options changed elsewhere while the
    // dialog was open are kept.
    mOptions.getOptions(rec);
    ObjUtils::copyFontTrait(rec.font, m_fontAttrib);
    clampOptRec(rec);
    mOptions.setOptions(rec);
    // Posted after the store, so a receiver that reads the options gets the new ones.
    mCenter.post(NotificationNames::kOptionsUpdateNotification);
}
