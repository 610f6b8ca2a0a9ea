/*
 * Counts battle and game events in named counters, held in one map and each backed by a table row.
 * Load must run first: it reads the saved rows and then adds the fixed counters that are absent.
 * The Mark methods turn their arguments into a key and add 1, and the getters build the same key
 * and read 0 where no counter exists. Counters for the deaths of a class are not in the fixed list
 * and are made at the first death. The two log methods send the counts to the analyzer.
 */
#include "Classes/Data/StatisticManager.h"

#include "Classes/Data/ClassDataManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/Registry.h"
#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Engine/Core/Log.h"
#include "Library/QVLib/Format.h"

using QVLib::cBasicString;

using QVLib::MakeFormatString;
using QVLib::ToString;

namespace
{

// Pairs an enum value with the key of its counter, for FindKey to search.
template <class Value>
struct sKeyOf
{
    Value value;
    const char* key;
};

// The values are also tested as bit flags in GetCompanionClassCount. The keys are stored in the
// save, so renaming one would leave its saved count unread and start a new counter.
constexpr sKeyOf<eClassType> ClassKeys[] = {
    {eClassType::General, "COMPANION_GENERAL_COUNT"}, {eClassType::Swordsman, "COMPANION_SWORDSMAN_COUNT"},
    {eClassType::Priest, "COMPANION_PRIEST_COUNT"},   {eClassType::Wingman, "COMPANION_WINGMAN_COUNT"},
    {eClassType::Knight, "COMPANION_KNIGHT_COUNT"},   {eClassType::Wizard, "COMPANION_WIZARD_COUNT"},
    {eClassType::Archer, "COMPANION_ARCHER_COUNT"},   {eClassType::Infantry, "COMPANION_INFANTRY_COUNT"},
};
// The low eight bits are all set, so as a mask it selects any class type whose flag lies among
// them.
constexpr auto EveryClassType = static_cast<eClassType>(0xFF);

constexpr sKeyOf<eRank> RankKeys[] = {
    {eRank::SSR, "COMPANION_SSR_COUNT"}, {eRank::SR, "COMPANION_SR_COUNT"}, {eRank::R, "COMPANION_R_COUNT"},
    {eRank::A, "COMPANION_A_COUNT"},     {eRank::B, "COMPANION_B_COUNT"},   {eRank::C, "COMPANION_C_COUNT"},
};

// PARTY_A is the player and PARTY_B the enemy, the same letters that MakeClassKey uses.
constexpr sKeyOf<ePartyType> DieKeys[] = {{ePartyType::Player, "DIE_COUNT_PARTY_A"},
                                          {ePartyType::Enemy, "DIE_COUNT_PARTY_B"}};
constexpr sKeyOf<ePartyType> AIDieKeys[] = {{ePartyType::Player, "DIE_COUNT_AI_PARTY_A"},
                                            {ePartyType::Enemy, "DIE_COUNT_AI_PARTY_B"}};
constexpr sKeyOf<ePartyType> LifeDieKeys[] = {{ePartyType::Player, "LIFE_DIE_COUNT_PARTY_A"},
                                              {ePartyType::Enemy, "LIFE_DIE_COUNT_PARTY_B"}};
constexpr ePartyType Parties[] = {ePartyType::Player, ePartyType::Enemy};

constexpr char ManualEndTurnKey[] = "MANUAL_END_TURN_COUNT";
constexpr char LevelStartKeyFormat[] = "LEVEL_START_COUNT_%d";
constexpr char LevelEndKeyFormat[] = "LEVEL_END_COUNT_%d";
constexpr char CoinEnlistKey[] = "LEVEL_COIN_ENLIST_COUNT_KEY";
constexpr char MoneyEnlistKey[] = "LEVEL_MONEY_ENLIST_COUNT_KEY";
// The last level is included: levels 0 to 25 give 26 start counters and 26 end counters.
constexpr unsigned LastCountedLevelID = 25;

/// Empty, which is no counter's key, for a value that is not counted.
template <class Value, std::size_t Count>
cBasicString FindKey(const sKeyOf<Value> (&keys)[Count], Value value)
{
    const auto* found = std::ranges::find(keys, value, &sKeyOf<Value>::value);
    return found != std::end(keys) ? found->key : "";
}

// Expects a format that takes the party letter first and the class ID second. For class 21 of the
// enemy, "DIE_COUNT_%c_CLASS_%d" becomes DIE_COUNT_B_CLASS_21. A party other than the two sides
// gives an empty key.
cBasicString MakeClassKey(const char* format, unsigned classID, ePartyType party)
{
    if (party != ePartyType::Player && party != ePartyType::Enemy)
        return {};
    return MakeFormatString(format, party == ePartyType::Player ? 'A' : 'B', classID);
}

// Lists 19 counters of the running battle, marked false, and then 56 of the whole game, marked
// true. The flag matters only when a counter is created; a saved row keeps its own.
QVLib::cVector<sStatisticKey> ListStatisticKeys()
{
    QVLib::cVector<sStatisticKey> keys;
    for (const auto& entry : ClassKeys)
        keys.push_back({entry.key, false});
    for (const auto& entry : RankKeys)
        keys.push_back({entry.key, false});
    for (const ePartyType party : Parties)
    {
        keys.push_back({FindKey(DieKeys, party), false});
        keys.push_back({FindKey(AIDieKeys, party), false});
    }
    keys.push_back({ManualEndTurnKey, false});

    for (const auto& entry : LifeDieKeys)
        keys.push_back({entry.key, true});
    for (const char* format : {LevelStartKeyFormat, LevelEndKeyFormat})
    {
        for (unsigned levelID = 0; levelID <= LastCountedLevelID; ++levelID)
            keys.push_back({MakeFormatString(format, levelID), true});
    }
    keys.push_back({CoinEnlistKey, true});
    keys.push_back({MoneyEnlistKey, true});
    return keys;
}

/// The player's classes are 11, 21 and so on up to 91.
bool IsPlayerClass(unsigned classID)
{
    // Class 12 fails on the last digit and class 101 on the upper bound.
    return classID <= 100 && classID % 10 == 1;
}

IAnalyzer::Parameters MakeLevelParameters(unsigned levelID)
{
    return {{"level_id", ToString(levelID)}};
}

}

