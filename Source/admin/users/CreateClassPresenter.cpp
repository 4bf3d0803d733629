#include "admin/users/CreateClassPresenter.h"

#include "core/messages/ErrorKeys.h"

CreateClassPresenter::CreateClassPresenter(ClassExists classExists)
    : mClassExists(std::move(classExists))
{
}

void CreateClassPresenter::initialize()
{
    mClassName.clear();
    mErrorKey.clear();
}

void CreateClassPresenter::typeClassName(const std::string& name)
{
    mClassName = name;
    mErrorKey.clear();
}

bool CreateClassPresenter::CreateButton()
{
    if (mClassName.empty())
        mErrorKey = ErrorKeys::kEmptyName;
    else if (mClassName.front() == ' ')
        mErrorKey = ErrorKeys::kStartWithBlank2;
    else if (mClassExists && mClassExists(mClassName))
        mErrorKey = ErrorKeys::kDuplicateName;
    else
        mErrorKey.clear();
    return mErrorKey.empty();
}

void CreateClassPresenter::CancelButton()
{
    mClassName.clear();
    mErrorKey.clear();
}
