/*
 * Keeps the running list of a battle's conditions in step with the stored one, which is filed
 * under the level's ID. Load rebuilds the list from the store, while CreateChecker and
 * DestoryChecker change both. Check goes through the list in order of creation and keeps the
 * condition that held.
 */
#include "Classes/BattleSystem/BattleChecker/BattleCheckerManager.h"

#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/BattleCheckerInfoManager.h"

#include <algorithm>

namespace
{

cBattleCheckerInfoManager& SavedConditions()
{
    return *QVLib::cSingleton<cBattleCheckerInfoManager>::Instance();
}

}

cBattleCheckerManager::cBattleCheckerManager(cBattleSystem* battle) : _BattleSystem(battle)
{
    Load();
}

void cBattleCheckerManager::Load()
{
    // Emptied first, so that loading again does not double the conditions.
    _Checkers.clear();
    // Goes through the internal method, because CreateChecker would store each condition a second
    // time.
    for (const auto& info : SavedConditions().FindBattleCheckerInfo(_BattleSystem->GetLevelID()))
        InternalCreateChecker(info->GetBattleCheckerType(), info->GetName(), info->GetCustomParamInfo(),
                              info->GetDescKey());
}

cBattleCheckerManager::CheckerPtr cBattleCheckerManager::CreateChecker(eBattleCheckerType type,
                                                                       const QVLib::cBasicString& name,
                                                                       const cBattleChecker::ParamsPtr& params,
                                                                       const QVLib::cBasicString& descKey)
{
    SavedConditions().AddBattleCheckerInfo(_BattleSystem->GetLevelID(), type, name, params, descKey);
    return InternalCreateChecker(type, name, params, descKey);
}

cBattleCheckerManager::CheckerPtr cBattleCheckerManager::InternalCreateChecker(eBattleCheckerType type,
                                                                               const QVLib::cBasicString& name,
                                                                               const cBattleChecker::ParamsPtr& params,
                                                                               const QVLib::cBasicString& descKey)
{
    CheckerPtr checker = BattleCheckerFactory(type, _BattleSystem, name, descKey);
    // A code without a condition gives an empty pointer, which AddChecker drops. The list
    // therefore holds no null, and the loops that call through its entries rely on that.
    AddChecker(checker);
    if (checker)
        checker->SetCustomParams(params);
    return checker;
}

void cBattleCheckerManager::AddChecker(const CheckerPtr& checker)
{
    if (checker)
        _Checkers.push_back(checker);
}

void cBattleCheckerManager::DestoryChecker(const QVLib::cBasicString& name)
{
    // Removed from the store too, or the next Load would bring the condition back. Names need not
    // be unique: the line below drops every checker of this name.
    SavedConditions().RemoveBattleCheckerInfo(_BattleSystem->GetLevelID(), name);
    _Checkers.remove_if([&](const CheckerPtr& checker) { return checker->GetName() == name; });
}

bool cBattleCheckerManager::IsCheckerExist(const QVLib::cBasicString& name) const
{
    return std::ranges::count(_Checkers, name, &cBattleChecker::GetName) > 0;
}

bool cBattleCheckerManager::Check()
{
    // The search stops at the first hit. If the second and third of three conditions hold, the
    // second is kept and the third is not even asked.
    const auto holding = std::ranges::find_if(_Checkers, &cBattleChecker::Check);
    if (holding != _Checkers.end())
        _FiredChecker = *holding;
    // The kept checker is not reset when nothing holds any more, so the answer stays true from
    // then on.
    return _FiredChecker != nullptr;
}

QVLib::cVector<cBattleCheckerManager::CheckerPtr> cBattleCheckerManager::FindBattleWinChecker() const
{
    return FindCheckers(eBattleCheckerAttr::Win);
}

QVLib::cVector<cBattleCheckerManager::CheckerPtr> cBattleCheckerManager::FindBattleLoseChecker() const
{
    return FindCheckers(eBattleCheckerAttr::Lose);
}

QVLib::cVector<cBattleCheckerManager::CheckerPtr> cBattleCheckerManager::FindCheckers(eBattleCheckerAttr attr) const
{
    // Filters a copy, which leaves the manager's own list whole and keeps its order; the checkers
    // themselves are shared.
    QVLib::cVector<CheckerPtr> checkers = _Checkers;
    checkers.remove_if([attr](const CheckerPtr& checker) { return checker->GetAttr() != attr; });
    return checkers;
}
