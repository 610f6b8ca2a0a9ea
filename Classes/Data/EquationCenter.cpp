/*
 * Computes attributes, hit points, prices, critical rates and damage, mostly from one exponential
 * curve. Grow raises the curve's factor to a number of steps, and the formulas differ in what they
 * count as a step: levels, bought points, class base, ranks or weapon tiers. Intermediate results
 * stay floats, and FloorToInt rounds them down at the end. The rank of an upgradable character,
 * critical rates and damage also depend on the current team level from cGameInfoManager, so the
 * same arguments can give other results later.
 */
#include "Classes/Data/EquationCenter.h"

#include "Classes/Data/GameInfoManager.h"
#include "Library/QVLib/Math.h"

#include <algorithm>
#include <limits>

namespace
{

constexpr int MaxWeaponCount = 100;
constexpr int MaxCharacterCount = 50;
constexpr float CriticalDamageFactor = 1.5f;

constexpr sRandomCharacterInfo RecruitableClasses[] = {{21, 1020}, {31, 1030}, {51, 1050},
                                                       {61, 1060}, {71, 1070}, {81, 1080}};

/// The team levels at which an upgradable character reaches the ranks B to SSR.
constexpr int RankTeamLevels[] = {10, 13, 19, 22, 25};

int GetTeamLevel()
{
    return QVLib::cSingleton<cGameInfoManager>::Instance()->GetTeamLevel();
}

/// The rank steps up to A, which count as levels.
int LowRankSteps(eRank rank)
{
    // C counts 0, B 1 and A 2; SSR also stays at 2 and gets the rest from HighRankSteps.
    return std::min(RankToPower(rank), RankToPower(eRank::A));
}

// R counts 1, SR 2 and SSR 3; the ranks up to A count 0.
int HighRankSteps(eRank rank)
{
    return std::max(RankToPower(rank) - RankToPower(eRank::A), 0);
}

/// Stops at the ends of the integer range, which the growth curves pass near level 190.
int FloorToInt(float value)
{
    using Limits = std::numeric_limits<int>;
    // NaN would pass through the clamp, and casting it to an int is undefined.
    if (std::isnan(value))
        return 0;
    // Clamped as a double because a float can't hold 2147483647: it would round up to 2147483648,
    // which no longer fits an int.
    return static_cast<int>(std::clamp<double>(QVLib::Floor(value), Limits::min(), Limits::max()));
}

/// The share that is left of something which every `halvingPoints` of resistance cut in half.
float Resist(int resistance, float halvingPoints)
{
    // With halvingPoints at 50, a resistance of 50 leaves 0.5 and one of 100 leaves 0.25.
    const float decay = -QVLib::Log(2.0f) / halvingPoints;
    return QVLib::Exp(decay * static_cast<float>(resistance));
}

// A rate of 90 with a divisor of 9 shows as 2 * 90 / 9 - 10 = 10.
int DisplayRate(int rate, float divisor)
{
    constexpr float Offset = 10.0f;
    return FloorToInt(2.0f * static_cast<float>(rate) / divisor - Offset);
}

}

cEquationCenter::cEquationCenter()
{
    for (const sRandomCharacterInfo& info : RecruitableClasses)
        _RandomCharacterInfos.push_back(std::make_shared<sRandomCharacterInfo>(info));
}

float cEquationCenter::Grow(int steps) const
{
    return _Curve.baseValue * QVLib::Pow(_Curve.growth, steps);
}

eRank cEquationCenter::GetDynamicRankPower() const
{
    // Finds the first threshold above the team level; its index is the number of ranks gained.
    // Level 9 gives 0 (C), level 13 gives 2 (A) and level 25 gives 5 (SSR). The thresholds must
    // stay ascending, and a sixth one would lead PowerToRank to None.
    const auto* nextRankLevel = std::ranges::upper_bound(RankTeamLevels, GetTeamLevel());
    return PowerToRank(static_cast<int>(nextRankLevel - RankTeamLevels));
}

int cEquationCenter::BasicAttribute(int level, eRank rank, int points, int classBase, bool isUpgradable) const
{
    if (isUpgradable)
        rank = GetDynamicRankPower();

    // Ranks up to A add to the exponent, while each higher one multiplies by 1.21, worth about two
    // levels on the default curve. Level 1 at rank R with no points or class base gives 35 * 1.1^3
    // * 1.21, about 56.4, so 56.
    const float value = Grow(level + points + classBase + LowRankSteps(rank));
    return FloorToInt(value * QVLib::Pow(_Curve.highRankGrowth, HighRankSteps(rank)));
}

