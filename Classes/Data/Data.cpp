#include "Classes/Data/Data.h"

#include "Classes/GameSystem/GameSystem.h"
#include "Engine/Core/Log.h"
#include "Library/QVLib/Format.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace
{

/// The tables whose rows a battle's turn may change, which wait for the save at the next turn's start: its units with
/// their weapons and skills, their statuses, the battle's conditions and counts, the level's marks, the company's
/// fallen, and the purse that a cure or a revival spends from.
constexpr std::string_view TURN_TABLES[] = {
    "`data`.`battle_character`", "`data`.`weapon`",   "`data`.`active_skill`",
    "`data`.`passive_skill`",    "`data`.`status`",   "`data`.`battle_checker_info`",
    "`data`.`statistic`",        "`data`.`level`",    "`data`.`level_tag`",
    "`data`.`character`",        "`data`.`game_info`"};

}

bool cData::SaveAction(const QVLib::QVData::RecordList& records)
{
    const bool isSaved = CommitRecords(records);
    ReportUnlisted(records);
    return Settle(isSaved, /*isWhole=*/!_BattleScope);
}

bool cData::SaveEverything()
{
    if (_BattleScope)
    {
        engine::logError("Everything was saved in a battle, between the saves at its turns' starts.");
        return Settle(CommitEverything(), /*isWhole=*/true);
    }
    return Settle(CommitRecords(FindChanges()), /*isWhole=*/true);
}

bool cData::SaveWaiting()
{
    // The player has been told already, and the changes go on waiting for the next try.
    return CommitWaitingChanges() && Settle(true, /*isWhole=*/!_BattleScope);
}

void cData::ReportUnlisted(const QVLib::QVData::RecordList& records)
{
    for (const auto& [table, uid] : FindUnlistedChanges(records))
    {
        if (!_BattleScope || std::ranges::count(TURN_TABLES, std::string_view(table)) == 0)
            engine::logError(QVLib::MakeFormatString("A save left out a record that had changed: %s %lld", table, uid));
    }
}

bool cData::SettleAlone(bool isSaved)
{
    if (isSaved || !WasChangeRefused())
        return Settle(isSaved, /*isWhole=*/false);
    engine::log("A change was refused by the row as last saved, and nothing of it was kept.");
    return false;
}

bool cData::Settle(bool isSaved, bool isWhole)
{
    if (isSaved)
    {
        _IsFailing &= !isWhole;
        return true;
    }
    engine::logError("The game could not be saved. The changes are kept for the next save.");
    if (!std::exchange(_IsFailing, true))
        QVLib::cSingleton<cGameSystem>::Instance()->TellSaveFailed(HasFailedForSpace());
    return false;
}

cBattleSaveScope::cBattleSaveScope()
{
    cData& data = *cData::Instance();
    if (data._BattleScope)
        engine::logError("A battle began while another was under way.");
    data._BattleScope = this;
}

cBattleSaveScope::~cBattleSaveScope()
{
    cData& data = *cData::Instance();
    if (data._BattleScope == this)
        data._BattleScope = nullptr;
}

bool cBattleSaveScope::SaveTurn()
{
    cData& data = *cData::Instance();
    return data.Settle(data.CommitEverything(), /*isWhole=*/true);
}
