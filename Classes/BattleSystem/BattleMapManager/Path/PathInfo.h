#pragma once

#include "Classes/BattleSystem/BattleMapManager/Path/PathGraph.h"
#include "Library/QVLib/Containers.h"

struct sPathGraphNodeInfo;

/// A found path: its cells from the start to the destination, both included.
struct sPathInfo
{
    /// One cell of a path; those between the start and the destination carry the type of the search.
    struct sPathNodeInfo
    {
        ePathType Type;
        sCell Cell;
    };

    void SetUpPathInfo(const std::shared_ptr<sPathGraphNodeInfo>& destination, ePathType type);

    QVLib::cVector<sPathNodeInfo> Nodes;
};
