/*
 * Builds a character from its stored row and keeps the derived state, such as attributes, skill
 * lists and the held weapon, in step with it. A new character first has its creation data and
 * generated skills written to the row, and then takes the same SetUp path as a loaded one. SetUp
 * needs the class data; without it the derived values stay at their defaults. Attributes combine
 * level, rank, stored points, class base and weapon, so a change to one of these has to be
 * followed by a refresh.
 */
#include "Classes/Data/Character.h"

#include "Classes/Data/ClassDataManager.h"
#include "Classes/Data/CreateCharacterInfo.h"
#include "Classes/Data/EquationCenter.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/SkillEffect.h"
#include "Classes/Data/SkillEffectHandler.h"
#include "Classes/Data/SkillManager.h"
#include "Classes/Data/WeaponManager.h"
#include "Library/QVLib/Math.h"
#include "Library/QVLib/Random.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr int FireCoin = 50;
/// How far an attribute's class base and bought points may run ahead of the team level.
constexpr int UpgradeLead = 5;

// Ties a skill column of the row to the type under which its skill is filed. Normal has no slot
// here, because that skill comes from the weapon.
struct sActiveSkillSlot
{
    const char* column;
    eActiveSkillType type;
};

/// In the order of the creation record's skills.
constexpr sActiveSkillSlot ActiveSkillSlots[] = {
    {"Status1ID", eActiveSkillType::Status},   {"Status2ID", eActiveSkillType::Status},
    {"SSkill1ID", eActiveSkillType::Super},    {"SSkill2ID", eActiveSkillType::Super},
    {"USkill1ID", eActiveSkillType::Ultimate}, {"USkill2ID", eActiveSkillType::Ultimate},
};
constexpr const char* PassiveSkillColumns[] = {"PSkill1ID", "PSkill2ID"};

struct sRankSkill
{
    // The lowest rank that gets a skill of this type, compared by RankToPower.
    eRank lowestRank;
    eActiveSkillType type;
};

constexpr eRank LowestRankWithPassiveSkill = eRank::B;
constexpr sRankSkill RankSkills[] = {
    {eRank::A, eActiveSkillType::Status},
    {eRank::R, eActiveSkillType::Super},
    {eRank::SR, eActiveSkillType::Ultimate},
};

cEquationCenter& Equations()
{
    return *QVLib::cSingleton<cEquationCenter>::Instance();
}

cSkillManager& Skills()
{
    return *QVLib::cSingleton<cSkillManager>::Instance();
}

/// What a rate multiplies by; a rate that would stop or reverse the clock is ignored.
float RateFactor(float rate)
{
    return rate > -1.0f ? 1.0f + rate : 1.0f;
}

int ScaleRate(int rate, float multiplier)
{
    // Rounds down: a rate of 10 with a multiplier of 1.25 gives 12.
    return static_cast<int>(QVLib::Floor(static_cast<float>(rate) * multiplier));
}

/// Picks one of the skills at random and teaches its first level.
template <class Skill>
const Skill& TeachOneOf(const QVLib::cVector<std::shared_ptr<Skill>>& skills)
{
    // The list must not be empty, or there is no valid index; RefreshSkill checks that before both
    // calls.
    Skill& skill = **skills[QVLib::RandomRange(0, static_cast<int>(skills.size()) - 1)];
    skill.MarkLearnt(true);
    skill.LevelUp(1);
    return skill;
}

}

// The attribute columns hold stored points, not final values, and the skill columns hold the IDs
// of owned skills. Final attributes are computed from them after loading.
sCharacterSOMapper::sCharacterSOMapper()
    : sStorageObjectMapper("`data`.`character`", {Integer("CharacterID"), Integer("ClassID"),
                                                  Text("Name1"),          Text("Name2"),
                                                  Integer("Rank"),        Integer("IsUpgradable"),
                                                  Integer("Level"),       Integer("Sta"),
                                                  Integer("Str"),         Integer("Def"),
                                                  Integer("Tec"),         Integer("Mag"),
                                                  Integer("Men"),         Integer("WeaponID"),
                                                  Integer("Status1ID"),   Integer("Status2ID"),
                                                  Integer("EquipStatus"), Integer("SSkill1ID"),
                                                  Integer("SSkill2ID"),   Integer("EquipSSkill"),
                                                  Integer("USkill1ID"),   Integer("USkill2ID"),
                                                  Integer("EquipUSkill"), Integer("PSkill1ID"),
                                                  Integer("PSkill2ID"),   Integer("EquipPassiveID"),
                                                  Integer("IsDead"),      Text("Tag"),
                                                  Integer("IsFavorite")})
{
}

