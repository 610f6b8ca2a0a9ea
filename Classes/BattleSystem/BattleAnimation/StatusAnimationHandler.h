#pragma once

#include "Classes/BattleSystem/BattleAnimation/BattleAnimationHandler.h"

/// Shows what befalls a unit at the start of its turn: poison, regeneration and the terrain under it.
class cStatusAnimationHandler : public cBattleAnimationHandler
{
public:
    explicit cStatusAnimationHandler(cBattleSystem* battle);

private:
    void SetUpStatus();
    void SetUpTerrain();
    void SetUpUpdateInfo();

    void PlayNextStatus();
    void PlayTerrain();

    std::size_t _StatusIndex = 0;
};
