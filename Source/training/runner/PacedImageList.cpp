/*
 * Answers the paced runner by forwarding to the owned list, with 0 ms when no picture is current.
 */
#include "training/runner/PacedImageList.h"

bool PacedImageList::empty() const
{
    return mList.empty();
}

std::int32_t PacedImageList::currentShowMs() const
{
    const ImageDef* image = mList.getCurrentImage();
    return image ? image->showMs : 0;
}

bool PacedImageList::incrementImage()
{
    return mList.incrementImage();
}
