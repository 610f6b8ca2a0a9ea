/*
 * Checks when passive effects hand out their statuses and to whom. Two tables drive the first
 * tests: one for effects that give a named status, one for effects that leave a mark on the unit
 * itself. Casts happen at three moments: on the targets of an attack, on the host as it enters the
 * battle, and by name on request. The other tests cover purifying, chance, party and ward, and how
 * long a caster stays registered. StatusesOf joins a unit's statuses in the order they were given,
 * so its strings also check order and repeats.
 */
#include "Classes/Data/SkillEffect.h"
#include "Library/QVLib/Random.h"
#include "Tests/Support/BattleRulesTest.h"

namespace
{

using BattleCaster = cBattleRulesTest;

/// The status that a passive effect gives in an attack, when its host enters the battle, and when asked by name.
struct sStatusCastCase
{
    const char* Handler;
    float Power;
    const char* OnTargets;
    const char* OnEntry;
    const char* OnRequest;
};

// An empty string means that no status may appear at that moment. The sign of the power picks the
// up or down form, and some effects act for one sign only: cri_mod at 0.2 gives cri_mod_up on
// entry and on request, but at -0.2 nothing at all.
constexpr sStatusCastCase STATUS_CASTS[] = {
    {"all_attr_mod", 0.2f, "all_attr_mod_up", "", "all_attr_mod_up"},
    {"all_attr_mod", -0.2f, "all_attr_mod_down", "", "all_attr_mod_down"},
    {"all_attr_mod", 0, "", "", ""},
    {"cri_mod", 0.2f, "", "cri_mod_up", "cri_mod_up"},
    {"cri_mod", -0.2f, "", "", ""},
    {"ct_rate_mod", 0.2f, "", "ct_rate_mod_up", "ct_rate_mod_up"},
    {"ct_rate_mod", -0.2f, "ct_rate_mod_down", "ct_rate_mod_down", "ct_rate_mod_down"},
    {"dark", -0.2f, "dark", "", "dark"},
    {"def_mod", 0.2f, "def_mod_up", "", "def_mod_up"},
    {"def_mod", -0.2f, "def_mod_down", "", "def_mod_down"},
    {"dizzy", 0, "dizzy", "", "dizzy"},
    {"evade_mod", 0.2f, "", "evade_mod_up", "evade_mod_up"},
    {"evade_mod", -0.2f, "", "", ""},
    {"fast_cast", 0.2f, "", "", "fast_cast"},
    {"hit_rate_mod", 0.2f, "hit_rate_mod_up", "hit_rate_mod_up", "hit_rate_mod_up"},
    {"hit_rate_mod", -0.2f, "hit_rate_mod_down", "hit_rate_mod_down", "hit_rate_mod_down"},
    {"men_mod", 0.2f, "men_mod_up", "", "men_mod_up"},
    {"men_mod", -0.2f, "men_mod_down", "", "men_mod_down"},
    {"mov_mod", 1, "", "mov_mod_up", "mov_mod_up"},
    {"mov_mod", -1, "mov_mod_down", "mov_mod_down", "mov_mod_down"},
    {"paralysis", 0, "paralysis", "", "paralysis"},
    {"partial_block", 0.2f, "", "partial_block", "partial_block"},
    {"poison", 0.2f, "poison", "", "poison"},
    {"reflect", 0.2f, "", "reflect", "reflect"},
    {"regen", 0.2f, "regen", "", "regen"},
    {"stop", 0, "stop", "", "stop"},
    {"tec_mod", 0.2f, "", "", ""},
    {"tec_mod", -0.2f, "tec_mod_down", "", "tec_mod_down"},
    {"weak", -0.2f, "weak", "", "weak"},
};

/// What a caster leaves on a felled unit when the settlement asks for it, and how often it draws for two effects.
struct sMarkCastCase
{
    const char* Handler;
    bool (*HasMark)(cBattleCharacter&);
    int Draws;
};

// Two effects of power 0.25 add up to 0.5, which a float holds exactly, so == is reliable here.
// Where the count is 1, the second effect finds the mark already set and draws no random number;
// the absorb rates add up, so both of their effects draw.
constexpr sMarkCastCase MARK_CASTS[] = {
    {"absorb_hp", [](cBattleCharacter& unit) { return unit.GetAbsorbHPRate() == 0.5f; }, 2},
    {"absorb_corpse", [](cBattleCharacter& unit) { return unit.GetAbsorbCorpseRate() == 0.5f; }, 2},
    {"debuff_proof", [](cBattleCharacter& unit) { return unit.IsDebuffProof(); }, 4},
    {"guts", [](cBattleCharacter& unit) { return unit.GetHP() == 1; }, 1},
    {"ignore", [](cBattleCharacter& unit) { return unit.IsIgnore(); }, 1},
    {"lockon", [](cBattleCharacter& unit) { return unit.IsLockOn(); }, 1},
    {"mag_block", [](cBattleCharacter& unit) { return unit.IsMagicalBlock(); }, 1},
    {"phy_block", [](cBattleCharacter& unit) { return unit.IsPhysicalBlock(); }, 1},
};

// Looks ahead in the random sequence and then puts the state back, so the cast that follows starts
// from the same point. If it draws exactly count numbers, it ends in the returned state.
std::uint32_t StateAfterDraws(int count)
{
    const std::uint32_t start = QVLib::GetRandomState();
    for (int draw = 0; draw < count; ++draw)
        QVLib::RandomCanonical();
    const std::uint32_t end = QVLib::GetRandomState();
    QVLib::SetRandomState(start);
    return end;
}

}