int cEquationCenter::MaxHP(int level, eRank rank, int points, int classStamina, int stamina, bool isUpgradable) const
{
    constexpr float BaseHits = 3.1f;
    constexpr float StepsPerHit = 10.0f;
    constexpr float HitsPerStep = 0.1f;

    if (isUpgradable)
        rank = GetDynamicRankPower();

    // Turns the rank factor into an equal number of growth steps: with the default curve, log 1.21
    // / log 1.1 makes 2 for each rank above A.
    const float highSteps =
        static_cast<float>(HighRankSteps(rank)) * QVLib::Log(_Curve.highRankGrowth) / QVLib::Log(_Curve.growth);
    const float steps = static_cast<float>(level + LowRankSteps(rank) + points + classStamina) + highSteps;

    // HP is counted in hits from an equal foe: twice the stamina, less what the defence stops.
    const float shareGettingThrough = QVLib::Exp(-(QVLib::Log(2.0f) * _Curve.growth));
    const float oneHit = 2.0f * static_cast<float>(stamina) * shareGettingThrough;
    // Ten steps add one hit and the steps in between a tenth each: 23 steps give 2 + 3.1 + 0.3 =
    // 5.4 hits. With a stamina of 100 on the default curve one hit is about 93.3, which makes 503
    // HP.
    const float hits = QVLib::Trunc(steps / StepsPerHit) + BaseHits + QVLib::Mod(steps, StepsPerHit) * HitsPerStep;
    return FloorToInt(oneHit * hits);
}

float cEquationCenter::GrowWeapon(int weaponLevel, int base) const
{
    const auto& bounds = _Curve.weaponTierBounds;
    // The index of the first bound that holds the level, or 5 past the last one, counts as extra
    // steps, so a weapon jumps at each new tier: with base 0, level 4 grows 4 steps and level 5
    // grows 6. The bounds must stay ascending.
    const auto tier = std::ranges::find_if(bounds, [&](int bound) { return weaponLevel <= bound; }) - bounds.begin();
    return Grow(weaponLevel + base + static_cast<int>(tier));
}

int cEquationCenter::WeaponAttribute(int weaponLevel, int base) const
{
    return FloorToInt(GrowWeapon(weaponLevel, base));
}

int cEquationCenter::WeaponSubAttribute(int weaponLevel, int base) const
{
    // The factor is the share that one more step would add, a tenth by default: level 5 with base
    // 0 gives 62 from WeaponAttribute and 6 here.
    return FloorToInt(GrowWeapon(weaponLevel, base) * (_Curve.growth - 1.0f));
}

int cEquationCenter::UpgradeAttributePrice(int currentPoints, int pointsToBuy) const
{
    // Each point costs one more than the last, starting at currentPoints plus the offset: 3 points
    // from 0 cost 11 + 12 + 13 = 36.
    return pointsToBuy * (pointsToBuy - 1) / 2 + pointsToBuy * (currentPoints + _UpgradePriceOffset);
}

float cEquationCenter::LevelRate(float base, float perLevel, int level) const
{
    return base + perLevel * static_cast<float>(level);
}

int cEquationCenter::LevelRate(int base, int perLevel, int level) const
{
    return base + perLevel * level;
}

float cEquationCenter::PhysicalPower(int strength, float rate, float ratePerLevel, int skillLevel) const
{
    return static_cast<float>(strength) * LevelRate(rate, ratePerLevel, skillLevel);
}

float cEquationCenter::MagicalPower(int magic, float rate, float ratePerLevel, int skillLevel) const
{
    return PhysicalPower(magic, rate, ratePerLevel, skillLevel);
}

float cEquationCenter::MentalPower(int mentality, float rate, float ratePerLevel, int skillLevel) const
{
    return PhysicalPower(mentality, rate, ratePerLevel, skillLevel);
}

float cEquationCenter::CriticalRate(int attackerTec, int targetTec, float multiplier) const
{
    // An attacker with twice the expected technique, against a target with exactly the expected
    // one, gets (2 - 1) * 0.5 * multiplier.
    const float expectedTec = Grow(GetTeamLevel());
    return (static_cast<float>(attackerTec) / expectedTec - 1.0f) * Resist(targetTec, expectedTec) * multiplier;
}

int cEquationCenter::SkillDamage(float physicalPower, float magicalPower, int targetDef, int targetMen,
                                 float physicalReduction, float magicalReduction, float areaFactor,
                                 bool isCritical) const
{
    const float halvingPoints = Grow(GetTeamLevel() + 1);
    float damage = 0;
    // A power of zero or less is left out, not subtracted from the other kind.
    if (physicalPower > 0)
        damage += physicalPower * Resist(targetDef, halvingPoints) * physicalReduction;
    if (magicalPower > 0)
        damage += magicalPower * Resist(targetMen, halvingPoints) * magicalReduction;
    if (isCritical)
        damage *= CriticalDamageFactor;
    // Rounded once, after both kinds are added: with the reductions and the area factor at 1, a
    // physical power of 200 against a defence equal to halvingPoints leaves 100, or 150 for a
    // critical hit.
    return std::max(FloorToInt(damage * areaFactor), 1);
}

int cEquationCenter::DisplayCTRate(int rate) const
{
    return DisplayRate(rate, 9.0f);
}

int cEquationCenter::DisplayAPRate(int rate) const
{
    return DisplayRate(rate, 3.0f);
}

int cEquationCenter::GetMaxWeaponCount() const
{
    return MaxWeaponCount;
}

int cEquationCenter::GetMaxCharacterCount() const
{
    return MaxCharacterCount;
}
