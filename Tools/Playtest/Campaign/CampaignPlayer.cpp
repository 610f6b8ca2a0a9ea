/*
 * Plays the campaign level by level: it gets through the battles before the main menu, readies the
 * company, then clears whatever level the game names as next until the target is reached. Each
 * attempt enters from the main menu, fights and prepares the company, which ends on the main menu
 * again, ready for the next entry.
 */
#include "Tools/Playtest/Campaign/CampaignPlayer.h"

#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Tools/Playtest/Campaign/Camp.h"

namespace playtest
{

namespace
{

constexpr int mostAttempts = 5;
constexpr int mostReplaysBeforeAnAttempt = 4;
/// A level that a weakened company can still win.
constexpr unsigned easyLevel = 1;

bool isBetweenBattles()
{
    return QVLib::cSingleton<cGameSystem>::Instance()->GetMainMenuSystem() != nullptr;
}

unsigned nextLevel()
{
    return FindGameInfo()->GetTeamLevel();
}

}

LevelRecord CampaignPlayer::playOpening()
{
    LevelRecord record;
    _hands.noteProgress();
    // look() has to run first in each pass, as it is what advances the game.
    while (_hands.look().empty() || !isBetweenBattles())
    {
        if (!runningBattle())
            continue;
        record.level = runningBattle()->GetLevelID();
        if (++record.attempts > mostAttempts)
            throw Failure("the battles before the main menu do not end");
        record.win = fight(_hands);
    }
    return record;
}

void CampaignPlayer::advanceTo(unsigned level, const std::function<void(const LevelRecord&)>& onCleared)
{
    const auto report = [&](const LevelRecord& record) {
        // No attempts means that the save led straight to the menus, so there is nothing to
        // report.
        if (onCleared && record.attempts > 0)
            onCleared(record);
    };

    report(playOpening());
    prepareCompany(_hands);
    while (nextLevel() < level)
        report(clear(nextLevel()));
}

void CampaignPlayer::enter(unsigned level)
{
    _hands.noteProgress();
    while (!runningBattle())
    {
        // look() runs frames in which an earlier tap may have started the battle, hence the second
        // check. Slots count from 0, so level 1 is slot 0 and level 0 must not be passed.
        if (_hands.look() == "cMainMenu" && !runningBattle())
            _hands.scrollToAndTap("cLevelSlot[" + std::to_string(level - 1) + "]");
    }
    if (runningBattle()->GetLevelID() != level)
        throw Failure("the card of level " + std::to_string(level) + " opened another level");
}

LevelRecord CampaignPlayer::clear(unsigned level)
{
    LevelRecord record;
    record.level = level;
    while (!record.win.isWin)
    {
        // The sixth attempt throws before it is played.
        if (++record.attempts > mostAttempts)
            throw Failure("level " + std::to_string(level) + " was lost " + std::to_string(mostAttempts) + " times");
        if (record.attempts > 1)
            earnRecruits(record);

        // Taken after the replays, so their losses stay out of the record.
        const int fallenBefore = countFallen();
        enter(level);
        record.win = fight(_hands);
        // Has to precede prepareCompany(), whose cures would hide the losses.
        record.fallen += countFallen() - fallenBefore;
        prepareCompany(_hands);
    }
    return record;
}

void CampaignPlayer::earnRecruits(LevelRecord& record)
{
    // Stops early once the ranks are full. The result of a replay does not matter here.
    for (int replay = 0; replay < mostReplaysBeforeAnAttempt && countVacancies() > 0; ++replay)
    {
        enter(easyLevel);
        fight(_hands);
        prepareCompany(_hands);
        ++record.replays;
    }
}

}
