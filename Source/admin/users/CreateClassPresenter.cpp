/*
 * Checks the name typed for a new class and keeps the error the sheet shows. CreateButton stores
 * an error key with its values, and typing, a new run or Cancel clears both.
 */
#include "admin/users/CreateClassPresenter.h"

#include "core/messages/ErrorKeys.h"
#include "core/users/NameCheck.h"
#include "platform/text/MacRoman.h"

CreateClassPresenter::CreateClassPresenter(ClassExists classExists)
    : mClassExists(std::move(classExists))
{
}

void CreateClassPresenter::initialize()
{
    mClassName.clear();
    mErrorKey.clear();
    mErrorValues.clear();
}

void CreateClassPresenter::typeClassName(const std::string& name)
{
    mClassName = name;
    mErrorKey.clear();
    mErrorValues.clear();
}

bool CreateClassPresenter::CreateButton()
{
    // The first problem found decides the message, so a name of one blank is told as a leading
    // blank. mClassExists is tested before the call because an empty std::function throws when
    // called.
    if (mClassName.empty())
        mErrorKey = ErrorKeys::kEmptyName;
    else if (mClassName.front() == ' ')
        mErrorKey = ErrorKeys::kStartWithBlank2;
    else if (holdsControlByte(mClassName))
        mErrorKey = ErrorKeys::kClassNameNotAllowed;
    else if (!platform::utf8ToMacRoman(mClassName))
        mErrorKey = ErrorKeys::kNameCharacterErr;
    else if (mClassExists && mClassExists(mClassName))
        mErrorKey = ErrorKeys::kDuplicateName;
    else
        mErrorKey.clear();
    mErrorValues = refusalValuesOf(mErrorKey, mClassName);
    return mErrorKey.empty();
}

void CreateClassPresenter::CancelButton()
{
    mClassName.clear();
    mErrorKey.clear();
    mErrorValues.clear();
}
