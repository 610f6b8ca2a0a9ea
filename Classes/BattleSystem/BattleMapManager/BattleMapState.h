#pragma once

#include "Classes/BattleSystem/BattleMapManager/Path/PathGraph.h"

class cBattleMapManager;

/// What the map shows, and what a tap on it means, during one phase of a turn.
class cBattleMapState
{
public:
    explicit cBattleMapState(cBattleMapManager* manager) : _Manager(manager) {}
    virtual ~cBattleMapState() = default;

    virtual void Enter() = 0;
    /// Runs again when the state is destroyed, so it must bear repeating.
    virtual void Exit() = 0;

protected:
    cBattleMapManager* _Manager;
};

/// A state that takes taps on the map while it is current.
class cBattleMapTapState : public cBattleMapState
{
protected:
    using cBattleMapState::cBattleMapState;

    void StartTakingTaps();
    void StopTakingTaps();
    /// The point is in the map layer's space.
    virtual void OnTap(engine::Point point) = 0;

private:
    unsigned _TapGestureID = 0;
};

/// Nothing is being chosen.
class cBattleMapStateNormal final : public cBattleMapState
{
public:
    using cBattleMapState::cBattleMapState;

    void Enter() override;
    void Exit() override {}
};

/// A unit may walk or pick a target; the computer's units only show their areas.
class cBattleMapStateMove final : public cBattleMapTapState
{
public:
    cBattleMapStateMove(cBattleMapManager* manager, unsigned battleCharacterID, bool takesInput);
    ~cBattleMapStateMove() override { Exit(); }

    void Enter() override;
    void Exit() override;

private:
    void OnTap(engine::Point point) override;

    unsigned _BattleCharacterID;
    bool _TakesInput;
};

/// A unit that has walked may pick a target.
class cBattleMapStateTarget final : public cBattleMapTapState
{
public:
    cBattleMapStateTarget(cBattleMapManager* manager, unsigned battleCharacterID);
    ~cBattleMapStateTarget() override { Exit(); }

    void Enter() override;
    void Exit() override;

private:
    void OnTap(engine::Point point) override;

    unsigned _BattleCharacterID;
};

/// The areas of a chosen skill are shown around its target.
class cBattleMapStateSkill final : public cBattleMapState
{
public:
    cBattleMapStateSkill(cBattleMapManager* manager, unsigned activeSkillID, const sCell& centre);
    ~cBattleMapStateSkill() override { Exit(); }

    void Enter() override;
    void Exit() override;

private:
    unsigned _ActiveSkillID;
    sCell _Centre;
};

/// The player inspects cells.
class cBattleMapStateTerrain final : public cBattleMapTapState
{
public:
    explicit cBattleMapStateTerrain(cBattleMapManager* manager) : cBattleMapTapState(manager) {}
    ~cBattleMapStateTerrain() override { Exit(); }

    void Enter() override;
    void Exit() override;

private:
    void OnTap(engine::Point point) override;
};
