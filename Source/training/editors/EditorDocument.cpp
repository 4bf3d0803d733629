/*
 * Holds the names and the changed mark the text editors share, and turns the user's reply and the
 * result of the save callback into one answer that says whether the text may be dropped.
 */
#include "training/editors/EditorDocument.h"

#include "core/files/ObjUtils.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/text/StringTables.h"

void EditorDocument::setNames(const std::optional<std::string>& setName, const std::optional<std::string>& name)
{
    // Both names are set or cleared together, which is why named() needs to look at the set alone.
    if (setName && name && !setName->empty() && !name->empty()) {
        mSetName = setName;
        mName = name;
    } else {
        mSetName.reset();
        mName.reset();
    }
}

bool EditorDocument::readOnly() const
{
    return mSetName && ObjUtils::readOnlyName(*mSetName);
}

EditorDocument::Answer EditorDocument::checkToSave(const std::function<bool()>& save) const
{
    if (!m_bTextChanged)
        return Answer::Saved;
    const int answer = LumAlert::question(
        platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kSaveChanges), 2);
    if (answer == static_cast<int>(Answer::DontSave))
        return Answer::DontSave;
    // Any reply other than Yes or No counts as Cancel, so an unexpected value never loses the
    // text.
    if (answer != static_cast<int>(Answer::Saved))
        return Answer::Cancel;
    return save() ? Answer::Saved : Answer::Cancel;
}

void EditorDocument::tell(const char* key, const std::vector<std::string>& values)
{
    LumAlert::message(formatWithStrings(LumAlert::errorText(key), values), 0, 1);
}
