#pragma once

#include "Library/QVLib/Data/Record.h"

struct sBattleRewardDOMapper : QVLib::QVData::sDataObjectMapper
{
    sBattleRewardDOMapper();
};

/// A row of the levels' optional goals.
class cBattleRewardDO : public QVLib::QVData::cRecord<sBattleRewardDOMapper>
{
public:
    using cRecord::cRecord;
};

/// What an optional goal asks of the player.
enum class eBattleRewardType
{
    ClassOnly = 1,
    CompanionAmountMax = 2,
    ClassRestrict = 3,
    NoCompanionDie = 4,
    MainCharacterOnly = 5,
    KillCharacterOnly = 6,
    KillAllEnemy = 7,
    AllNPCAlive = 8,
    NotInjured = 9,
    BeforeReinforcement = 10,
    KillMoreThan = 12,
    KillLessThan = 13,
    CompleteLevel = 15
};

/// An optional goal of a level, and the money that it pays once.
class cBattleRewardData
{
public:
    explicit cBattleRewardData(std::shared_ptr<const cBattleRewardDO> row) : _Row(std::move(row)) {}

    unsigned GetLevelID() const { return _Row->Get<unsigned>("LevelID"); }
    int GetRewardDataID() const { return _Row->Get<int>("RewardID"); }
    eBattleRewardType GetRewardReqType() const { return _Row->Get<eBattleRewardType>("RewardReqType"); }
    int GetRewardMoney() const { return _Row->Get<int>("RewardMoney"); }

    QVLib::cBasicString GetCustomParam1() const { return _Row->Get<QVLib::cBasicString>("CustomParam1"); }
    QVLib::cBasicString GetCustomParam2() const { return _Row->Get<QVLib::cBasicString>("CustomParam2"); }
    QVLib::cBasicString GetCustomParam3() const { return _Row->Get<QVLib::cBasicString>("CustomParam3"); }
    QVLib::cBasicString GetCustomParam4() const { return _Row->Get<QVLib::cBasicString>("CustomParam4"); }
    QVLib::cBasicString GetCustomParam5() const { return _Row->Get<QVLib::cBasicString>("CustomParam5"); }
    QVLib::cVector<QVLib::cBasicString> GetCustomParams() const;

private:
    std::shared_ptr<const cBattleRewardDO> _Row;
};

/// Empty when the goal names a unit that is not in the battle, or a list of no classes.
QVLib::cBasicString GetBattleRewardDescString(const std::shared_ptr<const cBattleRewardData>& reward);
