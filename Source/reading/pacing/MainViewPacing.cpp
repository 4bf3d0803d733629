/*
 * Passes the pacing engine's calls straight through to the display model, so position, percent and
 * text live in the model and nothing is cached here. The steps back differ: they go to the
 * callbacks given at construction, and a callback left empty means that no step is taken.
 */
#include "reading/pacing/MainViewPacing.h"

#include "reading/engine/MainViewModel.h"

MainViewPacing::MainViewPacing(MainViewModel& model, Navigation navigation)
    : mModel(model)
    , mNavigation(std::move(navigation))
{
}

std::int32_t MainViewPacing::displayTextBurst(
    BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage)
{
    return mModel.displayTextBurst(counts, delay, letters, resetLine, newPage);
}

std::int32_t MainViewPacing::shownWords() const
{
    // This only reads a field of the model, so asking again shows nothing new and moves nothing.
    return mModel.m_lastCount;
}

TextOffset MainViewPacing::getStart() const
{
    return mModel.getStart();
}

TextOffset MainViewPacing::current() const
{
    return mModel.current();
}

const char* MainViewPacing::startWords() const
{
    return mModel.startWords();
}

TextOffset MainViewPacing::startLen() const
{
    return mModel.startLen();
}

TextEncoding MainViewPacing::textEncoding() const
{
    return mModel.textEncoding();
}

std::int32_t MainViewPacing::getPercent() const
{
    return mModel.getPercent();
}

void MainViewPacing::setPercent(std::int32_t percent)
{
    mModel.setPercent(percent);
}

void MainViewPacing::setPosition(TextOffset offset)
{
    mModel.setPosition(offset);
}

void MainViewPacing::initData(std::string_view bytes, TextEncoding encoding)
{
    mModel.initData(bytes, encoding);
}

bool MainViewPacing::endOfText() const
{
    return mModel.endOfText();
}

bool MainViewPacing::endOfDocument() const
{
    return mModel.endOfDocument();
}

void MainViewPacing::resetData()
{
    mModel.resetData();
}

bool MainViewPacing::backToPos(TextOffset offset, bool& highlighted)
{
    // Cleared first, so the caller reads a defined flag even when no callback is set and the
    // answer is false.
    highlighted = false;
    return mNavigation.backToPos && mNavigation.backToPos(offset, highlighted);
}

bool MainViewPacing::backBlock(bool& highlighted)
{
    highlighted = false;
    return mNavigation.backBlock && mNavigation.backBlock(highlighted);
}

void MainViewPacing::lastPage()
{
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (mNavigation.lastPage)
        mNavigation.lastPage();
}
