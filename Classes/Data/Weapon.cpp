/*
 * Builds a weapon from its definition and its row, and draws its icon. A new weapon has its grade,
 * attributes and skills worked out once and written to the row; a loaded one skips that step and
 * trusts the row. Both then fetch their skill objects by the IDs in the row. The steps share state
 * through the row, so the grade has to be stored before the attributes that depend on it.
 */
#include "Classes/Data/Weapon.h"

#include "Classes/Data/EnumIcons.h"
#include "Classes/Data/EquationCenter.h"
#include "Classes/Data/SkillManager.h"
#include "Engine/Scene/Sprite.h"
#include "Library/QVLib/Math.h"
#include "Library/QVLib/Random.h"

using QVLib::cBasicString;

namespace
{

constexpr char PassiveBadgePath[] = "UI/CCB/icon_p.png";

/// What a grade does to a new weapon.
struct sGradeRule
{
    // Multiplies each main attribute after it has been shared out.
    float mainFactor;
    // How many attributes besides the main ones get a value.
    std::size_t subAttributeCount;
};

sGradeRule GetGradeRule(eWeaponType grade)
{
    switch (grade)
    {
    case eWeaponType::Common:
        return {0.75f, 0};
    case eWeaponType::Rare:
        return {1.0f, 2};
    case eWeaponType::God:
        return {3.0f, 3};
    default:
        return {1.0f, 0};
    }
}

/// Lays a picture, if there is one, over the tile so that the two meet at the same relative point.
void Overlay(engine::Sprite& tile, engine::Sprite* picture, engine::Point anchor)
{
    if (!picture)
        return;

    // One anchor serves both pictures: {0.5, 0.5} on a tile of 100 by 80 puts the picture's centre
    // at (50, 40), and {0, 1} puts its corner at (0, 80).
    const engine::Size size = tile.contentSize();
    picture->setAnchor(anchor);
    picture->setPosition({size.width * anchor.x, size.height * anchor.y});
    tile.addChild(picture);
}

}

sWeaponSOMapper::sWeaponSOMapper()
    : sStorageObjectMapper("`data`.`weapon`",
                           {Integer("WeaponID"), Integer("WeaponDataID"), Integer("Type"), Integer("Str"),
                            Integer("Def"), Integer("Tec"), Integer("Mag"), Integer("Men"), Integer("NSkillID"),
                            Integer("PSkillID"), Integer("IsOwned"), Integer("EquippedID"), Integer("IsNew")})
{
}

cWeapon::cWeapon(std::shared_ptr<cWeaponData> data, std::shared_ptr<cWeaponSO> row, const cCreateWeaponInfo& info)
    : _Data(std::move(data)), _Row(std::move(row))
{
    SetUpWeapon(&info);
}

cWeapon::cWeapon(std::shared_ptr<cWeaponData> data, std::shared_ptr<cWeaponSO> row)
    : _Data(std::move(data)), _Row(std::move(row))
{
    SetUpWeapon(nullptr);
}

void cWeapon::SetUpWeapon(const cCreateWeaponInfo* info)
{
    // Without a definition or a row nothing is set up, and both skill pointers stay empty.
    if (!_Data || !_Row)
        return;

    if (info)
    {
        _Row->Set("WeaponDataID", info->weaponDataID);
        // A god definition overrides the requested grade. This must come before the attribute
        // steps, which read the grade back through GetWeaponType.
        _Row->SetType(_Data->IsGod() ? eWeaponType::God : info->grade);
        _Row->SetIsOwned(info->isOwned);
        SetUpMainAttribute();
        SetUpSubAttribute();
        SetUpActiveSkill(info->party);
        SetUpPassiveSkill(info->party);
    }
    // The lookups run for new and loaded weapons alike, so the skill manager must already hold the
    // skills when a stored weapon is built.
    _NormalSkill = QVLib::cSingleton<cSkillManager>::Instance()->FindActiveSkill(_Row->GetNSkillID());
    _PassiveSkill = QVLib::cSingleton<cSkillManager>::Instance()->FindPassiveSkill(_Row->GetPSkillID());
}

void cWeapon::SetUpMainAttribute()
{
    const eAttrType first = _Data->GetMainAttribute1();
    const eAttrType second = _Data->GetMainAttribute2();
    // Two main attributes halve the result between them; a single one keeps it whole.
    const int mainCount = first != eAttrType::None && second != eAttrType::None ? 2 : 1;
    const float factor = GetGradeRule(GetWeaponType()).mainFactor;
    for (const eAttrType attr : {first, second})
    {
        // Integer division comes first, then the factor, and each rounds down. If the equation
        // gives 43 for one of two main attributes, the share is 21, and a Common weapon gets 21 *
        // 0.75 = 15.75, stored as 15.
        const int share = ComputeMainAttribute(attr) / mainCount;
        AssignAttribute(attr, static_cast<int>(QVLib::Floor(static_cast<float>(share) * factor)));
    }
}

