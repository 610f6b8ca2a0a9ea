/*
 * Holds one unit's state during a battle. Stored values such as HP, AP, time tick and AI settings
 * live in the row and are read and written through it, while rate multipliers, counters, skills
 * and the weapon are kept in this object. Stats are worked out on request from a base value and a
 * multiplier, so a change of rate takes effect at once. SetClassID() has to come before anything
 * that reads class data, and SetUpSkillInfo() before the skills are set. A unit gains time through
 * UpdateTimeTick() and pays for its turn in TurnOver().
 */
#include "Classes/BattleSystem/BattleCharacter.h"

#include "Classes/BattleSystem/BattleCharacterSO.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/ClassData.h"
#include "Classes/Data/ClassDataManager.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/Data/SkillManager.h"
#include "Classes/Data/Weapon.h"
#include "Classes/Data/WeaponManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace
{

// A rate that would leave a factor of zero or less is ignored both ways, since it could never be undone.

void Multiply(float& multiplier, float change)
{
    // Changes multiply instead of adding up: two of 0.5 give 1.5 * 1.5 = 2.25. This lets them be
    // undone in any order.
    if (change > -1.0f)
        multiplier *= 1.0f + change;
}

void Divide(float& multiplier, float change)
{
    if (change > -1.0f)
        multiplier /= 1.0f + change;
}

/// Truncates towards zero, and stops at the ends of the range instead of overflowing.
int ToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, which holds both ends of the int range exactly.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// The fraction is dropped: 15 * 1.5 = 22.5 gives 22, and -15 * 1.5 gives -22.
int Scale(int value, float multiplier)
{
    return ToInt(static_cast<float>(value) * multiplier);
}

// Divides as float and caps at 1: 30 of 120 gives 0.25. A maximum of 0 or less gives 0 instead of
// a division by zero.
float GetShare(int value, int maximum)
{
    return maximum > 0 ? std::min(static_cast<float>(value) / static_cast<float>(maximum), 1.0f) : 0.0f;
}

// Notes the skill ID in the first info with a matching data ID. Infos whose data was not found are
// passed over, and without a match nothing is recorded.
template <class Infos, class GetDataID>
void RecordSkillID(const Infos& infos, GetDataID getDataID, unsigned dataID, unsigned skillID)
{
    const auto info = std::ranges::find_if(infos, [&](const auto& candidate) {
        return candidate->Data && std::invoke(getDataID, *candidate->Data) == dataID;
    });
    if (info != infos.end())
        (*info)->SkillID = skillID;
}

}

sBattleActiveSkillInfo::sBattleActiveSkillInfo(unsigned dataID) : Data(Skills().FindActiveSkillData(dataID)) {}

sBattlePassiveSkillInfo::sBattlePassiveSkillInfo(unsigned dataID) : Data(Skills().FindPassiveSkillData(dataID)) {}

// The position is read from _Row because the parameter has already been moved from, which relies
// on _Row being declared before _Position. The row must not be null.
cBattleCharacter::cBattleCharacter(std::shared_ptr<cBattleCharacterSO> row)
    : _Row(std::move(row)), _Position(_Row->GetPositionX(), _Row->GetPositionY())
{
}

unsigned cBattleCharacter::GetBattleCharacterID() const
{
    return _Row->GetBattleCharacterID();
}

QVLib::cBasicString cBattleCharacter::GetName1() const
{
    return _Row->GetName1();
}

QVLib::cBasicString cBattleCharacter::GetName2() const
{
    return _Row->GetName2();
}

QVLib::cBasicString cBattleCharacter::GetTag() const
{
    return _Row->GetTag();
}

int cBattleCharacter::GetLevel() const
{
    return _Row->GetLevel();
}

eRank cBattleCharacter::GetRank() const
{
    return _Row->GetRank();
}

ePartyType cBattleCharacter::GetParty() const
{
    return _Row->GetParty();
}

bool cBattleCharacter::GetIsFacingFlip() const
{
    return _Row->GetIsFacingFlip();
}