cCharacter::cCharacter(std::shared_ptr<cCharacterSO> row) : _Row(std::move(row))
{
    // A null row leaves the character without class data, skills or weapon.
    if (_Row)
        SetUp();
}

cCharacter::cCharacter(std::shared_ptr<cCharacterSO> row, const cCreateCharacterInfo& info) : _Row(std::move(row))
{
    if (!_Row)
        return;

    // The order matters: SetUp finds the skills through the IDs that the two generate steps write,
    // and RefreshSkill draws from the lists that SetUp fills.
    StoreCreationInfo(info);
    GenerateActiveSkills(info);
    GeneratePassiveSkills(info);
    SetUp();
    // A character that cannot be upgraded gets its skills at random here, according to its rank.
    if (_ClassData && !info.isUpgradable)
        RefreshSkill();
}

void cCharacter::StoreCreationInfo(const cCreateCharacterInfo& info)
{
    _Row->Set("ClassID", info.classID);
    _Row->Set("Name1", info.name1);
    _Row->Set("Name2", info.name2);
    // The row keeps the rank as its power, which RefreshSkill later compares with other powers.
    _Row->SetRank(RankToPower(info.rank));
    _Row->Set("IsUpgradable", info.isUpgradable);
    _Row->SetLevel(info.level);
    for (std::size_t i = 0; i < info.points.size(); ++i)
        _Row->Set(GetAttributeColumn(cCreateCharacterInfo::Attributes[i]), info.points[i]);
    // Only stores the ID; SetUp does the actual equipping.
    _Row->SetWeaponID(info.weaponID);
    _Row->Set("Tag", info.tag);
}

void cCharacter::GenerateActiveSkills(const cCreateCharacterInfo& info)
{
    for (std::size_t i = 0; i < info.activeSkillDataIDs.size(); ++i)
    {
        // An ID of 0 leaves the slot empty. The index still counts it, so later skills keep their
        // own columns.
        if (info.activeSkillDataIDs[i] == 0)
            continue;
        const auto skill = Skills().GenerateActiveSkill(info.activeSkillDataIDs[i], ePartyType::Player);
        if (!skill)
            return;
        _Row->Set(ActiveSkillSlots[i].column, skill->GetActiveSkillID());
    }
}

void cCharacter::GeneratePassiveSkills(const cCreateCharacterInfo& info)
{
    for (std::size_t i = 0; i < info.passiveSkillDataIDs.size(); ++i)
    {
        if (info.passiveSkillDataIDs[i] == 0)
            continue;
        if (const auto skill = Skills().GeneratePassiveSkill(info.passiveSkillDataIDs[i], ePartyType::Player))
            _Row->Set(PassiveSkillColumns[i], skill->GetPassiveSkillID());
    }
}

void cCharacter::SetUp()
{
    // The class supplies the base values for the attribute equations, so it must be found before
    // anything is computed.
    _ClassData = QVLib::cSingleton<cClassDataManager>::Instance()->FindClassData(_Row->Get<unsigned>("ClassID"));
    if (!_ClassData)
        return;

    RefreshAttributes();
    SetUpActiveSkills();
    SetUpPassiveSkills();
    // Comes last, since equipping adds the weapon's skills and computes the attributes again with
    // its bonus.
    if (_Row->GetWeaponID() != 0)
        EquipWeapon(_Row->GetWeaponID());
}

void cCharacter::SetUpActiveSkills()
{
    for (const sActiveSkillSlot& slot : ActiveSkillSlots)
    {
        const auto skill = Skills().FindActiveSkill(_Row->Get<unsigned>(slot.column));
        if (!skill)
            continue;
        _ActiveSkills[slot.type].push_back(skill);
        // One skill per type can be equipped; if both slots of a type are marked, the later one
        // wins.
        if (skill->IsEquipped())
            _EquippedActiveSkills[slot.type] = skill;
    }
}

