#pragma once

#include "Library/QVLib/Singleton.h"
#include "Library/QVLib/String.h"

#include <functional>
#include <memory>
#include <utility>

class cAnimator;
class cBattleCharacterManager;
class cBattleSystem;
class cEquationCenter;
class cGameInfo;
class cSkillManager;
class cStatisticManager;
class cWeaponManager;

// Short ways to what nearly every part of a battle needs.

cBattleCharacterManager& BattleCharacters();
const cEquationCenter& Equations();
cSkillManager& Skills();
cWeaponManager& Weapons();
cStatisticManager& Statistics();
QVLib::cBasicString GetText(const QVLib::cBasicString& key);
/// Empty while no save is open.
std::shared_ptr<cGameInfo> FindGameInfo();
/// Empty for a unit that is not on the map.
std::shared_ptr<cAnimator> FindFigure(const cBattleSystem& battle, unsigned battleCharacterID);
/// For a player who is short of money for a revive or a cure.
void OpenPurchaseScreen();

/// Turns a step into an event callback that takes it once, even if the step raises the same event again.
inline auto Once(std::function<void()> step)
{
    return [pending = std::make_shared<std::function<void()>>(std::move(step))](const auto&) {
        if (const auto taken = std::exchange(*pending, nullptr))
            taken();
        return false;
    };
}