int cBattleCharacter::GetOrder() const
{
    return _Row->GetOrder();
}

bool cBattleCharacter::IsAIOn() const
{
    return _Row->GetIsAIOn();
}

int cBattleCharacter::GetAIOnTimer() const
{
    return _Row->GetAIOnTimer();
}

bool cBattleCharacter::IsAIMovable() const
{
    return _Row->GetAIMovable();
}

bool cBattleCharacter::IsAIActionable() const
{
    return _Row->GetAIActionable();
}

QVLib::cBasicString cBattleCharacter::GetAITargetArea() const
{
    return _Row->GetAITargetArea();
}

eAIType cBattleCharacter::GetAIType() const
{
    return _Row->GetAIType();
}

int cBattleCharacter::GetHP() const
{
    return _Row->GetHP();
}

int cBattleCharacter::GetMaxHP() const
{
    return _Row->GetMaxHP();
}

int cBattleCharacter::GetTotalDamage() const
{
    return _Row->GetTotalDamage();
}

int cBattleCharacter::GetAP() const
{
    return _Row->GetAP();
}

int cBattleCharacter::GetMaxAP() const
{
    return _Row->GetMaxAP();
}

int cBattleCharacter::GetTimeTick() const
{
    return _Row->GetTimeTick();
}

float cBattleCharacter::GetPoison() const
{
    return _Row->GetPoison();
}

float cBattleCharacter::GetRegen() const
{
    return _Row->GetRegen();
}

void cBattleCharacter::SetIsFacingFlip(bool isFlipped)
{
    _Row->SetIsFacingFlip(isFlipped);
}

void cBattleCharacter::SetOrder(int order)
{
    _Row->SetOrder(order);
}

// Counted down by UpdateTimeTick(). With 3, three updates bring it to 0 and the fourth turns the
// AI on.
void cBattleCharacter::SetAIOnTimer(int passes)
{
    _Row->SetAIOnTimer(passes);
}

void cBattleCharacter::SetAIMovable(bool isMovable)
{
    _Row->SetAIMovable(isMovable);
}

void cBattleCharacter::SetAIActionable(bool isActionable)
{
    _Row->SetAIActionable(isActionable);
}

void cBattleCharacter::SetAITargetArea(const QVLib::cBasicString& areaName)
{
    _Row->SetAITargetArea(areaName);
}

// The movement, CT rate and AP rate getters and the skill candidates read this pointer without a
// check, so it must be set before they are used.
void cBattleCharacter::SetClassID(unsigned classID)
{
    _ClassData = QVLib::cSingleton<cClassDataManager>::Instance()->FindClassData(classID);
}

// The cell is held twice, here and in the row, so both have to be written together.
void cBattleCharacter::SetPosition(const QVLib::sPoint2D<int>& cell)
{
    _Position = cell;
    _Row->SetPositionX(cell.x);
    _Row->SetPositionY(cell.y);
}

// Tells whether the unit lacks a character ID of its own. Whether its AI is switched on is a
// separate flag, read by IsAIOn().
bool cBattleCharacter::IsAI() const
{
    return _Row->GetCharacterID() <= 0;
}

void cBattleCharacter::TurnOnAI()
{
    _Row->SetIsAIOn(true);
}

void cBattleCharacter::SetAIType(eAIType type)
{
    // A value outside the known range falls back to None, so the row does not store an unknown
    // type.
    const bool isKnown = type >= eAIType::None && type <= eAIType::LowestHP;
    _Row->SetAIType(isKnown ? type : eAIType::None);
}

// The row's base value stays untouched and the rate is applied at each call: a base of 40 at a
// rate of 1.25 gives 50. The other five stats work the same way.
int cBattleCharacter::GetSta() const
{
    return Scale(_Row->Get<int>("Sta"), _StaRate);
}

int cBattleCharacter::GetStr() const
{
    return Scale(_Row->Get<int>("Str"), _StrRate);
}

int cBattleCharacter::GetDef() const
{
    return Scale(_Row->Get<int>("Def"), _DefRate);
}

