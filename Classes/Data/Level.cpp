/*
 * Joins a level's fixed data row with the player's saved row, and maps both to their tables. The
 * constructor turns the weight columns into a list of awards whose weights are shares of one, and
 * GenerateAward draws from that list. Claims, the clear flag and the battle clock go straight to
 * the saved row, so a change there is not yet a save. The free functions at the end word a level's
 * texts through cLanguageManager.
 */
#include "Classes/Data/Level.h"

#include "Classes/Data/LanguageManager.h"
#include "Library/QVLib/Random.h"

using QVLib::cBasicString;

namespace
{

// Has to match the numbered WeaponID, WeaponType and WeaponWeight columns in sLevelDOMapper, whose
// names are built from this count.
constexpr int WeaponAwardCount = 6;
// Has to match the RewardClaim columns in sLevelSOMapper; a further claim needs both a column
// there and a higher count here.
constexpr int RewardClaimCount = 5;

bool HasClaimColumn(int rewardID)
{
    return rewardID >= 0 && rewardID < RewardClaimCount;
}

cBasicString GetClaimColumn(int rewardID)
{
    // Reward IDs start at 0 and the columns at 1, so ID 0 is kept in RewardClaim1 and ID 4 in
    // RewardClaim5.
    return "RewardClaim" + QVLib::ToString(rewardID + 1);
}

}

sLevelDOMapper::sLevelDOMapper()
    : sDataObjectMapper("`main`.`level`", {Integer("LevelID"),     Text("MapFile"),        Text("ScriptFile"),
                                           Text("BackgroundPath"), Integer("Coin"),        Integer("FirstCoin"),
                                           Integer("WeaponID1"),   Integer("WeaponType1"), Integer("WeaponWeight1"),
                                           Integer("WeaponID2"),   Integer("WeaponType2"), Integer("WeaponWeight2"),
                                           Integer("WeaponID3"),   Integer("WeaponType3"), Integer("WeaponWeight3"),
                                           Integer("WeaponID4"),   Integer("WeaponType4"), Integer("WeaponWeight4"),
                                           Integer("WeaponID5"),   Integer("WeaponType5"), Integer("WeaponWeight5"),
                                           Integer("WeaponID6"),   Integer("WeaponType6"), Integer("WeaponWeight6"),
                                           Integer("Refresh"),     Integer("Cure"),        Integer("Nothing")})
{
}

sLevelSOMapper::sLevelSOMapper()
    : sStorageObjectMapper("`data`.`level`", {Integer("LevelID"), Integer("RewardClaim1"), Integer("RewardClaim2"),
                                              Integer("RewardClaim3"), Integer("RewardClaim4"), Integer("IsClear"),
                                              Integer("TimeTick"), Integer("IsStarted"), Integer("RewardClaim5")})
{
}

sLevelTagSOMapper::sLevelTagSOMapper()
    : sStorageObjectMapper("`data`.`level_tag`", {Integer("LevelID"), Text("Tag"), Integer("Count")})
{
}

cLevel::cLevel(std::shared_ptr<const cLevelDO> data, std::shared_ptr<cLevelSO> row)
    : _Data(std::move(data)), _Row(std::move(row))
{
    // Without data the award list stays empty and GenerateAward returns an award of type Nothing.
    // The getters that read the data row still need one.
    if (_Data)
        ConstructLevelRewardList();
}

void cLevel::ConstructLevelRewardList()
{
    for (int award = 1; award <= WeaponAwardCount; ++award)
    {
        const cBasicString number = QVLib::ToString(award);
        AddAward(eLevelAwardType::Weapon, _Data->Get<int>("WeaponWeight" + number),
                 _Data->Get<unsigned>("WeaponID" + number), _Data->Get<eWeaponType>("WeaponType" + number));
    }
    AddAward(eLevelAwardType::SkillRefresh, _Data->GetRefresh());
    AddAward(eLevelAwardType::Cure, _Data->GetCure());
    AddAward(eLevelAwardType::Nothing, _Data->GetNothing());

    // Turns the weights into shares: 3, 1 and 4 add up to 8 and become 0.375, 0.125 and 0.5.
    // AddAward lets only positive weights in, so the total is zero only when the list is empty,
    // and then nothing is divided.
    float totalWeight = 0;
    for (const auto& award : _Awards)
        totalWeight += award->weight;
    for (const auto& award : _Awards)
        award->weight /= totalWeight;
}

void cLevel::AddAward(eLevelAwardType type, int weight, unsigned weaponDataID, eWeaponType grade)
{
    if (weight > 0)
        _Awards.push_back(
            std::make_shared<sLevelAwardInfo>(sLevelAwardInfo{type, weaponDataID, grade, static_cast<float>(weight)}));
}

int cLevel::GetRewardClaim(int rewardID) const
{
    // An ID without a column reads as unclaimed, and SetRewardClaim ignores it.
    return HasClaimColumn(rewardID) ? _Row->Get<int>(GetClaimColumn(rewardID)) : 0;
}

void cLevel::SetRewardClaim(int rewardID, int money)
{
    if (HasClaimColumn(rewardID))
        _Row->Set(GetClaimColumn(rewardID), money);
}

int cLevel::GetAwardCoin() const
{
    // Clear() switches this from FirstCoin to Coin, so the coins of a first victory must be read
    // before the level is marked as cleared.
    return _Data->Get<int>(IsClear() ? "Coin" : "FirstCoin");
}

std::shared_ptr<sLevelAwardInfo> cLevel::GenerateAward() const
{
    if (!_Awards.empty())
    {
        // Each award owns a slice of the range up to 1. With shares of 0.375, 0.125 and 0.5, a
        // draw of 0.4 passes the first slice and falls into the second, which ends at 0.5. The
        // object returned is the one in the list, so changing it would change later draws.
        const auto draw = static_cast<float>(QVLib::RandomCanonical());
        float sliceEnd = 0;
        for (const auto& award : _Awards)
        {
            sliceEnd += award->weight;
            if (draw <= sliceEnd)
                return award;
        }
    }
    // Reached with an empty list, or when rounding leaves the last slice ending just below the
    // draw.
    return std::make_shared<sLevelAwardInfo>();
}

cBasicString GetLevelTitleString(const std::shared_ptr<const cLevel>& level)
{
    const auto& language = cLanguageManager::Instance();
    // A level with a name of its own, as the prologue has, is not called by its number.
    const cBasicString ownName = QVLib::MakeFormatString("LEVEL_TITLE_%d", level->GetLevelID());
    // The map is searched directly because a missing key is normal here and leads to the numbered
    // title.
    if (const cBasicString* name = language->GetTextMap().find(ownName))
        return *name;
    return QVLib::MakeFormatString(language->GetText("LEVEL_TITLE"), level->GetLevelID());
}

cBasicString GetLevelDescString(const std::shared_ptr<const cLevel>& level)
{
    return cLanguageManager::Instance()->GetNumberedText("LEVEL_DESC_%d", level->GetLevelID());
}

cBasicString GetLevelAwardCureCharacterString()
{
    return cLanguageManager::Instance()->GetText("AWARD_CURE_REMAINDER_DESC");
}
