#pragma once

#include "Classes/Data/ClassData.h"
#include "Library/QVLib/Data/DataModel.h"
#include "Library/QVLib/Data/Record.h"
#include "Library/QVLib/Event.h"

class cActiveSkill;
class cCharacter;
class cCreateCharacterInfo;
class cPassiveSkill;
class cWeapon;

inline constexpr char MAIN_CHARACTER_TAG[] = "MainCharacter";

/// Dispatched on the character itself.
using sIsFavoriteChangedEvent = QVLib::sEvent<"::cIsFavoriteChangedEvent", cCharacter>;
using cIsFavoriteChangedEventHandler = QVLib::cEventHandler<sIsFavoriteChangedEvent>;

struct sCharacterSOMapper : QVLib::QVData::sStorageObjectMapper
{
    sCharacterSOMapper();
};

/// A row of the player's characters; the attributes are bought or drawn points, not current values.
class cCharacterSO : public QVLib::QVData::cRecord<sCharacterSOMapper>
{
public:
    using cRecord::cRecord;
    QV_COLUMN(int, Rank);
    QV_COLUMN(int, Level);
    QV_COLUMN(int, Sta);
    QV_COLUMN(int, Str);
    QV_COLUMN(int, Def);
    QV_COLUMN(int, Tec);
    QV_COLUMN(int, Mag);
    QV_COLUMN(int, Men);
    QV_COLUMN(unsigned, WeaponID);
};

/// A hero whom the player owns: the saved row joined with the class, the weapon and the skills.
class cCharacter : private QVLib::cEventDispatcher
{
public:
    using ActiveSkills = QVLib::cVector<std::shared_ptr<cActiveSkill>>;
    using PassiveSkills = QVLib::cVector<std::shared_ptr<cPassiveSkill>>;

    explicit cCharacter(std::shared_ptr<cCharacterSO> row);
    cCharacter(std::shared_ptr<cCharacterSO> row, const cCreateCharacterInfo& info);

    using cEventDispatcher::RegisterEventHandler;
    using cEventDispatcher::UnregisterEventHandler;

    unsigned GetCharacterID() const { return _Row->Get<unsigned>("CharacterID"); }
    /// The names are keys of the language table.
    QVLib::cBasicString GetName1() const { return _Row->Get<QVLib::cBasicString>("Name1"); }
    QVLib::cBasicString GetName2() const { return _Row->Get<QVLib::cBasicString>("Name2"); }
    QVLib::cBasicString GetTag() const { return _Row->Get<QVLib::cBasicString>("Tag"); }
    /// Empty when the tables no longer hold the class.
    std::shared_ptr<cClassData> GetClassData() const { return _ClassData; }
    eRank GetRank() const { return PowerToRank(_Row->GetRank()); }
    int GetLevel() const { return _Row->GetLevel(); }
    void SetLevel(int level);
    bool GetIsDead() const { return _Row->Get<bool>("IsDead"); }
    void SetIsDead(bool isDead) { _Row->Set("IsDead", isDead); }
    bool GetIsFavorite() const { return _Row->Get<bool>("IsFavorite"); }
    void SetIsFavorite(bool isFavorite);
    int GetFireCoin() const;

    // Current values, the weapon's share included.
    int GetMaxHP() const { return _MaxHP; }
    int GetAttribute(eAttrType attr) const;
    int GetSta() const { return GetAttribute(eAttrType::Sta); }
    int GetStr() const { return GetAttribute(eAttrType::Str); }
    int GetDef() const { return GetAttribute(eAttrType::Def); }
    int GetTec() const { return GetAttribute(eAttrType::Tec); }
    int GetMag() const { return GetAttribute(eAttrType::Mag); }
    int GetMen() const { return GetAttribute(eAttrType::Men); }
    void RefreshSta() { RefreshAttribute(eAttrType::Sta); }
    void RefreshStr() { RefreshAttribute(eAttrType::Str); }
    void RefreshDef() { RefreshAttribute(eAttrType::Def); }
    void RefreshTec() { RefreshAttribute(eAttrType::Tec); }
    void RefreshMag() { RefreshAttribute(eAttrType::Mag); }
    void RefreshMen() { RefreshAttribute(eAttrType::Men); }