int cBattleCharacter::GetTec() const
{
    return Scale(_Row->Get<int>("Tec"), _TecRate);
}

int cBattleCharacter::GetMag() const
{
    return Scale(_Row->Get<int>("Mag"), _MagRate);
}

int cBattleCharacter::GetMen() const
{
    return Scale(_Row->Get<int>("Men"), _MenRate);
}

int cBattleCharacter::GetMov() const
{
    // A running stop count overrides everything else. Otherwise the result is held at 0 or above:
    // a class value of 4 with a modifier of -6 gives 0.
    return _StopMoveCount > 0 ? 0 : std::max(_ClassData->GetMov() + _MovMod, 0);
}

int cBattleCharacter::GetCTRate() const
{
    return ToInt(std::floor(static_cast<float>(_ClassData->GetCTRate()) * _CTRate));
}

int cBattleCharacter::GetAPRate() const
{
    return ToInt(std::floor(static_cast<float>(_ClassData->GetAPRate()) * _APRate));
}

float cBattleCharacter::GetHPPercentage() const
{
    return GetShare(GetHP(), GetMaxHP());
}

// Returns what was really gained, which is at most the missing HP: at 90 of 100, healing 30 gives
// 10.
int cBattleCharacter::HealHP(unsigned amount)
{
    const int gained = std::min(ToInt(amount), GetMaxHP() - GetHP());
    _Row->SetHP(GetHP() + gained);
    return gained;
}

int cBattleCharacter::HealHPPercent(float share)
{
    // A negative share must not get through, as the negative result would turn into a huge
    // unsigned amount.
    return share >= 0 ? HealHP(Scale(GetMaxHP(), share)) : 0;
}

// Damage that is not lethal leaves 1 HP. With 10 HP and 25 damage, a lethal hit takes 10 and
// another kind takes 9. The return value and the damage total count the HP really lost, not the
// excess.
int cBattleCharacter::DamageHP(unsigned amount, bool isLethal)
{
    const int lowestHP = isLethal ? 0 : 1;
    const int lost = std::min(ToInt(amount), std::max(GetHP() - lowestHP, 0));
    _Row->SetHP(GetHP() - lost);
    _Row->SetTotalDamage(GetTotalDamage() + lost);
    return lost;
}

int cBattleCharacter::DamageHPPercent(float share, bool isLethal)
{
    return share >= 0 ? DamageHP(Scale(GetMaxHP(), share), isLethal) : 0;
}

float cBattleCharacter::GetAPPercentage() const
{
    return GetShare(GetAP(), GetMaxAP());
}

// Pays in full or not at all; on false the AP is unchanged.
bool cBattleCharacter::CostAP(unsigned amount)
{
    const int cost = ToInt(amount);
    if (GetAP() < cost)
        return false;
    _Row->SetAP(GetAP() - cost);
    return true;
}

void cBattleCharacter::AppendPoison(float share)
{
    _Row->SetPoison(GetPoison() + share);
}

void cBattleCharacter::AppendRegen(float share)
{
    _Row->SetRegen(GetRegen() + share);
}

// Poison cannot kill, since the damage is dealt as not lethal. The store is emptied afterwards, so
// a poison that lasts has to be appended again for the next settlement.
int cBattleCharacter::SettlePoison()
{
    const int lost = DamageHPPercent(GetPoison(), false);
    _Row->SetPoison(0);
    return lost;
}

int cBattleCharacter::SettleRegen()
{
    const int gained = HealHPPercent(GetRegen());
    _Row->SetRegen(0);
    return gained;
}

bool cBattleCharacter::IsTickFull() const
{
    return GetTimeTick() >= FULL_TIME_TICK;
}

// False when regular updates will not raise the tick, either because a stop count is running or
// because the rate comes to 0.
bool cBattleCharacter::IsGainingTimeTick() const
{
    return _StopCTRegenCount <= 0 && GetCTRate() > 0;
}

