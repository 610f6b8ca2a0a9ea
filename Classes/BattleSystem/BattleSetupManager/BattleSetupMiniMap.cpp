/*
 * Shows the borrowed minimap in a frame whose two buttons play the ShowMap and HideMap timelines.
 */
#include "Classes/BattleSystem/BattleSetupManager/BattleSetupMiniMap.h"

#include "Classes/BattleSystem/BattleMapManager/BattleMiniMap.h"

void cBattleSetupMiniMap::SetMiniMap(const std::shared_ptr<cBattleMiniMap>& miniMap)
{
    miniMap->SetIsShowVisibleRect(true);
    // A node can have only one parent, so the minimap must leave its old one before it is added
    // here.
    miniMap->removeFromParent();
    _MiniMapLayer->addChild(miniMap.get());
    miniMap->FitScale(_MiniMapLayer->contentSize());
    miniMap->setPosition(_MiniMapLayer->contentSize().centre());
}

void cBattleSetupMiniMap::Bind(cLayoutBinder& layout)
{
    layout.Member("_MiniMapLayer", _MiniMapLayer);
    layout.Button("OnShowMap", [this] { PlayTimeline("ShowMap"); });
    layout.Button("OnHideMap", [this] { PlayTimeline("HideMap"); });
}