void cCharacter::SetUpPassiveSkills()
{
    for (const char* column : PassiveSkillColumns)
    {
        const auto skill = Skills().FindPassiveSkill(_Row->Get<unsigned>(column));
        if (!skill)
            continue;
        _PassiveSkills.push_back(skill);
        if (!skill->IsEquipped())
            continue;
        // Only one passive skill may act at a time, so the effect of an earlier equipped one is
        // taken back before the next applies.
        if (_EquippedPassiveSkill)
            OnUntakeSkillEffect(_EquippedPassiveSkill->GetSkillEffect(), *this);
        _EquippedPassiveSkill = skill;
        OnTakeSkillEffect(skill->GetSkillEffect(), *this);
    }
}

void cCharacter::SetLevel(int level)
{
    _Row->SetLevel(level);
    // Level is an input of the attribute and health equations, so the cached values would be out
    // of date without this.
    RefreshAttributes();
}

void cCharacter::SetIsFavorite(bool isFavorite)
{
    _Row->Set("IsFavorite", isFavorite);
    // Sent after the row is written, so listeners that ask the character see the new value.
    Dispatch<sIsFavoriteChangedEvent>(*this);
}

int cCharacter::GetFireCoin() const
{
    return FireCoin;
}

int cCharacter::GetAttribute(eAttrType attr) const
{
    // An attribute that has not been computed, as when the class is unknown, reads as 0.
    const int* value = _Attributes.find(attr);
    return value ? *value : 0;
}

void cCharacter::RefreshAttributes()
{
    // COMBAT_ATTRIBUTES leaves out stamina, so the loop below does not cover it.
    RefreshSta();
    for (const eAttrType attr : COMBAT_ATTRIBUTES)
        RefreshAttribute(attr);
}

void cCharacter::RefreshAttribute(eAttrType attr)
{
    if (!_ClassData)
        return;

    _Attributes[attr] = ComputeAttribute(attr, GetStoredPoints(attr));
    // Maximum health depends on stamina and its points, so both are renewed together.
    if (attr == eAttrType::Sta)
        _MaxHP = GetUpgradedHP(GetStoredPoints(attr));
}

// Takes the points as an argument so that PredictUpgradeAttr and GetUpgradedHP can try out amounts
// that are not stored. The class data must be present; the callers check it.
int cCharacter::ComputeAttribute(eAttrType attr, int points) const
{
    const int own =
        Equations().BasicAttribute(GetLevel(), GetRank(), points, _ClassData->GetAttribute(attr), IsUpgradable());
    // Weapons raise combat attributes only, so stamina gets no bonus.
    return _Weapon && IsCombatAttribute(attr) ? own + _Weapon->GetAttribute(attr) : own;
}

int cCharacter::GetStoredPoints(eAttrType attr) const
{
    return _Row->Get<int>(GetAttributeColumn(attr));
}

// Computes the maximum health for any number of stamina points and stores nothing, so it also
// serves as a preview.
int cCharacter::GetUpgradedHP(int staminaPoints) const
{
    if (!_ClassData)
        return 0;

    const int stamina = ComputeAttribute(eAttrType::Sta, staminaPoints);
    return Equations().MaxHP(GetLevel(), GetRank(), staminaPoints, _ClassData->GetSta(), stamina, IsUpgradable());
}

int cCharacter::GetMov() const
{
    return _ClassData ? _ClassData->GetMov() + _MovMod : 0;
}

int cCharacter::GetCTRate() const
{
    return _ClassData ? ScaleRate(_ClassData->GetCTRate(), _CTRateMultiplier) : 0;
}

void cCharacter::AppendCTRate(float rate)
{
    // Rates build up by multiplication: 0.25 applied twice gives 1.5625, not 1.5.
    _CTRateMultiplier *= RateFactor(rate);
}

// Takes back one AppendCTRate and must get the same rate: 0.25 multiplied by 1.25, and dividing by
// 1.25 undoes it, whatever was added in between. A rate of -1 or less counts as 1 both times, so
// the divisor stays above zero.
void cCharacter::RecoverCTRate(float rate)
{
    _CTRateMultiplier /= RateFactor(rate);
}

int cCharacter::GetAPRate() const
{
    return _ClassData ? ScaleRate(_ClassData->GetAPRate(), _APRateMultiplier) : 0;
}

void cCharacter::AppendAPRate(float rate)
{
    _APRateMultiplier *= RateFactor(rate);
}

// Must be paired with AppendAPRate in the same way, with the same rate.
void cCharacter::RecoverAPRate(float rate)
{
    _APRateMultiplier /= RateFactor(rate);
}

