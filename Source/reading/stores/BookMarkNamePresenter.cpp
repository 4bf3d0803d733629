#include "reading/stores/BookMarkNamePresenter.h"

#include "core/messages/ErrorKeys.h"
#include "core/users/NameCheck.h"
#include "platform/text/MacRoman.h"

#include <utility>

BookMarkNamePresenter::BookMarkNamePresenter(std::function<BookMarks()> open)
    : mOpen(std::move(open))
{
}

void BookMarkNamePresenter::initializeWithFilePath(const std::string& path, std::int32_t position)
{
    mPath = path;
    mPosition = position;
}

BookMarkNamePresenter::Answer BookMarkNamePresenter::ok(const std::string& name)
{
    // Names are typed like every other name of the program: a character Mac Roman lacks is
    // refused, and named.
    if (!name.empty() && !platform::utf8ToMacRoman(name))
        return {false, ErrorKeys::kNameCharacterErr, refusalValuesOf(ErrorKeys::kNameCharacterErr, name)};
    BookMarks marks = mOpen(); // afresh: another dialog may have changed the file
    switch (marks.add(name, mPath, mPosition)) {
    case BookMarks::AddResult::Added:
        return {true, nullptr};
    case BookMarks::AddResult::BlankName:
        return {false, ErrorKeys::kBlankName};
    case BookMarks::AddResult::DuplicateName:
        return {false, ErrorKeys::kUniqueName};
    case BookMarks::AddResult::NotAFile:
        return {true, ErrorKeys::kFileNotFoundErr};
    case BookMarks::AddResult::NotSaved:
        break;
    }
    return {false, nullptr};
}
