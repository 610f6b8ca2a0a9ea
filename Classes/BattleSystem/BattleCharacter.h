#pragma once

#include "Classes/Data/Enums.h"
#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Point2D.h"
#include "Library/QVLib/String.h"

#include <array>
#include <memory>

class cActiveSkill;
class cActiveSkillData;
class cBattleCharacterSO;
class cClassData;
class cPassiveSkill;
class cPassiveSkillData;
class cWeapon;

/// The order in which the computer tries its targets.
enum class eAIType
{
    None,
    ClassWeight,
    Nearest,
    HighestHP,
    LowestHP
};

/// An active skill that the unit's class offers, and the unit's instance of it (0 for none).
struct sBattleActiveSkillInfo
{
    explicit sBattleActiveSkillInfo(unsigned dataID);

    std::shared_ptr<const cActiveSkillData> Data;
    unsigned SkillID = 0;
};

/// A passive skill that the unit's class offers, and the unit's instance of it (0 for none).
struct sBattlePassiveSkillInfo
{
    explicit sBattlePassiveSkillInfo(unsigned dataID);

    std::shared_ptr<const cPassiveSkillData> Data;
    unsigned SkillID = 0;
};

/// One fighter on the battlefield: what must survive a restart is in its saved row, its modifiers only in memory.
class cBattleCharacter
{
public:
    using ActiveSkillInfos = QVLib::cVector<std::shared_ptr<sBattleActiveSkillInfo>>;
    using PassiveSkillInfos = QVLib::cVector<std::shared_ptr<sBattlePassiveSkillInfo>>;

    /// The time tick at which a unit may act, and what a turn costs.
    static constexpr int FULL_TIME_TICK = 10000;

    explicit cBattleCharacter(std::shared_ptr<cBattleCharacterSO> row);
    virtual ~cBattleCharacter() = default;

    /// Called when the unit leaves the battle.
    virtual void Destroy(bool hasDied) = 0;

    const std::shared_ptr<cBattleCharacterSO>& GetStorageObject() const { return _Row; }
    unsigned GetBattleCharacterID() const;
    QVLib::cBasicString GetName1() const;
    QVLib::cBasicString GetName2() const;
    QVLib::cBasicString GetTag() const;
    int GetLevel() const;
    eRank GetRank() const;
    ePartyType GetParty() const;
    std::shared_ptr<const cClassData> GetClassData() const { return _ClassData; }
    void SetClassID(unsigned classID);

    const QVLib::sPoint2D<int>& GetPosition() const { return _Position; }
    void SetPosition(const QVLib::sPoint2D<int>& cell);
    bool GetIsFacingFlip() const;
    void SetIsFacingFlip(bool isFlipped);
    int GetOrder() const;
    void SetOrder(int order);

    /// True for a unit that is not one of the player's own characters.
    bool IsAI() const;
    bool IsAIOn() const;
    void TurnOnAI();
    int GetAIOnTimer() const;
    void SetAIOnTimer(int passes);
    bool IsAIMovable() const;
    void SetAIMovable(bool isMovable);
    bool IsAIActionable() const;
    void SetAIActionable(bool isActionable);
    QVLib::cBasicString GetAITargetArea() const;
    void SetAITargetArea(const QVLib::cBasicString& areaName);
    eAIType GetAIType() const;
    void SetAIType(eAIType type);

    int GetSta() const;
    int GetStr() const;
    int GetDef() const;
    int GetTec() const;
    int GetMag() const;
    int GetMen() const;
    int GetMov() const;
    int GetCTRate() const;
    int GetAPRate() const;

    // Healing and damage answer with the HP really gained or lost.
    int GetHP() const;
    int GetMaxHP() const;
    float GetHPPercentage() const;
    int GetTotalDamage() const;
    int HealHP(unsigned amount);
    int HealHPPercent(float share);
    int DamageHP(unsigned amount, bool isLethal);
    int DamageHPPercent(float share, bool isLethal);

    int GetAP() const;
    int GetMaxAP() const;
    float GetAPPercentage() const;
    bool CostAP(unsigned amount);

    float GetPoison() const;
    float GetRegen() const;
    void AppendPoison(float share);
    void AppendRegen(float share);
    int SettlePoison();
    int SettleRegen();

    int GetTimeTick() const;
    bool IsTickFull() const;
    bool IsGainingTimeTick() const;
    void ModifyCT(int delta);
    void CostCT(unsigned cost);
    /// One pass of the clock; true when the unit may act.
    bool UpdateTimeTick();
    void TurnOver();

    // Each Recover undoes the Append of the same rate.
    void AppendStaRate(float rate);
    void RecoverStaRate(float rate);
    void AppendStrRate(float rate);
    void RecoverStrRate(float rate);
    void AppendDefRate(float rate);
    void RecoverDefRate(float rate);
    void AppendTecRate(float rate);
    void RecoverTecRate(float rate);
    void AppendMagRate(float rate);
    void RecoverMagRate(float rate);
    void AppendMenRate(float rate);
    void RecoverMenRate(float rate);
    void AppendCTRate(float rate);
    void RecoverCTRate(float rate);
    void AppendAPRate(float rate);
    void RecoverAPRate(float rate);
    void AppendHitRate(float rate);
    void RecoverHitRate(float rate);
    void AppendCriticalRate(float rate);
    void RecoverCriticalRate(float rate);
    void AppendEvadeRate(float rate);
    void RecoverEvadeRate(float rate);
    void AppendPhyicalReductionRate(float rate);
    void RecoverPhyicalReductionRate(float rate);
    void AppendMagicalReductionRate(float rate);
    void RecoverMagicalReductionRate(float rate);
    void AppendFastCastRate(float rate);
    void RecoverFastCastRate(float rate);

