/*
 * Declares the go-between for a battle and its HUD: the battle side switches parts of the HUD on
 * and off through the setters, and the On... methods are the entry points for its controls. The
 * event dispatcher is a private base, so other classes can register and unregister handlers here
 * but can't dispatch events in this object's name.
 */
#pragma once

#include "Classes/BattleSystem/BattleEvents.h"

#include <memory>

class cBattleSystem;
class cBattleUI;

/// Controls the battle HUD, and turns its buttons into events and commands.
class cBattleUIManager : private QVLib::cEventDispatcher
{
public:
    using cEventDispatcher::RegisterEventHandler;
    using cEventDispatcher::UnregisterEventHandler;

    explicit cBattleUIManager(cBattleSystem* battle);
    ~cBattleUIManager() override;

    void Activate();
    void Show();
    void Hide();
    void SetIsControllable(bool isControllable);
    void SetIsFunctional(bool isFunctional);
    void SetIsShowBack(bool isShow);
    void ExpandBattleMenu();
    void ShowSkipButton();
    void SuspendIAPCure();
    void SetIsShowCharacterInfo(bool isShow, unsigned battleCharacterID);
    void RefreshBattleCharacterInfo();

    void OnTurnOver();
    void OnBack();
    void OnAI();
    void OnSpeed();
    void OnSkip();
    void OnBattleInfo();
    void OnTerrain();
    void OnPause();
    void OnCure();
    void OnIAP();

    cBattleSystem* GetBattleSystem() const { return _BattleSystem; }

private:
    // A plain pointer: it doesn't keep the battle alive.
    cBattleSystem* _BattleSystem;
    std::shared_ptr<cBattleUI> _BattleUI;
    unsigned _ShownCharacterID = 0;
};
