#pragma once

#include "Classes/Data/Enums.h"
#include "Library/QVLib/Data/Record.h"

struct sLevelDOMapper : QVLib::QVData::sDataObjectMapper
{
    sLevelDOMapper();
};

/// A row of the level table.
class cLevelDO : public QVLib::QVData::cRecord<sLevelDOMapper>
{
public:
    using cRecord::cRecord;
    QV_READ_ONLY_COLUMN(int, WeaponWeight1);
    QV_READ_ONLY_COLUMN(int, WeaponWeight2);
    QV_READ_ONLY_COLUMN(int, WeaponWeight3);
    QV_READ_ONLY_COLUMN(int, WeaponWeight4);
    QV_READ_ONLY_COLUMN(int, WeaponWeight5);
    QV_READ_ONLY_COLUMN(int, WeaponWeight6);
    QV_READ_ONLY_COLUMN(int, Refresh);
    QV_READ_ONLY_COLUMN(int, Cure);
    QV_READ_ONLY_COLUMN(int, Nothing);
};

struct sLevelSOMapper : QVLib::QVData::sStorageObjectMapper
{
    sLevelSOMapper();
};

/// What the player has done with one level.
class cLevelSO : public QVLib::QVData::cRecord<sLevelSOMapper>
{
public:
    using cRecord::cRecord;
    QV_COLUMN(unsigned, LevelID);
    QV_COLUMN(bool, IsClear);
    QV_COLUMN(int, TimeTick);
    QV_COLUMN(bool, IsStarted);
};

struct sLevelTagSOMapper : QVLib::QVData::sStorageObjectMapper
{
    sLevelTagSOMapper();
};

/// A counter that a level's script keeps for the length of a battle.
class cLevelTagSO : public QVLib::QVData::cRecord<sLevelTagSOMapper>
{
public:
    using cRecord::cRecord;
    QV_COLUMN(unsigned, LevelID);
    QV_COLUMN(QVLib::cBasicString, Tag);
    QV_COLUMN(int, Count);
};

enum class eLevelAwardType
{
    Nothing,
    Weapon,
    SkillRefresh,
    Cure
};

/// One of the random awards of a level.
struct sLevelAwardInfo
{
    eLevelAwardType type = eLevelAwardType::Nothing;
    unsigned weaponDataID = 0;
    eWeaponType weaponType = eWeaponType::Common;
    /// The award's share of all draws.
    float weight = 0;
};

/// One battle of the campaign: what it is, and how far the player has come with it.
class cLevel
{
public:
    cLevel(std::shared_ptr<const cLevelDO> data, std::shared_ptr<cLevelSO> row);

    unsigned GetLevelID() const { return _Data->Get<unsigned>("LevelID"); }
    QVLib::cBasicString GetMapFile() const { return _Data->Get<QVLib::cBasicString>("MapFile"); }
    QVLib::cBasicString GetScriptFile() const { return _Data->Get<QVLib::cBasicString>("ScriptFile"); }
    QVLib::cBasicString GetBackgroundPath() const { return _Data->Get<QVLib::cBasicString>("BackgroundPath"); }

    /// The money paid for the battle reward 0 to 4; 0 while it is unclaimed.
    int GetRewardClaim(int rewardID) const;
    void SetRewardClaim(int rewardID, int money);

    bool IsClear() const { return _Row->GetIsClear(); }
    void Clear() { _Row->SetIsClear(true); }
    bool GetIsStarted() const { return _Row->GetIsStarted(); }
    void SetIsStarted(bool isStarted) { _Row->SetIsStarted(isStarted); }

    /// The clock passes of the running battle.
    int GetTimeTick() const { return _Row->GetTimeTick(); }
    void StepTimeTick() { _Row->SetTimeTick(GetTimeTick() + 1); }
    void ResetTimeTick() { _Row->SetTimeTick(0); }

    int GetAwardCoin() const;
    /// Draws an award but does not pay it. Never empty.
    std::shared_ptr<sLevelAwardInfo> GenerateAward() const;

private:
    void ConstructLevelRewardList();
    void AddAward(eLevelAwardType type, int weight, unsigned weaponDataID = 0, eWeaponType grade = eWeaponType::Common);

    std::shared_ptr<const cLevelDO> _Data;
    std::shared_ptr<cLevelSO> _Row;
    QVLib::cVector<std::shared_ptr<sLevelAwardInfo>> _Awards;
};

QVLib::cBasicString GetLevelTitleString(const std::shared_ptr<const cLevel>& level);
QVLib::cBasicString GetLevelDescString(const std::shared_ptr<const cLevel>& level);
QVLib::cBasicString GetLevelAwardCureCharacterString();
