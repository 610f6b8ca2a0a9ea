/*
 * Decides whether a battle's optional goals have been met and pays for them. Each goal is a small
 * predicate over the statistics, the units or the battle, and a template turns it into a reward
 * class for one requirement type. The factory at the end picks the class by the type in the
 * reward's data. Check then leads from the claim test through the predicate to the payout, which
 * adds the money and records the claim in the level.
 */
#include "Classes/BattleSystem/BattleReward/BattleReward.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleChecker/BattleCheckerManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/Factory.h"
#include "Classes/Data/BattleRewardData.h"
#include "Classes/Data/ClassData.h"
#include "Classes/Data/ClassDataManager.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/StatisticManager.h"

namespace
{

using Goal = cBattleRewardData;

// Goals with a numeric limit keep it as text in their first parameter.
int GetLimit(const Goal& goal)
{
    return QVLib::StringToInt(goal.GetCustomParam1());
}

/// The main character counts as one of them.
int CountCompanions()
{
    return Statistics().GetApprearCompanionCount();
}

int CountCompanionsOf(int classTypeMask)
{
    return Statistics().GetCompanionClassCount(static_cast<eClassType>(classTypeMask));
}

int CountFallenEnemies()
{
    return Statistics().GetLevelDieCount(ePartyType::Enemy);
}

// Counts the fallen on the player's side that the AI controlled, not those of the enemy.
int CountFallenNPCs()
{
    return Statistics().GetLevelAIDieCount(ePartyType::Player);
}

/// The parameters are class types.
bool OnlyListedClassesFought(const Goal& goal, const cBattleSystem&)
{
    // Class types are bit flags joined into one mask, so a type that is listed twice does no harm.
    int mask = 0;
    for (const QVLib::cBasicString& classType : goal.GetCustomParams())
        mask |= QVLib::StringToInt(classType);
    // The added one stands for the main character, who is in the first count. With four fighters,
    // three of them of listed classes, 4 equals 3 + 1 and the goal holds; with only two of them
    // listed it fails.
    return CountCompanions() == CountCompanionsOf(mask) + 1;
}

bool FewCompanionsFought(const Goal& goal, const cBattleSystem&)
{
    // A goal without a limit is not met. The main character uses up one place, so a limit of 3
    // allows two others.
    return !goal.GetCustomParam1().empty() && CountCompanions() <= GetLimit(goal);
}

/// The parameters are class IDs.
bool NoListedClassFought(const Goal& goal, const cBattleSystem&)
{
    const auto classes = QVLib::cSingleton<cClassDataManager>::Instance();
    int mask = 0;
    for (const QVLib::cBasicString& classID : goal.GetCustomParams())
    {
        // The parameters name classes, but the statistics count by class type, so each ID is first
        // turned into its type. An ID without class data adds nothing to the mask.
        if (const auto classData = classes->FindClassData(QVLib::StringToInt(classID)))
            mask |= static_cast<int>(classData->GetClassType());
    }
    return CountCompanionsOf(mask) == 0;
}

bool NoCompanionFell(const Goal&, const cBattleSystem&)
{
    // The player's side has AI units among its dead, so the goal holds as long as they account for
    // all of them. Two dead, both AI, pass; three dead with two AI mean that a companion fell.
    return CountFallenNPCs() >= Statistics().GetLevelDieCount(ePartyType::Player);
}

bool MainCharacterFoughtAlone(const Goal&, const cBattleSystem&)
{
    return CountCompanions() == 1;
}

// The first parameter is a tag and the second a party. The tagged unit must be gone from the
// battle, and its party must have exactly one death.
bool OnlyTheTaggedFell(const Goal& goal, const cBattleSystem&)
{
    const auto party = static_cast<ePartyType>(QVLib::StringToInt(goal.GetCustomParam2()));
    return !BattleCharacters().FindBattleCharacter(goal.GetCustomParam1()) && Statistics().GetLevelDieCount(party) == 1;
}

bool NoEnemyIsLeft(const Goal&, const cBattleSystem&)
{
    return BattleCharacters().GetPartySize(ePartyType::Enemy) == 0;
}

bool NoNPCFell(const Goal&, const cBattleSystem&)
{
    return CountFallenNPCs() == 0;
}

// A unit that can no longer be found fails the goal, whatever damage it took.
bool TheTaggedIsUnhurt(const Goal& goal, const cBattleSystem&)
{
    const auto character = BattleCharacters().FindBattleCharacter(goal.GetCustomParam1());
    return character && character->GetTotalDamage() == 0;
}

bool WonInTime(const Goal& goal, const cBattleSystem& battle)
{
    // The limit itself is still in time: with a limit of 10, tick 10 passes and tick 11 fails.
    return battle.GetLevel()->GetTimeTick() <= GetLimit(goal);
}

bool MoreEnemiesFell(const Goal& goal, const cBattleSystem&)
{
    // The limit is excluded here and in the opposite goal below: with 5, this one needs at least
    // six dead enemies and the other allows at most four.
    return CountFallenEnemies() > GetLimit(goal);
}

bool FewerEnemiesFell(const Goal& goal, const cBattleSystem&)
{
    return CountFallenEnemies() < GetLimit(goal);
}

bool BattleWasWon(const Goal&, const cBattleSystem& battle)
{
    const auto decidingChecker = battle.GetBattleCheckerManager()->GetFiredChecker();
    return decidingChecker && decidingChecker->IsWin();
}

/// The reward of one requirement type.
template <eBattleRewardType Type, bool (*Holds)(const Goal&, const cBattleSystem&)>
class cRewardFor : public cBattleReward
{
public:
    // Ties the class to its requirement type.
    static constexpr eBattleRewardType KEY = Type;

