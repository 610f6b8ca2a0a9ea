#pragma once

#include "Library/QVLib/Data/Record.h"

struct sLoginRewardDOMapper : QVLib::QVData::sDataObjectMapper
{
    sLoginRewardDOMapper();
};

/// A row of the login-reward chain.
class cLoginRewardDO : public QVLib::QVData::cRecord<sLoginRewardDOMapper>
{
public:
    using cRecord::cRecord;
};

enum class eLoginRewardType
{
    /// The parameters are the grade and the weapon level.
    Weapon = 1,
    /// The first parameter is the rank.
    Character,
    Cure,
    Money,
    Coin
};

/// One reward of the chain that the player claims day by day.
class cLoginRewardData
{
public:
    explicit cLoginRewardData(std::shared_ptr<const cLoginRewardDO> row) : _Row(std::move(row)) {}

    unsigned GetLoginRewardDataID() const { return _Row->Get<unsigned>("LoginRewardDataID"); }
    /// The seconds from the last claim until this reward is due.
    int GetInterval() const { return _Row->Get<int>("Interval"); }
    eLoginRewardType GetType() const { return _Row->Get<eLoginRewardType>("Type"); }
    int GetAmount() const { return _Row->Get<int>("Amount"); }
    int GetParam1() const { return _Row->Get<int>("Param1"); }
    int GetParam2() const { return _Row->Get<int>("Param2"); }

private:
    std::shared_ptr<const cLoginRewardDO> _Row;
};
