#pragma once

#include "Classes/BattleSystem/BattleHandle.h"
#include "Classes/Command/Command.h"

/// A command on a battle; it does nothing when the queue reaches it after that battle has been left.
class cBattleCommand : public ICommand
{
public:
    explicit cBattleCommand(cBattleSystem* battle);

    void Excute() final;
    cBattleSystem* GetBattleSystem() const { return _Battle.GetRunning(); }

private:
    virtual void ExcuteOn(cBattleSystem& battle) = 0;

    cBattleHandle _Battle;
};

/// Opens the battle info screen and freezes the battle.
class cBattleInfoCommand : public cBattleCommand
{
    using cBattleCommand::cBattleCommand;
    void ExcuteOn(cBattleSystem& battle) override;
};

/// Opens the pause screen and freezes the battle.
class cBattlePauseCommand : public cBattleCommand
{
    using cBattleCommand::cBattleCommand;
    void ExcuteOn(cBattleSystem& battle) override;
};

/// Puts the map into its terrain view, provided that the turn is waiting for the player.
class cEnterTerrainCommand : public cBattleCommand
{
    using cBattleCommand::cBattleCommand;
    void ExcuteOn(cBattleSystem& battle) override;
};

/// Returns from the terrain view.
class cExitTerrainCommand : public cBattleCommand
{
    using cBattleCommand::cBattleCommand;
    void ExcuteOn(cBattleSystem& battle) override;
};

/// Offers to heal the acting unit of the player's side for money.
class cBattleCureCommand : public cBattleCommand
{
    using cBattleCommand::cBattleCommand;
    void ExcuteOn(cBattleSystem& battle) override;
};