void cBattleCharacter::ModifyCT(int delta)
{
    // Added as doubles so that the sum of two large ints cannot overflow before ToInt() limits it.
    _Row->SetTimeTick(ToInt(static_cast<double>(GetTimeTick()) + delta));
}

void cBattleCharacter::CostCT(unsigned cost)
{
    // The cost is limited to the int range before the sign is changed, because negating an
    // unsigned value would wrap around. A cost of 25 at a rate of 0.5 gives -12.5, and the tick
    // drops by 12.
    ModifyCT(Scale(-ToInt(cost), _FastCastRate));
}

// One pass of battle time: tick, AP and AI timer move together, but the two stop counts hold back
// the tick and the AP independently. Returns whether the unit has now reached a full tick.
bool cBattleCharacter::UpdateTimeTick()
{
    if (_StopCTRegenCount <= 0)
        ModifyCT(GetCTRate());
    // The gain is cut to the room left: at 95 of 100 with a rate of 10, 5 are added.
    if (_StopAPRegenCount <= 0)
        _Row->SetAP(GetAP() + std::min(GetAPRate(), GetMaxAP() - GetAP()));

    // The AI is turned on in the pass that finds the timer at 0, not in the one that brings it
    // there.
    if (const int timer = GetAIOnTimer(); timer != 0)
        SetAIOnTimer(timer - 1);
    else
        TurnOnAI();
    return IsTickFull();
}

void cBattleCharacter::TurnOver()
{
    // The full amount is subtracted rather than the tick set to 0, so a surplus carries over: 5
    // above full leaves 5 for the next turn.
    ModifyCT(-FULL_TIME_TICK);
    // Ignore, lock-on and both absorb shares last until the end of the turn and have no separate
    // way of being taken back here.
    _IsIgnore = false;
    _IsLockOn = false;
    _AbsorbHPRate = 0;
    _AbsorbCorpseRate = 0;
}

void cBattleCharacter::AppendStaRate(float rate)
{
    Multiply(_StaRate, rate);
}

void cBattleCharacter::RecoverStaRate(float rate)
{
    Divide(_StaRate, rate);
}

void cBattleCharacter::AppendStrRate(float rate)
{
    Multiply(_StrRate, rate);
}

void cBattleCharacter::RecoverStrRate(float rate)
{
    Divide(_StrRate, rate);
}

void cBattleCharacter::AppendDefRate(float rate)
{
    Multiply(_DefRate, rate);
}

void cBattleCharacter::RecoverDefRate(float rate)
{
    Divide(_DefRate, rate);
}

void cBattleCharacter::AppendTecRate(float rate)
{
    Multiply(_TecRate, rate);
}

void cBattleCharacter::RecoverTecRate(float rate)
{
    Divide(_TecRate, rate);
}

void cBattleCharacter::AppendMagRate(float rate)
{
    Multiply(_MagRate, rate);
}

void cBattleCharacter::RecoverMagRate(float rate)
{
    Divide(_MagRate, rate);
}

void cBattleCharacter::AppendMenRate(float rate)
{
    Multiply(_MenRate, rate);
}

void cBattleCharacter::RecoverMenRate(float rate)
{
    Divide(_MenRate, rate);
}

void cBattleCharacter::AppendCTRate(float rate)
{
    Multiply(_CTRate, rate);
}

void cBattleCharacter::RecoverCTRate(float rate)
{
    Divide(_CTRate, rate);
}

void cBattleCharacter::AppendAPRate(float rate)
{
    Multiply(_APRate, rate);
}

void cBattleCharacter::RecoverAPRate(float rate)
{
    Divide(_APRate, rate);
}

void cBattleCharacter::AppendHitRate(float rate)
{
    Multiply(_HitRate, rate);
}

void cBattleCharacter::RecoverHitRate(float rate)
{
    Divide(_HitRate, rate);
}

void cBattleCharacter::AppendCriticalRate(float rate)
{
    Multiply(_CriticalRate, rate);
}

void cBattleCharacter::RecoverCriticalRate(float rate)
{
    Divide(_CriticalRate, rate);
}