TEST_F(BattleCaster, EachGivesItsStatusAtItsOwnMoments)
{
    for (const sStatusCastCase& row : STATUS_CASTS)
    {
        SCOPED_TRACE(testing::Message() << row.Handler << " " << row.Power);
        const Unit host = AddUnit();
        const Unit target = AddUnit();
        GivePassive(host, row.Handler, {.Power = row.Power});

        Statuses().CastTargetingStatusToGroup(host, {target});
        EXPECT_EQ(StatusesOf(target), row.OnTargets);
        // The host's statuses are compared after both casts, so this also shows that the attack
        // above left nothing on the host itself.
        Statuses().CastImmediateStatus(host, host);
        EXPECT_EQ(StatusesOf(host), row.OnEntry);
        // Clears what the attack gave, or the status cast by name would be listed after it.
        Statuses().RemoveStatusTarget(target);
        Statuses().CastStatus(row.Handler, host, target);
        EXPECT_EQ(StatusesOf(target), row.OnRequest);
    }
}

TEST_F(BattleCaster, EachLeavesItsMarkOnlyOnRequestAndDrawsNothingForAMarkedUnit)
{
    for (const sMarkCastCase& row : MARK_CASTS)
    {
        SCOPED_TRACE(row.Handler);
        const Unit unit = AddUnit();
        // Fells the unit, so that the 1 HP left by "guts" can be told apart from the state before.
        unit->DamageHPPercent(1, true);
        GivePassive(unit, row.Handler, {.Power = 0.25f});
        GivePassive(unit, row.Handler, {.Power = 0.25f});
        const std::uint32_t expectedState = StateAfterDraws(row.Draws);

        Statuses().CastImmediateStatus(unit, unit);
        Statuses().CastTargetingStatusToGroup(unit, {unit});
        // Neither of the two regular moments may leave the mark; it takes the cast by name below.
        EXPECT_FALSE(row.HasMark(*unit));
        Statuses().CastStatus(row.Handler, unit, unit);
        EXPECT_TRUE(row.HasMark(*unit));
        EXPECT_EQ(QVLib::GetRandomState(), expectedState);
    }
}