bool cCharacter::CanUpgrade(eAttrType attr) const
{
    // The attribute check also ensures that GetAttributeColumn yields a real column for the reads
    // and writes that follow.
    return _ClassData && IsUpgradable() && IsAttribute(attr) &&
           QVLib::cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
}

int cCharacter::GetUpgradeRoom(eAttrType attr) const
{
    // With team level 10 the cap is 15; a class base of 6 and 4 stored points then leave room for
    // 5 more. The room turns negative once base and points exceed the cap.
    const int cap = QVLib::cSingleton<cGameInfoManager>::Instance()->GetTeamLevel() + UpgradeLead;
    return cap - _ClassData->GetAttribute(attr) - GetStoredPoints(attr);
}

bool cCharacter::UpgradeAttr(eAttrType attr, int points)
{
    // Refuses an amount beyond the room outright, whereas PredictUpgradeAttr cuts it down. It
    // takes no payment; the price comes from PredictUpgradeAttr.
    if (!CanUpgrade(attr) || points < 0 || points > GetUpgradeRoom(attr))
        return false;

    _Row->Set(GetAttributeColumn(attr), GetStoredPoints(attr) + points);
    RefreshAttribute(attr);
    return true;
}

// Previews an upgrade without storing it. The result is true when the amount, once cut, fills the
// room exactly: with room for 5, asking for 8 sets points to 5 and returns true, while asking for
// 3 returns false. If upgrading is not possible, it returns false and leaves the three arguments
// untouched.
bool cCharacter::PredictUpgradeAttr(eAttrType attr, int& points, int& gain, int& price) const
{
    if (!CanUpgrade(attr))
        return false;

    const int room = GetUpgradeRoom(attr);
    const int storedPoints = GetStoredPoints(attr);
    points = std::min(points, room);
    // The weapon's bonus is in both values and cancels out, which leaves the gain from the points
    // alone.
    gain = ComputeAttribute(attr, storedPoints + points) - GetAttribute(attr);
    // Pricing starts from the class base plus the points already stored, not from the final
    // attribute.
    price = Equations().UpgradeAttributePrice(_ClassData->GetAttribute(attr) + storedPoints, points);
    return points == room;
}

void cCharacter::EquipWeapon(unsigned weaponID)
{
    // The old weapon must give back its skills and effect while _Weapon still points to it.
    if (_Weapon)
        TakeOffWeapon();
    _Weapon = QVLib::cSingleton<cWeaponManager>::Instance()->FindWeapon(weaponID);
    if (_Weapon)
        TakeUpWeapon();

    _Row->SetWeaponID(weaponID);
    // Has to follow the change of _Weapon, whose bonus goes into the computed attributes.
    RefreshAttributes();
}

void cCharacter::TakeOffWeapon()
{
    // The Normal type belongs to the weapon alone, so its whole entry can go.
    _EquippedActiveSkills.erase(eActiveSkillType::Normal);
    _ActiveSkills.erase(eActiveSkillType::Normal);
    if (const auto passiveSkill = _Weapon->GetPassiveSkill())
        OnUntakeSkillEffect(passiveSkill->GetSkillEffect(), *this);
    // A host of 0 marks the weapon as held by nobody.
    _Weapon->MarkEquipHost(0);
}

// Mirrors TakeOffWeapon: whatever is added here must be removed there, or it would outlast the
// weapon.
void cCharacter::TakeUpWeapon()
{
    _Weapon->MarkEquipHost(GetCharacterID());
    if (const auto normalSkill = _Weapon->GetNormalSkill())
    {
        _EquippedActiveSkills[eActiveSkillType::Normal] = normalSkill;
        _ActiveSkills[eActiveSkillType::Normal].push_back(normalSkill);
    }
    if (const auto passiveSkill = _Weapon->GetPassiveSkill())
        OnTakeSkillEffect(passiveSkill->GetSkillEffect(), *this);
}

// Gathers the character's own row with those of its skills and weapon, so that they can be handled
// as one set.
QVLib::QVData::RecordList cCharacter::GetRows() const
{
    QVLib::QVData::RecordList rows{_Row};
    for (const auto& [type, skills] : _ActiveSkills)
    {
        for (const auto& skill : skills)
            rows.push_back(skill->GetRow());
    }
    for (const auto& skill : _PassiveSkills)
        rows.push_back(skill->GetRow());
    if (_Weapon)
        std::ranges::copy(_Weapon->GetRows(), std::back_inserter(rows));
    return rows;
}