QVLib::cVector<sStatisticKey> GetStatisticKeys()
{
    // Built on the first call and kept; the caller receives a copy.
    static const auto keys = ListStatisticKeys();
    return keys;
}

void cStatisticManager::Load()
{
    // Saved rows go in before the fixed keys, so that CreateStatistic finds those keys taken and
    // leaves their values alone. In the other order each saved counter would get a second row.
    _Statistics.clear();
    for (const auto& row : cData::Instance()->Fetch<cStatisticSO>())
        _Statistics.insert(row->GetKey(), std::make_shared<cStatistic>(row));
    for (const sStatisticKey& entry : GetStatisticKeys())
        CreateStatistic(entry.key, entry.isPersistent);
}

std::shared_ptr<cStatistic> cStatisticManager::CreateStatistic(const cBasicString& key, bool isPersistent)
{
    // A taken key gives null, not the existing counter, so a caller that wants the counter either
    // way must look it up afterwards.
    const auto row = _Statistics.contains(key) ? nullptr : cData::Instance()->CreateStorageObject<cStatisticSO>();
    if (!row)
        return nullptr;

    row->SetKey(key);
    row->SetIsPersistent(isPersistent);
    return _Statistics[key] = std::make_shared<cStatistic>(row);
}

void cStatisticManager::Reset()
{
    // Every counter is asked, and the persistent ones ignore the call. Class counters made during
    // the battle stay in the map with the value 0.
    for (const auto& [key, statistic] : _Statistics)
        statistic->Reset();
}