// The remaining rates lower what they scale: the chance of being hit, the damage taken, the time that an action costs.

void cBattleCharacter::AppendEvadeRate(float rate)
{
    // The sign is turned so that a positive rate lowers the factor: 0.25 leaves 0.75. A rate of 1
    // or more would leave nothing and is therefore ignored, here and in the matching Recover call.
    Multiply(_EvadeRate, -rate);
}

void cBattleCharacter::RecoverEvadeRate(float rate)
{
    Divide(_EvadeRate, -rate);
}

void cBattleCharacter::AppendPhyicalReductionRate(float rate)
{
    Multiply(_PhysicalReductionRate, -rate);
}

void cBattleCharacter::RecoverPhyicalReductionRate(float rate)
{
    Divide(_PhysicalReductionRate, -rate);
}

void cBattleCharacter::AppendMagicalReductionRate(float rate)
{
    Multiply(_MagicalReductionRate, -rate);
}

void cBattleCharacter::RecoverMagicalReductionRate(float rate)
{
    Divide(_MagicalReductionRate, -rate);
}

void cBattleCharacter::AppendFastCastRate(float rate)
{
    // CostCT() scales the time cost by this factor.
    Multiply(_FastCastRate, -rate);
}

void cBattleCharacter::RecoverFastCastRate(float rate)
{
    Divide(_FastCastRate, -rate);
}

void cBattleCharacter::AppendAbsorbHPRate(float share)
{
    // Shares add up here instead of multiplying and stop at 1: 0.75 and 0.5 give 1. TurnOver()
    // clears them.
    _AbsorbHPRate = std::min(_AbsorbHPRate + share, 1.0f);
}

void cBattleCharacter::AppendAbsorbCorpseRate(float share)
{
    _AbsorbCorpseRate = std::min(_AbsorbCorpseRate + share, 1.0f);
}

// Asking uses the protection up: the first call returns true and clears the flag, the next returns
// false. Call it only when a debuff is really about to land.
bool cBattleCharacter::IsDebuffProof()
{
    return std::exchange(_IsDebuffProof, false);
}

void cBattleCharacter::CleanUpStatus()
{
    _IsPhysicalBlock = false;
    _IsMagicalBlock = false;
}

// Types other than Status and Super get the USkill pair, so callers should pass class skill types
// only.
std::array<unsigned, 2> cBattleCharacter::GetActiveSkillCandidates(eActiveSkillType type) const
{
    if (type == eActiveSkillType::Status)
        return {_ClassData->GetStatus1ID(), _ClassData->GetStatus2ID()};
    if (type == eActiveSkillType::Super)
        return {_ClassData->GetSSkill1ID(), _ClassData->GetSSkill2ID()};
    return {_ClassData->GetUSkill1ID(), _ClassData->GetUSkill2ID()};
}

std::array<unsigned, 2> cBattleCharacter::GetPassiveSkillCandidates() const
{
    return {_ClassData->GetPSkill1ID(), _ClassData->GetPSkill2ID()};
}

// Call this once, after SetClassID() and before the skills are set. Without class data it leaves
// the lists empty, and skills set afterwards find no info in which to record their ID.
void cBattleCharacter::SetUpSkillInfo()
{
    if (!_ClassData)
        return;

    for (const eActiveSkillType type : CLASS_SKILL_TYPES)
    {
        ActiveSkillInfos infos;
        for (const unsigned dataID : GetActiveSkillCandidates(type))
            infos.push_back(std::make_shared<sBattleActiveSkillInfo>(dataID));
        // Keeps a list that already exists for the type instead of replacing it.
        _ActiveSkillInfos.try_emplace(type, std::move(infos));
    }
    for (const unsigned dataID : GetPassiveSkillCandidates())
        _PassiveSkillInfos.push_back(std::make_shared<sBattlePassiveSkillInfo>(dataID));
}

