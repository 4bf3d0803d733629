#pragma once

#include "core/files/TextEncoding.h"
#include "reading/images/DispImg.h"

#include <string>
#include <vector>

class MainViewModel;

/// One run of text the display view draws: its bytes in their encoding, the top-left corner
/// of its line, and, for highlighted text, the box the highlight colour fills behind it.
struct PictureText {
    std::string bytes;
    TextEncoding encoding = TextEncoding::MacRoman;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool highlight = false;
    /// Drawn this many times larger than the display font (the count-down's digit); the box
    /// above is the enlarged one.
    float scale = 1.0f;

    bool operator==(const PictureText&) const = default;
};

/// What the display view shows, laid out by the model, so that the widget only maps it to
/// paint: the page text under the highlight, then the chunk on display, or a single
/// character instead of them; drawn in this order over the background colour.
struct DisplayPicture {
    /// The image list is shown instead of any text.
    bool imageMode = false;
    /// Image mode: the picture to draw, unscaled, with its top-left corner at imageAt over its
    /// background; none when the list is empty or no picture left fits the view (nothing is
    /// drawn then). Pictures wider or taller than the view are passed over.
    const ImageDef* image = nullptr;
    ImagePoint imageAt;
    std::vector<PictureText> texts;

    static DisplayPicture of(MainViewModel& view);
    /// The same picture written over into, whose texts keep their storage: a view that asks at
    /// every chunk allocates nothing once its buffers have grown to the page.
    static void fill(MainViewModel& view, DisplayPicture& into);
    bool operator==(const DisplayPicture&) const = default;
};
