#include "Classes/GameSystem/States/BattleState.h"

#include "Classes/BattleSystem/BattleLayer.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/GameSystem/Sound/SoundManager.h"
#include "Classes/GameSystem/States/ScreenState.h"
#include "Classes/Misc/Timer/Timer.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"

void cBattleState::Enter()
{
    ShowInNewScene();
    _BattleSystem = std::make_shared<cBattleSystem>(_LevelID);
    // The battle builds into the running scene, which the new one is only from the next tick.
    cTimer::Once([battle = std::weak_ptr(_BattleSystem), resume = _Resume] {
        if (const auto system = battle.lock())
            system->SetUp(resume);
    });
    Sounds().PlayBattlePrepareBGM();
}

void cBattleState::Exit()
{
    if (const auto layer = _BattleSystem->GetBattleLayer())
        layer->SetIsActive(false);
    engine::director().touchDispatcher().setEnabled(true);
}