TEST_F(BattleCaster, PurifyEndsDebuffsAndLeavesBuffs)
{
    const Unit healer = AddUnit();
    const Unit patient = AddUnit();
    for (const char* name : {"dizzy", "regen", "poison"})
        Statuses().AddStatus(MakeEffect(name), patient, false, "");
    GivePassive(healer, "purify");

    Statuses().CastTargetingStatusToGroup(healer, {patient});

    EXPECT_EQ(StatusesOf(patient), "regen");
    // Being rid of the status names is not enough: the unit must also be gaining time again.
    EXPECT_TRUE(patient->IsGainingTimeTick());
}

TEST_F(BattleCaster, RespectsChancePartyAndTheTargetsWard)
{
    const Unit host = AddUnit();
    const Unit friendly = AddUnit();
    const Unit opponent = AddUnit({.Party = ePartyType::Player});
    const Unit warded = AddUnit({.Party = ePartyType::Player});
    // Host and friendly share a party, so "stop" can reach just the other two, and the ward turns
    // it away from one of them. A chance of 0 keeps "dizzy" from everyone. "regen" is no debuff
    // and passes the ward.
    GivePassive(host, "stop", {.Target = eSkillTargetType::Opposing});
    GivePassive(host, "dizzy", {.Chance = 0});
    GivePassive(host, "regen");
    GivePassive(warded, "debuff_proof");

    Statuses().CastTargetingStatusToGroup(host, {friendly, opponent, warded});

    EXPECT_EQ(StatusesOf(friendly), "regen");
    EXPECT_EQ(StatusesOf(opponent), "stop regen");
    EXPECT_EQ(StatusesOf(warded), "regen");
}

TEST_F(BattleCaster, AnActiveSkillsEffectLastsOnePassOrLandsOnTheActorAtOnce)
{
    const Unit host = AddUnit();
    const Unit target = AddUnit();
    GivePassive(host, "regen");
    // The last two arguments mark the caster as coming from an active skill, unlike the lasting
    // entries in the next test.
    Statuses().AddStatusCaster(MakeEffect("poison"), host, false, true);
    Statuses().AddStatusCaster(MakeEffect("fast_cast", {.Target = eSkillTargetType::Self}), host, false, true);
    // The effect aimed at its own caster has landed without any cast call.
    EXPECT_EQ(StatusesOf(host), "fast_cast");

    Statuses().CastTargetingStatusToGroup(host, {target});
    Statuses().UpdateStatusCastDuration();
    Statuses().CastTargetingStatusToGroup(host, {target});
    // The first pass gives regen and poison. UpdateStatusCastDuration then ends the poison caster,
    // so the second pass adds regen alone.
    EXPECT_EQ(StatusesOf(target), "regen poison regen");
}

TEST_F(BattleCaster, TakesBackOneEffectObjectOrAllThatAUnitCasts)
{
    const Unit host = AddUnit();
    const Unit other = AddUnit();
    const Unit target = AddUnit();
    const auto poison = MakeEffect("poison", {.Power = 0.2f});
    // Equal in content but a separate object, to show that removal goes by identity and not by
    // value.
    const auto equalPoison = MakeEffect("poison", {.Power = 0.2f});
    Statuses().AddStatusCaster(poison, host, true, false);
    Statuses().AddStatusCaster(poison, host, true, false);
    Statuses().AddStatusCaster(equalPoison, host, true, false);
    GivePassive(host, "regen");
    Statuses().AddStatusCaster(poison, other, true, false);

    // Removes both entries of this object for the host. The equal one, the regen and the entry
    // under the other unit remain.
    Statuses().RemoveStatusCaster(poison, host);
    Statuses().CastTargetingStatusToGroup(host, {target});
    EXPECT_EQ(StatusesOf(target), "poison regen") << "both entries of the object go, and only they";

    Statuses().RemoveStatusTarget(target);
    // Without an effect, the call drops everything this host casts.
    Statuses().RemoveStatusCaster(host);
    Statuses().CastTargetingStatusToGroup(host, {target});
    EXPECT_EQ(StatusesOf(target), "");
    Statuses().CastTargetingStatusToGroup(other, {target});
    EXPECT_EQ(StatusesOf(target), "poison") << "another unit's casting stays";
}
