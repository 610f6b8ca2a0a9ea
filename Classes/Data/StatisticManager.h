#pragma once

#include "Classes/Data/Enums.h"
#include "Classes/Data/Statistic.h"
#include "Library/QVLib/Data/DataModel.h"

/// A counter that every save has.
struct sStatisticKey
{
    QVLib::cBasicString key;
    bool isPersistent = false;
};

QVLib::cVector<sStatisticKey> GetStatisticKeys();

/// Counts who fought and who fell, in the running battle and over the whole game.
class cStatisticManager
{
public:
    void Load();
    /// Saves the new counter at once. Empty when the key is taken or no row can be made.
    std::shared_ptr<cStatistic> CreateStatistic(const QVLib::cBasicString& key, bool isPersistent);
    /// Sets the counters of the running battle back to 0.
    void Reset();
    /// The rows of every counter, for the save of an action that counts.
    QVLib::QVData::RecordList GetRows() const;
    void Print() const;

    void MarkCompanion(eClassType classType, eRank rank);
    /// Takes one class type or a mask of several.
    int GetCompanionClassCount(eClassType classTypeMask) const;
    int GetCompanionRankCount(eRank rank) const;
    /// The size of the party, the main character included.
    int GetApprearCompanionCount() const;

    void MarkDie(unsigned classID, ePartyType party, bool isAI);
    void MarkClassDie(unsigned classID, ePartyType party);
    int GetLevelDieCount(ePartyType party) const;
    int GetLevelAIDieCount(ePartyType party) const;
    int GetLifeDieCount(ePartyType party) const;
    int GetClassDieCount(unsigned classID, ePartyType party) const;
    int GetClassLifeDieCount(unsigned classID, ePartyType party) const;
    QVLib::cBasicString GenerateClassDieCountKey(unsigned classID, ePartyType party) const;
    QVLib::cBasicString GenerateClassLifeDieCountKey(unsigned classID, ePartyType party) const;

    void MarkManualEndTurn();
    int GetManualEndTurnCount() const;

    // Levels above 25 are not counted.
    void MarkStartBattle(unsigned levelID);
    int GetStartBattleCount(unsigned levelID) const;
    void MarkEndBattle(unsigned levelID);
    int GetEndBattleCount(unsigned levelID) const;

    void MarkCoinEnlist();
    int GetCoinEnlistCount() const;
    void MarkMoneyEnlist();
    int GetMoneyEnlistCount() const;

    void LogBattleStartEvent(unsigned levelID) const;
    void LogBattleEndEvent(unsigned levelID) const;

private:
    /// False when there is no such counter.
    bool Increment(const QVLib::cBasicString& key);
    bool IncrementOrCreate(const QVLib::cBasicString& key, bool isPersistent);
    int GetValue(const QVLib::cBasicString& key) const;

    QVLib::cHashMap<QVLib::cBasicString, std::shared_ptr<cStatistic>> _Statistics;
};