// A null skill leaves the current one in place. Otherwise it replaces the skill in the slot and
// notes its ID in the matching info.
void cBattleCharacter::SetActiveSkill(eActiveSkillType type, const std::shared_ptr<const cActiveSkill>& skill)
{
    if (!skill)
        return;
    _ActiveSkills[type] = skill;
    SetActiveSkillInfo(type, skill->GetActiveSkillData()->GetActiveSkillDataID(), skill->GetActiveSkillID());
}

void cBattleCharacter::SetActiveSkillInfo(eActiveSkillType type, unsigned dataID, unsigned skillID)
{
    // The list is a copy, but its entries point to the shared infos, so the ID written through it
    // reaches the stored ones.
    RecordSkillID(GetActiveSkillInfo(type), &cActiveSkillData::GetActiveSkillDataID, dataID, skillID);
}

void cBattleCharacter::SetPassiveSkill(const std::shared_ptr<const cPassiveSkill>& skill)
{
    if (!skill)
        return;
    _PassiveSkill = skill;
    SetPassiveSkillInfo(skill->GetPassiveSkillData()->GetPassiveSkillDataID(), skill->GetPassiveSkillID());
}

void cBattleCharacter::SetPassiveSkillInfo(unsigned dataID, unsigned skillID)
{
    RecordSkillID(_PassiveSkillInfos, &cPassiveSkillData::GetPassiveSkillDataID, dataID, skillID);
}

// Looks the slot up without creating it, so asking for an unset type leaves no empty entry behind
// for the overload that lists the skills.
std::shared_ptr<const cActiveSkill> cBattleCharacter::GetActiveSkill(eActiveSkillType type) const
{
    const auto slot = _ActiveSkills.find(type);
    return slot != _ActiveSkills.end() ? slot->second : nullptr;
}

QVLib::cVector<std::shared_ptr<const cActiveSkill>> cBattleCharacter::GetActiveSkill() const
{
    QVLib::cVector<std::shared_ptr<const cActiveSkill>> skills;
    for (const auto& slot : _ActiveSkills)
        skills.push_back(slot.second);
    return skills;
}

cBattleCharacter::ActiveSkillInfos cBattleCharacter::GetActiveSkillInfo(eActiveSkillType type) const
{
    const auto infos = _ActiveSkillInfos.find(type);
    return infos != _ActiveSkillInfos.end() ? infos->second : ActiveSkillInfos{};
}

bool cBattleCharacter::IsActiveSkillEnable(unsigned skillID) const
{
    const auto skill = Skills().FindActiveSkill(skillID);
    if (!skill)
        return false;
    const auto data = skill->GetActiveSkillData();
    // The skill must be the very object in this unit's slot for its type; another skill with the
    // same data does not count. The AP is compared but not spent.
    return GetActiveSkill(data->GetSkillType()) == skill && GetAP() >= data->GetAPCost();
}

// A weapon brings its own normal skill, which takes over the Normal slot.
void cBattleCharacter::EquipWeapon(unsigned weaponID)
{
    _Weapon = Weapons().FindWeapon(weaponID);
    if (_Weapon)
        SetActiveSkill(eActiveSkillType::Normal, _Weapon->GetNormalSkill());
}

void cBattleCharacter::DestroyWeapon()
{
    if (!_Weapon)
        return;
    // The ID has to be read before the weapon is released. The Normal slot is emptied as well,
    // because its skill came with the weapon.
    Weapons().RemoveWeapon(_Weapon->GetWeaponID());
    _ActiveSkills.erase(eActiveSkillType::Normal);
    _Weapon.reset();
}

// Removes the skill from the skill manager as well as from the slot. An empty slot is no error.
void cBattleCharacter::DestroyActiveSkill(eActiveSkillType type)
{
    if (const auto skill = GetActiveSkill(type))
        Skills().RemoveActiveSkill(skill->GetActiveSkillID());
    _ActiveSkills.erase(type);
}

void cBattleCharacter::DestroyPassiveSkill()
{
    if (_PassiveSkill)
        Skills().RemovePassiveSkill(_PassiveSkill->GetPassiveSkillID());
    _PassiveSkill.reset();
}
