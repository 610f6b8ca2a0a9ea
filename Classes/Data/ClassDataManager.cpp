/*
 * Fills a map with one cClassData for each row of the class table, keyed by ClassID, and answers
 * lookups from that map, so Load has to run first.
 */
#include "Classes/Data/ClassDataManager.h"

#include "Classes/Data/Data.h"
#include "Classes/Data/Registry.h"

void cClassDataManager::Load()
{
    for (const auto& row : cData::Instance()->Fetch<cClassDO>())
    {
        const auto classData = std::make_shared<cClassData>(row);
        _Classes.insert(classData->GetClassID(), classData);
    }
}

std::shared_ptr<cClassData> cClassDataManager::FindClassData(unsigned classID) const
{
    return FindShared(_Classes, classID);
}

QVLib::cVector<std::shared_ptr<cClassData>> cClassDataManager::FindAllClassData() const
{
    return CollectShared(_Classes);
}