cCharacter::ActiveSkills cCharacter::GetActiveSkill(eActiveSkillType type) const
{
    const ActiveSkills* skills = _ActiveSkills.find(type);
    // Returns a copy, which is empty for a type without skills.
    return skills ? *skills : ActiveSkills();
}

std::shared_ptr<cActiveSkill> cCharacter::GetEquippedActiveSkill(eActiveSkillType type) const
{
    return FindShared(_EquippedActiveSkills, type);
}

// The skill manager knows skills beyond this character's, so a found skill counts only if it is
// also in the character's list for its type.
std::shared_ptr<cActiveSkill> cCharacter::FindOwnActiveSkill(unsigned skillID) const
{
    const auto skill = Skills().FindActiveSkill(skillID);
    if (!skill)
        return nullptr;

    const ActiveSkills ownSkills = GetActiveSkill(skill->GetActiveSkillData()->GetSkillType());
    const auto found = std::ranges::find(ownSkills, skillID, &cActiveSkill::GetActiveSkillID);
    return found != ownSkills.end() ? skill : nullptr;
}

bool cCharacter::LearnActiveSkill(unsigned skillID)
{
    if (!FindOwnActiveSkill(skillID))
        return false;

    Skills().MarkActiveSkillLearnt(skillID, true);
    return true;
}

bool cCharacter::EquipActiveSkill(unsigned skillID)
{
    const auto skill = FindOwnActiveSkill(skillID);
    if (!skill)
        return false;

    // A reference into the map, so the assignment below updates the equipped entry itself; a type
    // without one starts as null.
    auto& equipped = _EquippedActiveSkills[skill->GetActiveSkillData()->GetSkillType()];
    // The old skill is cleared before the new one is marked. In the other order, equipping the
    // same skill again would leave it marked as not equipped.
    if (equipped)
        Skills().MarkActiveSkillEquipped(equipped->GetActiveSkillID(), false);
    Skills().MarkActiveSkillEquipped(skillID, true);
    equipped = skill;
    return true;
}

std::shared_ptr<cPassiveSkill> cCharacter::FindOwnPassiveSkill(unsigned skillID) const
{
    const auto found = std::ranges::find(_PassiveSkills, skillID, &cPassiveSkill::GetPassiveSkillID);
    return found != _PassiveSkills.end() ? *found : nullptr;
}

bool cCharacter::LearnPassiveSkill(unsigned skillID)
{
    if (!FindOwnPassiveSkill(skillID))
        return false;

    Skills().MarkPassiveSkillLearnt(skillID, true);
    return true;
}

bool cCharacter::EquipPassiveSkill(unsigned skillID)
{
    const auto skill = FindOwnPassiveSkill(skillID);
    if (!skill)
        return false;

    // Clears before marking for the same reason as in EquipActiveSkill.
    if (_EquippedPassiveSkill)
        Skills().MarkPassiveSkillEquipped(_EquippedPassiveSkill->GetPassiveSkillID(), false);
    Skills().MarkPassiveSkillEquipped(skillID, true);
    _EquippedPassiveSkill = skill;
    return true;
}

bool cCharacter::RefreshSkill()
{
    // Clears the old learnt marks first, so that just the skills drawn below end up learnt.
    ForgetSkills();

    const int rankPower = _Row->GetRank();
    if (rankPower >= RankToPower(LowestRankWithPassiveSkill) && !_PassiveSkills.empty())
        EquipPassiveSkill(TeachOneOf(_PassiveSkills).GetPassiveSkillID());

    // The ranks are tested one by one and not as alternatives, so a high enough rank gets a skill
    // of each type.
    for (const sRankSkill& grant : RankSkills)
    {
        const ActiveSkills skills = GetActiveSkill(grant.type);
        if (rankPower >= RankToPower(grant.lowestRank) && !skills.empty())
            EquipActiveSkill(TeachOneOf(skills).GetActiveSkillID());
    }
    return true;
}

// Resets only the learnt marks; the skills stay in the lists, ready to be drawn again.
void cCharacter::ForgetSkills()
{
    for (const auto& [type, skills] : _ActiveSkills)
    {
        for (const auto& skill : skills)
            skill->MarkLearnt(false);
    }
    for (const auto& skill : _PassiveSkills)
        skill->MarkLearnt(false);
}
