/*
 * Holds the conditions of all levels in one list, which Load fills from storage and the Add and
 * Remove methods change together with the rows.
 */
#pragma once

#include "Classes/Data/BattleCheckerInfo.h"

/// Keeps the saved battle conditions in the order of their creation.
class cBattleCheckerInfoManager
{
public:
    void Load();

    std::shared_ptr<cBattleCheckerInfo> AddBattleCheckerInfo(const std::shared_ptr<cBattleCheckerInfoSO>& row);
    // Creates the row as well; returns null if that fails.
    std::shared_ptr<cBattleCheckerInfo> AddBattleCheckerInfo(
        unsigned levelID, eBattleCheckerType type, const QVLib::cBasicString& name,
        const std::shared_ptr<const cBattleCheckerParamInfo>& params, const QVLib::cBasicString& descKey);

    QVLib::cVector<std::shared_ptr<cBattleCheckerInfo>> FindBattleCheckerInfo(unsigned levelID) const;
    // Returns a copy of the list, so callers may remove conditions while they loop over it.
    QVLib::cVector<std::shared_ptr<cBattleCheckerInfo>> FindAllBattleCheckerInfo() const { return _Infos; }

    void RemoveBattleCheckerInfo(unsigned levelID);
    void RemoveBattleCheckerInfo(unsigned levelID, const QVLib::cBasicString& name);
    void RemoveAllBattleCheckerInfo();

private:
    // Marks the rows of the matching conditions as zombies and drops their entries.
    void RemoveWhere(const std::function<bool(const cBattleCheckerInfo&)>& matches);

    QVLib::cVector<std::shared_ptr<cBattleCheckerInfo>> _Infos;
};