    // The modifiers come from passive skills and are not saved.
    int GetMov() const;
    void ModifyMovMod(int amount) { _MovMod += amount; }
    int GetCTRate() const;
    void AppendCTRate(float rate);
    void RecoverCTRate(float rate);
    int GetAPRate() const;
    void AppendAPRate(float rate);
    void RecoverAPRate(float rate);

    bool IsUpgradable() const { return _Row->Get<bool>("IsUpgradable"); }
    /// Adds points up to the cap that the team level sets; the caller takes the price.
    bool UpgradeAttr(eAttrType attr, int points);
    /// Lowers `points` to what the cap allows, and returns whether they reach it.
    bool PredictUpgradeAttr(eAttrType attr, int& points, int& gain, int& price) const;
    int GetUpgradedHP(int staminaPoints) const;

    std::shared_ptr<cWeapon> GetWeapon() const { return _Weapon; }
    /// 0 takes the weapon off. The caller first takes the weapon from whoever holds it.
    void EquipWeapon(unsigned weaponID);

    ActiveSkills GetActiveSkill(eActiveSkillType type) const;
    std::shared_ptr<cActiveSkill> GetEquippedActiveSkill(eActiveSkillType type) const;
    bool LearnActiveSkill(unsigned skillID);
    bool EquipActiveSkill(unsigned skillID);

    PassiveSkills GetPassiveSkill() const { return _PassiveSkills; }
    std::shared_ptr<cPassiveSkill> GetEquippedPassiveSkill() const { return _EquippedPassiveSkill; }
    bool LearnPassiveSkill(unsigned skillID);
    bool EquipPassiveSkill(unsigned skillID);

    /// Draws anew the learnt and equipped skills that the rank grants.
    bool RefreshSkill();

    const std::shared_ptr<cCharacterSO>& GetRow() const { return _Row; }
    /// The character's row and those of its skills and weapon, for a save.
    QVLib::QVData::RecordList GetRows() const;
    void MarkZombie() { _Row->MarkZombie(); }

private:
    void StoreCreationInfo(const cCreateCharacterInfo& info);
    void GenerateActiveSkills(const cCreateCharacterInfo& info);
    void GeneratePassiveSkills(const cCreateCharacterInfo& info);

    void SetUp();
    void SetUpActiveSkills();
    void SetUpPassiveSkills();

    void RefreshAttributes();
    void RefreshAttribute(eAttrType attr);
    int ComputeAttribute(eAttrType attr, int points) const;
    int GetStoredPoints(eAttrType attr) const;
    int GetUpgradeRoom(eAttrType attr) const;
    bool CanUpgrade(eAttrType attr) const;

    void TakeOffWeapon();
    void TakeUpWeapon();

    std::shared_ptr<cActiveSkill> FindOwnActiveSkill(unsigned skillID) const;
    std::shared_ptr<cPassiveSkill> FindOwnPassiveSkill(unsigned skillID) const;
    void ForgetSkills();

    int _MaxHP = 0;
    QVLib::cHashMap<eAttrType, int> _Attributes;
    std::shared_ptr<cWeapon> _Weapon;
    std::shared_ptr<cCharacterSO> _Row;
    std::shared_ptr<cClassData> _ClassData;
    QVLib::cHashMap<eActiveSkillType, ActiveSkills> _ActiveSkills;
    QVLib::cHashMap<eActiveSkillType, std::shared_ptr<cActiveSkill>> _EquippedActiveSkills;
    PassiveSkills _PassiveSkills;
    std::shared_ptr<cPassiveSkill> _EquippedPassiveSkill;
    int _MovMod = 0;
    float _CTRateMultiplier = 1.0f;
    float _APRateMultiplier = 1.0f;
};
