/*
 * Collects the distinct option set or text set names used by a drill set's sessions. Both public
 * methods share createList and differ only in the field they hand it.
 */
#include "training/drills/DrillConflictList.h"

#include "platform/text/MacRoman.h"
#include "training/drills/DrillSessionFilesList.h"

#include <algorithm>

template<class Field> void DrillConflictList::createList(const std::string& setName, int& count, Field field)
{
    m_pArray.clear();
    // Loads the set from its file on each call, which may alert the user; a missing or damaged set
    // leaves the list empty and count 0.
    const DrillSessionFilesList drills(setName);
    for (int i = 0; i < drills.count(); ++i)
        for (const DrillSessionRec& session : drills.drillAtIndex(i)->sessions) {
            // Names are told apart byte for byte: "Set" and "set" are two sets to export.
            const std::string name = platform::macRomanToUtf8(field(session));
            if (std::find(m_pArray.begin(), m_pArray.end(), name) == m_pArray.end())
                addString(name);
        }
    count = this->count();
}

void DrillConflictList::createCOSetList(const std::string& setName, int& count)
{
    createList(setName, count, [](const DrillSessionRec& s) { return s.optSet.text(); });
}

void DrillConflictList::createDTSetList(const std::string& setName, int& count)
{
    createList(setName, count, [](const DrillSessionRec& s) { return s.textSet.text(); });
}
