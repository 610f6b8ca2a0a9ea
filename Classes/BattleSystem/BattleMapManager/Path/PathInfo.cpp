/*
 * Turns the chain of parents that a search leaves behind into a list of cells in walking order.
 */
#include "Classes/BattleSystem/BattleMapManager/Path/PathInfo.h"

#include "Classes/BattleSystem/BattleMapManager/Path/NodeSet.h"

#include <algorithm>

void sPathInfo::SetUpPathInfo(const std::shared_ptr<sPathGraphNodeInfo>& destination, ePathType type)
{
    if (!destination)
        return;

    Nodes.clear();
    for (const sPathGraphNodeInfo* info = destination.get(); info; info = info->Parent.get())
        Nodes.push_back({type, info->GetCell()});
    std::reverse(Nodes.begin(), Nodes.end());
    Nodes.front().Type = ePathType::Start;
    // In a path of one cell, front and back are the same node, which ends up as Destination.
    Nodes.back().Type = ePathType::Destination;
}
