/*
 * Declares the owner of the battle info's frame and pages. A state names the page in the content
 * layer, and ChangeState is the one way to alter it, so that each page entered is also left
 * through its own exit step.
 */
#pragma once

#include <memory>

namespace engine
{
class Layer;
}
class cBattleInfoCharacterListManager;
class cBattleInfoMapUI;
class cBattleInfoUI;
class cBattleRequirementUI;
class cBattleSystem;

/// Drives the pages of the battle info screen, from which the player prepares, starts or quits the battle.
class cBattleInfoManager
{
public:
    enum class eBattleInfoUIState
    {
        // No page is shown: the state at the beginning, and the stop halfway through Refresh.
        None = -1,
        Map,
        Requirement,
        CompanionList,
        EnemyList,
        Setup
    };

    explicit cBattleInfoManager(cBattleSystem* battle);
    ~cBattleInfoManager();

    void Activate();
    /// False when that page is shown already.
    bool ChangeState(eBattleInfoUIState state);
    // Leaves the current page and enters it again, so that it reads its contents anew.
    void Refresh();
    void BattleStart();
    void Close();
    void Exit();

    std::shared_ptr<engine::Layer> GetContentLayer() const;
    cBattleSystem* GetBattleSystem() const { return _BattleSystem; }

private:
    void EnterState(eBattleInfoUIState state);
    void ExitState(eBattleInfoUIState state);

    void EnterMapState();
    void ExitMapState();
    void EnterRequirementState();
    void ExitRequirementState();
    void EnterCompanionListState();
    void ExitCompanionListState();
    void EnterEnemyListState();
    void ExitEnemyListState();
    void EnterSetupState();
    void ExitSetupState();

    cBattleSystem* _BattleSystem;
    // Must stay declared before _CharacterListManager: members are initialised in this order, and
    // that object measures the frame's content layer in its constructor.
    std::shared_ptr<cBattleInfoUI> _InfoUI;
    std::shared_ptr<cBattleRequirementUI> _RequirementUI;
    std::shared_ptr<cBattleInfoMapUI> _MapUI;
    std::shared_ptr<cBattleInfoCharacterListManager> _CharacterListManager;
    eBattleInfoUIState _State = eBattleInfoUIState::None;
};
