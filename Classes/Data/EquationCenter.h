#pragma once

#include "Classes/Data/Enums.h"
#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Singleton.h"

#include <array>
#include <memory>

/// A class that can be recruited, with the weapon that the recruit brings.
struct sRandomCharacterInfo
{
    unsigned classID = 0;
    unsigned weaponDataID = 0;
};

/// The numbers that shape the growth curves.
struct sGrowthCurve
{
    float baseValue = 35.0f;
    float growth = 1.1f;
    /// For each rank above A.
    float highRankGrowth = 1.21f;
    /// The highest weapon level of each tier but the last.
    std::array<int, 5> weaponTierBounds = {4, 7, 15, 28, 29};
};

/// The balance formulas, worked in 32-bit floats at every step so that every device gets the same numbers.
class cEquationCenter
{
public:
    cEquationCenter();

    /// Changeable, for the equation console.
    sGrowthCurve& GetGrowthCurve() { return _Curve; }

    /// The rank of an upgradable character, which follows the team level.
    eRank GetDynamicRankPower() const;
    int BasicAttribute(int level, eRank rank, int points, int classBase, bool isUpgradable) const;
    int MaxHP(int level, eRank rank, int points, int classStamina, int stamina, bool isUpgradable) const;
    int WeaponAttribute(int weaponLevel, int base) const;
    int WeaponSubAttribute(int weaponLevel, int base) const;
    int UpgradeAttributePrice(int currentPoints, int pointsToBuy) const;

    float LevelRate(float base, float perLevel, int level) const;
    int LevelRate(int base, int perLevel, int level) const;
    float PhysicalPower(int strength, float rate, float ratePerLevel, int skillLevel) const;
    float MagicalPower(int magic, float rate, float ratePerLevel, int skillLevel) const;
    float MentalPower(int mentality, float rate, float ratePerLevel, int skillLevel) const;

    /// Negative when the attacker's technique is below what the team level expects.
    float CriticalRate(int attackerTec, int targetTec, float multiplier) const;
    /// At least 1.
    int SkillDamage(float physicalPower, float magicalPower, int targetDef, int targetMen, float physicalReduction,
                    float magicalReduction, float areaFactor, bool isCritical) const;

    int DisplayCTRate(int rate) const;
    int DisplayAPRate(int rate) const;

    int GetMaxWeaponCount() const;
    int GetMaxCharacterCount() const;
    QVLib::cVector<std::shared_ptr<sRandomCharacterInfo>> GetRandomCharacterInfos() const
    {
        return _RandomCharacterInfos;
    }

private:
    float Grow(int steps) const;
    float GrowWeapon(int weaponLevel, int base) const;

    sGrowthCurve _Curve;
    int _UpgradePriceOffset = 11;
    QVLib::cVector<std::shared_ptr<sRandomCharacterInfo>> _RandomCharacterInfos;
};
