#pragma once

#include "Classes/Data/Enums.h"
#include "Library/QVLib/Data/Record.h"

struct sBattleCheckerInfoSOMapper : QVLib::QVData::sStorageObjectMapper
{
    sBattleCheckerInfoSOMapper();
};

/// A row of the running battle's conditions.
class cBattleCheckerInfoSO : public QVLib::QVData::cRecord<sBattleCheckerInfoSOMapper>
{
public:
    using cRecord::cRecord;
};

/// The four parameters of a battle condition; each kind of condition reads its own meaning into them.
struct cBattleCheckerParamInfo
{
    QVLib::cBasicString param1;
    QVLib::cBasicString param2;
    QVLib::cBasicString param3;
    QVLib::cBasicString param4;
};

/// A win or lose condition as it is saved, so that a resumed battle gets it back.
class cBattleCheckerInfo
{
public:
    explicit cBattleCheckerInfo(std::shared_ptr<cBattleCheckerInfoSO> row) : _Row(std::move(row)) {}

    unsigned GetLevelID() const { return _Row->Get<unsigned>("LevelID"); }
    eBattleCheckerType GetBattleCheckerType() const { return _Row->Get<eBattleCheckerType>("Type"); }
    QVLib::cBasicString GetName() const { return _Row->Get<QVLib::cBasicString>("Name"); }
    QVLib::cBasicString GetDescKey() const { return _Row->Get<QVLib::cBasicString>("DescKey"); }
    std::shared_ptr<cBattleCheckerParamInfo> GetCustomParamInfo() const;

    void MarkZombie() { _Row->MarkZombie(); }

private:
    std::shared_ptr<cBattleCheckerInfoSO> _Row;
};

QVLib::cBasicString GetBattleCheckerDescString(const QVLib::cBasicString& descKey);