    void AppendAbsorbHPRate(float share);
    void AppendAbsorbCorpseRate(float share);
    void ModifyReflectRate(float share) { _ReflectRate += share; }
    void ModifyMovMod(int cells) { _MovMod += cells; }

    float GetHitRate() const { return _HitRate; }
    /// Scales the hit chance of attacks aimed at this unit, so lower is better.
    float GetEvadeRate() const { return _EvadeRate; }
    float GetCriticalRate() const { return _CriticalRate; }
    float GetPhysicalReductionRate() const { return _PhysicalReductionRate; }
    float GetMagicalReductionRate() const { return _MagicalReductionRate; }
    float GetFastCastRate() const { return _FastCastRate; }
    float GetAbsorbHPRate() const { return _AbsorbHPRate; }
    float GetAbsorbCorpseRate() const { return _AbsorbCorpseRate; }
    float GetReflectRate() const { return _ReflectRate; }

    void MarkStopMove() { ++_StopMoveCount; }
    void ReleaseStopMove() { --_StopMoveCount; }
    void MarkStopCTRegen() { ++_StopCTRegenCount; }
    void ReleaseStopCTRegen() { --_StopCTRegenCount; }
    void MarkStopAPRegen() { ++_StopAPRegenCount; }
    void ReleaseStopAPRegen() { --_StopAPRegenCount; }

    void MarkIgnore() { _IsIgnore = true; }
    void MarkLockOn() { _IsLockOn = true; }
    void MarkPhysicalBlock() { _IsPhysicalBlock = true; }
    void MarkMagicalBlock() { _IsMagicalBlock = true; }
    void MarkDebuffProof() { _IsDebuffProof = true; }
    bool IsIgnore() const { return _IsIgnore; }
    bool IsLockOn() const { return _IsLockOn; }
    bool IsPhysicalBlock() const { return _IsPhysicalBlock; }
    bool IsMagicalBlock() const { return _IsMagicalBlock; }
    /// Asking uses the mark up.
    bool IsDebuffProof();
    /// Clears both block marks.
    void CleanUpStatus();

    void SetUpSkillInfo();
    void SetActiveSkill(eActiveSkillType type, const std::shared_ptr<const cActiveSkill>& skill);
    void SetActiveSkillInfo(eActiveSkillType type, unsigned dataID, unsigned skillID);
    void SetPassiveSkill(const std::shared_ptr<const cPassiveSkill>& skill);
    void SetPassiveSkillInfo(unsigned dataID, unsigned skillID);
    std::shared_ptr<const cActiveSkill> GetActiveSkill(eActiveSkillType type) const;
    QVLib::cVector<std::shared_ptr<const cActiveSkill>> GetActiveSkill() const;
    std::shared_ptr<const cPassiveSkill> GetPassiveSkill() const { return _PassiveSkill; }
    ActiveSkillInfos GetActiveSkillInfo(eActiveSkillType type) const;
    PassiveSkillInfos GetPassiveSkillInfo() const { return _PassiveSkillInfos; }
    /// True for an equipped skill that the unit can pay for.
    bool IsActiveSkillEnable(unsigned skillID) const;

    std::shared_ptr<cWeapon> GetWeapon() const { return _Weapon; }
    void EquipWeapon(unsigned weaponID);

    void DestroyWeapon();
    void DestroyActiveSkill(eActiveSkillType type);
    void DestroyPassiveSkill();

protected:
    /// The skills that come from the class; the normal skill comes with the weapon.
    static constexpr std::array CLASS_SKILL_TYPES{eActiveSkillType::Status, eActiveSkillType::Super,
                                                  eActiveSkillType::Ultimate};

    // The data IDs of the two skills that the class offers.
    std::array<unsigned, 2> GetActiveSkillCandidates(eActiveSkillType type) const;
    std::array<unsigned, 2> GetPassiveSkillCandidates() const;

private:
    std::shared_ptr<cWeapon> _Weapon;
    bool _IsIgnore = false;
    bool _IsLockOn = false;
    float _HitRate = 1.0f;
    float _EvadeRate = 1.0f;
    float _CriticalRate = 1.0f;
    bool _IsPhysicalBlock = false;
    bool _IsMagicalBlock = false;
    float _PhysicalReductionRate = 1.0f;
    float _MagicalReductionRate = 1.0f;
    float _AbsorbHPRate = 0.0f;
    float _ReflectRate = 0.0f;
    float _AbsorbCorpseRate = 0.0f;
    std::shared_ptr<cBattleCharacterSO> _Row;
    std::shared_ptr<const cClassData> _ClassData;
    QVLib::sPoint2D<int> _Position;
    QVLib::cMap<eActiveSkillType, std::shared_ptr<const cActiveSkill>> _ActiveSkills;
    std::shared_ptr<const cPassiveSkill> _PassiveSkill;
    QVLib::cMap<eActiveSkillType, ActiveSkillInfos> _ActiveSkillInfos;
    PassiveSkillInfos _PassiveSkillInfos;
    float _StaRate = 1.0f;
    float _StrRate = 1.0f;
    float _DefRate = 1.0f;
    float _TecRate = 1.0f;
    float _MagRate = 1.0f;
    float _MenRate = 1.0f;
    int _MovMod = 0;
    float _CTRate = 1.0f;
    float _APRate = 1.0f;
    float _FastCastRate = 1.0f;
    bool _IsDebuffProof = false;
    int _StopMoveCount = 0;
    int _StopCTRegenCount = 0;
    int _StopAPRegenCount = 0;
};
