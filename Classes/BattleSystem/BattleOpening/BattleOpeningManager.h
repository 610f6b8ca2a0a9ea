#pragma once

#include <functional>
#include <memory>

class cBattleOpening;
class cBattleSystem;

/// Plays the banner with the level's title and win conditions before the first turn.
class cBattleOpeningManager
{
public:
    explicit cBattleOpeningManager(cBattleSystem* battle);

    /// Calls `done` when the banner has ended, or at once when it is skipped.
    void Activate(std::function<void()> done);
    void SetIsSkip(bool isSkip) { _IsSkip = isSkip; }

private:
    bool _IsSkip = false;
    cBattleSystem* _BattleSystem;
    std::shared_ptr<cBattleOpening> _Opening;
};