void cStatisticManager::Print() const
{
    constexpr std::size_t RuleLength = 54;
    const std::string rule(RuleLength, '=');
    engine::log(rule);
    engine::log("Statistic:");
    for (const auto& [key, statistic] : _Statistics)
        engine::log(MakeFormatString("Key: %s, Value: %d", key, statistic->GetValue()));
    engine::log(rule);
}

QVLib::QVData::RecordList cStatisticManager::GetRows() const
{
    QVLib::QVData::RecordList rows;
    for (const auto& [key, statistic] : _Statistics)
        rows.push_back(statistic->GetRow());
    return rows;
}

bool cStatisticManager::Increment(const cBasicString& key)
{
    const auto statistic = FindShared(_Statistics, key);
    if (statistic)
        statistic->AddValue(1);
    return statistic != nullptr;
}

bool cStatisticManager::IncrementOrCreate(const cBasicString& key, bool isPersistent)
{
    // MakeClassKey returns an empty key for a party that is not counted. Without this test a
    // counter with no name would be created.
    if (key.empty())
        return false;

    // The result is not needed: null can mean that the counter already exists, and Increment then
    // reports whether there is one to raise.
    CreateStatistic(key, isPersistent);
    return Increment(key);
}

int cStatisticManager::GetValue(const cBasicString& key) const
{
    const auto statistic = FindShared(_Statistics, key);
    return statistic ? statistic->GetValue() : 0;
}

void cStatisticManager::MarkCompanion(eClassType classType, eRank rank)
{
    // The rank is counted only if the class type was, so a companion of an uncounted type does not
    // appear in the rank counts either.
    if (Increment(FindKey(ClassKeys, classType)))
        Increment(FindKey(RankKeys, rank));
}

// Adds up the counters whose flag is in the mask. If two class types had the flags 1 and 2, the
// mask 3 would return the sum of both.
int cStatisticManager::GetCompanionClassCount(eClassType classTypeMask) const
{
    int count = 0;
    for (const auto& entry : ClassKeys)
    {
        if ((static_cast<int>(classTypeMask) & static_cast<int>(entry.value)) == 0)
            continue;
        // A selected counter that does not exist makes the whole result 0, not a partial sum.
        if (!_Statistics.contains(entry.key))
            return 0;
        count += GetValue(entry.key);
    }
    return count;
}

int cStatisticManager::GetCompanionRankCount(eRank rank) const
{
    return GetValue(FindKey(RankKeys, rank));
}

int cStatisticManager::GetApprearCompanionCount() const
{
    return GetCompanionClassCount(EveryClassType);
}

void cStatisticManager::MarkDie(unsigned classID, ePartyType party, bool isAI)
{
    // An AI death is counted here and again below, so the AI count is a part of the total. For a
    // player unit under AI, DIE_COUNT_AI_PARTY_A, DIE_COUNT_PARTY_A and LIFE_DIE_COUNT_PARTY_A
    // each rise by 1, followed by the two class counters.
    if (isAI && !Increment(FindKey(AIDieKeys, party)))
        return;
    // Each step runs only if the one before found its counter, so an uncounted party stops at the
    // first.
    if (Increment(FindKey(DieKeys, party)) && Increment(FindKey(LifeDieKeys, party)))
        MarkClassDie(classID, party);
}

void cStatisticManager::MarkClassDie(unsigned classID, ePartyType party)
{
    // The battle counter is created as not persistent and the life counter as persistent, which
    // decides what Reset does to them later.
    if (IncrementOrCreate(GenerateClassDieCountKey(classID, party), false))
        IncrementOrCreate(GenerateClassLifeDieCountKey(classID, party), true);
}

int cStatisticManager::GetLevelDieCount(ePartyType party) const
{
    return GetValue(FindKey(DieKeys, party));
}

int cStatisticManager::GetLevelAIDieCount(ePartyType party) const
{
    return GetValue(FindKey(AIDieKeys, party));
}

