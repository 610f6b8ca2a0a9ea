/*
 * Gives battle code short calls to shared managers and to lookups that go through them, so that
 * callers need not name the singletons. Nothing is cached here, and no instance is checked for
 * null, so the managers must be available before the first call.
 */
#include "Classes/BattleSystem/BattleParts.h"

#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/EquationCenter.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/SkillManager.h"
#include "Classes/Data/StatisticManager.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/IAPUIManager/IAPUIManager.h"

cBattleCharacterManager& BattleCharacters()
{
    return *QVLib::cSingleton<cBattleCharacterManager>::Instance();
}

const cEquationCenter& Equations()
{
    return *QVLib::cSingleton<cEquationCenter>::Instance();
}

cSkillManager& Skills()
{
    return *QVLib::cSingleton<cSkillManager>::Instance();
}

cWeaponManager& Weapons()
{
    return *QVLib::cSingleton<cWeaponManager>::Instance();
}

cStatisticManager& Statistics()
{
    return *QVLib::cSingleton<cStatisticManager>::Instance();
}

QVLib::cBasicString GetText(const QVLib::cBasicString& key)
{
    return QVLib::cSingleton<cLanguageManager>::Instance()->GetText(key);
}

std::shared_ptr<cGameInfo> FindGameInfo()
{
    return QVLib::cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
}

// Goes from the battle to its map manager and its map without checking either, so both must exist
// before a figure is asked for.
std::shared_ptr<cAnimator> FindFigure(const cBattleSystem& battle, unsigned battleCharacterID)
{
    return battle.GetBattleMapManager()->GetBattleMap()->GetCharacter(battleCharacterID);
}

// Goes through the game system and not the battle, so a caller needs no battle at hand.
void OpenPurchaseScreen()
{
    QVLib::cSingleton<cGameSystem>::Instance()->GetIAPUIManager()->SetIsActive(true);
}
