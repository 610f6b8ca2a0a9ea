/*
 * Declares the lookup of class data, which has nothing to find until Load has filled its map.
 */
#pragma once

#include "Classes/Data/ClassData.h"

/// Finds the classes by their IDs.
class cClassDataManager
{
public:
    void Load();

    std::shared_ptr<cClassData> FindClassData(unsigned classID) const;
    QVLib::cVector<std::shared_ptr<cClassData>> FindAllClassData() const;

private:
    QVLib::cHashMap<unsigned, std::shared_ptr<cClassData>> _Classes;
};