int cStatisticManager::GetLifeDieCount(ePartyType party) const
{
    return GetValue(FindKey(LifeDieKeys, party));
}

int cStatisticManager::GetClassDieCount(unsigned classID, ePartyType party) const
{
    return GetValue(GenerateClassDieCountKey(classID, party));
}

int cStatisticManager::GetClassLifeDieCount(unsigned classID, ePartyType party) const
{
    return GetValue(GenerateClassLifeDieCountKey(classID, party));
}

cBasicString cStatisticManager::GenerateClassDieCountKey(unsigned classID, ePartyType party) const
{
    return MakeClassKey("DIE_COUNT_%c_CLASS_%d", classID, party);
}

cBasicString cStatisticManager::GenerateClassLifeDieCountKey(unsigned classID, ePartyType party) const
{
    return MakeClassKey("LIFE_DIE_COUNT_%c_CLASS_%d", classID, party);
}

void cStatisticManager::MarkManualEndTurn()
{
    Increment(ManualEndTurnKey);
}

int cStatisticManager::GetManualEndTurnCount() const
{
    return GetValue(ManualEndTurnKey);
}

void cStatisticManager::MarkStartBattle(unsigned levelID)
{
    // Unlike class deaths, a level without a counter does not get one here, and the call has no
    // effect.
    Increment(MakeFormatString(LevelStartKeyFormat, levelID));
}

int cStatisticManager::GetStartBattleCount(unsigned levelID) const
{
    return GetValue(MakeFormatString(LevelStartKeyFormat, levelID));
}

void cStatisticManager::MarkEndBattle(unsigned levelID)
{
    Increment(MakeFormatString(LevelEndKeyFormat, levelID));
}

int cStatisticManager::GetEndBattleCount(unsigned levelID) const
{
    return GetValue(MakeFormatString(LevelEndKeyFormat, levelID));
}

void cStatisticManager::MarkCoinEnlist()
{
    Increment(CoinEnlistKey);
}

int cStatisticManager::GetCoinEnlistCount() const
{
    return GetValue(CoinEnlistKey);
}

void cStatisticManager::MarkMoneyEnlist()
{
    Increment(MoneyEnlistKey);
}

int cStatisticManager::GetMoneyEnlistCount() const
{
    return GetValue(MoneyEnlistKey);
}

// The companion counters belong to the running battle, so this has to be called before Reset
// clears them.
void cStatisticManager::LogBattleStartEvent(unsigned levelID) const
{
    auto classCounts = MakeLevelParameters(levelID);
    for (const auto& entry : ClassKeys)
        classCounts.insert(ToString(static_cast<int>(entry.value)), ToString(GetCompanionClassCount(entry.value)));
    GetAnalyzer()->LogEvent(GetBattleClassCountEventName(levelID), classCounts);

    // Starts from a new set, so the class counts do not end up in the rank event.
    auto rankCounts = MakeLevelParameters(levelID);
    for (const auto& entry : RankKeys)
        rankCounts.insert(ToString(RankToPower(entry.value)), ToString(GetCompanionRankCount(entry.value)));
    GetAnalyzer()->LogEvent(GetBattleRankCountEventName(levelID), rankCounts);
}

void cStatisticManager::LogBattleEndEvent(unsigned levelID) const
{
    auto losses = MakeLevelParameters(levelID);
    // Goes through the class definitions and not the counters, so a player class without losses is
    // reported too, as 0.
    for (const auto& classData : QVLib::cSingleton<cClassDataManager>::Instance()->FindAllClassData())
    {
        const unsigned classID = classData->GetClassID();
        if (IsPlayerClass(classID))
            losses.insert(ToString(classID), ToString(GetClassDieCount(classID, ePartyType::Player)));
    }
    GetAnalyzer()->LogEvent(GetCharacterDieEventName(levelID), losses);
}
