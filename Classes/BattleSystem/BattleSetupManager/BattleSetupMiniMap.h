#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

class cBattleMiniMap;

/// The frame in which the set-up screen shows the minimap.
class cBattleSetupMiniMap : public cLayoutScreen<cBattleSetupMiniMap>
{
public:
    static constexpr auto CLASS_NAME = "cBattleSetupMiniMap";

    /// Takes the minimap from wherever it is.
    void SetMiniMap(const std::shared_ptr<cBattleMiniMap>& miniMap);

private:
    void Bind(cLayoutBinder& layout) override;

    std::shared_ptr<engine::Layer> _MiniMapLayer;
};

using cBattleSetupMiniMapLoader = cLayoutLoader<cBattleSetupMiniMap>;
