/*
 * Lists a set's texts at construction and again whenever generateList is called.
 */
#include "training/drilltexts/DrillFilesList.h"

#include "training/drilltexts/DrillFiles.h"

#include <utility>

DrillFilesList::DrillFilesList(std::string setName)
    : m_setName(std::move(setName))
{
    generateList();
}

void DrillFilesList::generateList()
{
    const std::string folder = DrillFiles::getFolderPath(m_setName);
    // Without a folder path nothing can be listed, so both inherited arrays are emptied together.
    if (folder.empty()) {
        m_pStringArray.clear();
        m_pFSRefArray.clear();
        return;
    }
    generateFileList(folder, std::string("txt"), true);
}