    using cBattleReward::cBattleReward;

private:
    // The predicate is a template argument, so a new goal needs only a function, an alias and an
    // entry in the table below.
    bool InternalCheck() override { return Holds(*GetBattleRewardData(), *GetBattleSystem()); }
};

using enum eBattleRewardType;

using cBattleRewardClassOnly = cRewardFor<ClassOnly, OnlyListedClassesFought>;
using cBattleRewardCompanionAmountMax = cRewardFor<CompanionAmountMax, FewCompanionsFought>;
using cBattleRewardClassRestrict = cRewardFor<ClassRestrict, NoListedClassFought>;
using cBattleRewardNoCompanionDie = cRewardFor<NoCompanionDie, NoCompanionFell>;
using cBattleRewardMainCharacterOnly = cRewardFor<MainCharacterOnly, MainCharacterFoughtAlone>;
using cBattleRewardKillCharacterOnly = cRewardFor<KillCharacterOnly, OnlyTheTaggedFell>;
using cBattleRewardKillAllEnemy = cRewardFor<KillAllEnemy, NoEnemyIsLeft>;
using cBattleRewardAllNPCAlive = cRewardFor<AllNPCAlive, NoNPCFell>;
using cBattleRewardNotInjured = cRewardFor<NotInjured, TheTaggedIsUnhurt>;
using cBattleRewardBeforeReinforcement = cRewardFor<BeforeReinforcement, WonInTime>;
using cBattleRewardKillMoreThan = cRewardFor<KillMoreThan, MoreEnemiesFell>;
using cBattleRewardKillLessThan = cRewardFor<KillLessThan, FewerEnemiesFell>;
using cBattleRewardCompleteLevel = cRewardFor<CompleteLevel, BattleWasWon>;

using Rewards = cFactory<cBattleReward, eBattleRewardType, std::shared_ptr<cBattleRewardData>, cBattleSystem*>;

// The factory is given this table to choose from, so an alias that is not listed here is not
// offered to it.
constexpr auto REWARDS =
    Rewards::Table<cBattleRewardClassOnly, cBattleRewardCompanionAmountMax, cBattleRewardClassRestrict,
                   cBattleRewardNoCompanionDie, cBattleRewardMainCharacterOnly, cBattleRewardKillCharacterOnly,
                   cBattleRewardKillAllEnemy, cBattleRewardAllNPCAlive, cBattleRewardNotInjured,
                   cBattleRewardBeforeReinforcement, cBattleRewardKillMoreThan, cBattleRewardKillLessThan,
                   cBattleRewardCompleteLevel>();

}

cBattleReward::cBattleReward(std::shared_ptr<cBattleRewardData> data, cBattleSystem* battle)
    : _Data(std::move(data)), _BattleSystem(battle)
{
}

bool cBattleReward::Check()
{
    // A claimed reward counts as met without being tested or paid again. Otherwise the order
    // matters: the payout runs only after the goal has been found to hold.
    return IsClaimed() || (InternalCheck() && Payout());
}

bool cBattleReward::IsClaimed() const
{
    const auto level = FindOwnLevel();
    // The claim is stored as the money paid, so zero means that it has not been claimed.
    return level && level->GetRewardClaim(_Data->GetRewardDataID()) != 0;
}

bool cBattleReward::Payout()
{
    const auto level = FindOwnLevel();
    if (!FindGameInfo()->ModifyMoney(_Data->GetRewardMoney()) || !level)
        return false;
    level->SetRewardClaim(_Data->GetRewardDataID(), _Data->GetRewardMoney());
    return true;
}

// Gives the battle's level only if the reward belongs to it. For another level's reward it is
// empty, so IsClaimed answers false.
std::shared_ptr<cLevel> cBattleReward::FindOwnLevel() const
{
    return _BattleSystem->GetLevelID() == _Data->GetLevelID() ? _BattleSystem->GetLevel() : nullptr;
}

std::shared_ptr<cBattleReward> BattleRewardFactory(const std::shared_ptr<cBattleRewardData>& data,
                                                   cBattleSystem* battle)
{
    // Without data there is no type to choose by, so the result is empty and the caller must check
    // for it.
    return data ? Rewards::Create(REWARDS, data->GetRewardReqType(), data, battle) : nullptr;
}
