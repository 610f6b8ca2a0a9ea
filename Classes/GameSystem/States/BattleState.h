#pragma once

#include "Classes/GameSystem/GameState.h"

#include <memory>

class cBattleSystem;

/// One battle. A resumed one starts without its info screen.
class cBattleState : public cGameState
{
public:
    cBattleState(unsigned levelID, bool resume) : _LevelID(levelID), _Resume(resume) {}

    void Enter() override;
    void Exit() override;

    const std::shared_ptr<cBattleSystem>& GetBattleSystem() const { return _BattleSystem; }

private:
    std::shared_ptr<cBattleSystem> _BattleSystem;
    unsigned _LevelID;
    bool _Resume;
};
