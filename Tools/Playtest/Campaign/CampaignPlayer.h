#pragma once

#include "Tools/Playtest/Campaign/Fight.h"
#include "Tools/Playtest/Campaign/Hands.h"

namespace playtest
{

/// What it took to clear a level.
struct LevelRecord
{
    unsigned level = 0;
    int attempts = 0;
    /// Of the attempt that won.
    Outcome win;
    /// Companions, over all attempts.
    int fallen = 0;
    /// Easier levels that were played again between attempts, for their coins.
    int replays = 0;
};

/// Plays the campaign by taps from wherever the launched game's save stands, and never buys or spends gems.
class CampaignPlayer
{
public:
    explicit CampaignPlayer(Driver& driver) : _hands(driver) {}

    /// Clears levels until the given one is the next, and readies the company for it on the main menu.
    void advanceTo(unsigned level, const std::function<void(const LevelRecord&)>& onCleared = nullptr);
    /// Opens a level from the main menu; `fight(hands())` then plays it.
    void enter(unsigned level);

    Hands& hands() { return _hands; }

private:
    /// Gets through whatever comes before the menus: the story, the prologue or a resumed battle.
    LevelRecord playOpening();
    LevelRecord clear(unsigned level);
    void earnRecruits(LevelRecord& record);

    Hands _hands;
};

}