int cWeapon::ComputeMainAttribute(eAttrType attr) const
{
    if (attr == eAttrType::None)
        return 0;
    return QVLib::cSingleton<cEquationCenter>::Instance()->WeaponAttribute(_Data->GetLevel(),
                                                                           _Data->GetAttribute(attr));
}

void cWeapon::SetUpSubAttribute()
{
    const std::size_t count = GetGradeRule(GetWeaponType()).subAttributeCount;
    if (count == 0)
        return;

    // The grade's factor is not applied here; it changes main attributes, while the grade affects
    // these through their number.
    for (const eAttrType attr : RandomSubAttribute(count))
        AssignAttribute(attr, ComputeSubAttribute(attr));
}

QVLib::cVector<eAttrType> cWeapon::RandomSubAttribute(std::size_t count) const
{
    QVLib::cVector<eAttrType> candidates(COMBAT_ATTRIBUTES.begin(), COMBAT_ATTRIBUTES.end());
    // Main attributes are left out because AssignAttribute replaces a value rather than adding to
    // it, so a bonus would wipe out the main value.
    candidates.remove_if(
        [this](eAttrType attr) { return attr == _Data->GetMainAttribute1() || attr == _Data->GetMainAttribute2(); });
    // Strikes out random candidates until the wanted number is left, which rules out drawing one
    // twice. With four candidates and a count of 2, two are struck out; with no more candidates
    // than the count, all stay.
    while (candidates.size() > count)
        candidates.erase(QVLib::RandomRange(0, static_cast<int>(candidates.size()) - 1));
    return candidates;
}

int cWeapon::ComputeSubAttribute(eAttrType attr) const
{
    return QVLib::cSingleton<cEquationCenter>::Instance()->WeaponSubAttribute(_Data->GetLevel(),
                                                                              _Data->GetAttribute(attr));
}

void cWeapon::AssignAttribute(eAttrType attr, int value)
{
    // A definition may have None as a main attribute, so values for anything but a combat
    // attribute are dropped here before a column is looked up.
    if (IsCombatAttribute(attr))
        _Row->Set(GetAttributeColumn(attr), value);
}

void cWeapon::SetUpActiveSkill(ePartyType party)
{
    // The definition's skill ID goes in, and the ID of the newly generated skill goes into the
    // row. If no skill is made, the column is left untouched.
    const auto skill = QVLib::cSingleton<cSkillManager>::Instance()->GenerateActiveSkill(
        _Data->GetNormalSkillID(), party, _Data->GetMinRange(), _Data->GetMaxRange());
    if (skill)
        _Row->SetNSkillID(skill->GetActiveSkillID());
}

void cWeapon::SetUpPassiveSkill(ePartyType party)
{
    // A passive skill ID of 0 means that the definition grants none.
    if (_Data->GetPassiveSkillID() == 0)
        return;

    const auto skill =
        QVLib::cSingleton<cSkillManager>::Instance()->GeneratePassiveSkill(_Data->GetPassiveSkillID(), party);
    if (skill)
        _Row->SetPSkillID(skill->GetPassiveSkillID());
}

QVLib::QVData::RecordList cWeapon::GetRows() const
{
    // The weapon's own row must stay first: cWeaponManager::ClearNewWeapon takes the front of this
    // list.
    QVLib::QVData::RecordList rows{_Row};
    if (_NormalSkill)
        rows.push_back(_NormalSkill->GetRow());
    if (_PassiveSkill)
        rows.push_back(_PassiveSkill->GetRow());
    return rows;
}

std::shared_ptr<engine::Sprite> cWeapon::GetWeaponIcon() const
{
    constexpr engine::Point BottomLeft{0, 0};
    constexpr engine::Point Centre{0.5f, 0.5f};
    constexpr engine::Point TopLeft{0, 1};

    const auto tile = GetWeaponTypeBG(GetWeaponType());
    if (!tile)
        return nullptr;

    // A model without a picture is passed over, and the tile still gets its front and badge.
    if (const cBasicString modelPath = _Data->GetIconPath(); !modelPath.empty())
        Overlay(*tile, engine::Sprite::load(modelPath), BottomLeft);
    Overlay(*tile, GetWeaponTypeFront(GetWeaponType()).get(), Centre);
    if (_PassiveSkill)
        Overlay(*tile, engine::Sprite::load(PassiveBadgePath), TopLeft);
    return tile;
}
