/*
 * Plays the level's opening banner while the CTB display and the battle UI are hidden, then shows
 * both again and calls the caller's `done`.
 */
#include "Classes/BattleSystem/BattleOpening/BattleOpeningManager.h"

#include "Classes/BattleSystem/BattleChecker/BattleCheckerManager.h"
#include "Classes/BattleSystem/BattleLayer.h"
#include "Classes/BattleSystem/BattleOpening/BattleOpening.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/BattleUIManager/BattleUIManager.h"
#include "Classes/BattleSystem/CTBManager/CTBManager.h"
#include "Classes/BattleSystem/RequiredScreen.h"
#include "Classes/Data/Level.h"
#include "Classes/GameSystem/Sound/SoundManager.h"

cBattleOpeningManager::cBattleOpeningManager(cBattleSystem* battle)
    : _BattleSystem(battle), _Opening(RequireScreen(cBattleOpening::Create()))
{
}

void cBattleOpeningManager::Activate(std::function<void()> done)
{
    // Nothing has been hidden yet at this point, so a skip has nothing to show again.
    if (_IsSkip)
        return done();

    _BattleSystem->GetCTBManager()->Hide();
    _BattleSystem->GetBattleUIManager()->Hide();
    Sounds().PlayBattleOpeningBGM();
    _Opening->SetUp(_BattleSystem->GetLevel(), _BattleSystem->GetBattleCheckerManager()->FindBattleWinChecker());
    _BattleSystem->GetBattleLayer()->AddChild(_Opening);
    // The callback holds the battle pointer and `done` itself and does not use this manager, but
    // the battle must still exist when the banner ends.
    _Opening->SetCompletion([battle = _BattleSystem, done = std::move(done)] {
        battle->GetCTBManager()->Show();
        battle->GetBattleUIManager()->Show();
        done();
    });
}
