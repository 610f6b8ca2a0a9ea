/*
 * Opens the login reward card and, when the current reward is due, grants it and moves the player
 * on to the next. Activate asks the server for the time, and the reply leads to OpenCard, which
 * calls ClaimAndAdvance if the interval has passed. Claim turns the reward into weapons,
 * characters or a change to the game info. The records touched on the way gather in one list,
 * which is saved in a single action at the end.
 */
#include "Classes/MainMenuSystem/LoginRewardManager/LoginRewardManager.h"

#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/Prompts.h"
#include "Classes/Command/ServerCommands.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/EquationCenter.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/LoginRewardDataManager.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/MainMenuSystem/LoginRewardManager/LoginRewardUI.h"
#include "Classes/MainMenuSystem/MainMenuManager/MainMenuManager.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Classes/Misc/DialogBox/LoadingIndicator.h"
#include "Library/QVLib/Random.h"

#include <algorithm>
#include <iterator>

using QVLib::cBasicString;
using QVLib::cSingleton;
using QVLib::cVector;

namespace
{

const cLoginRewardDataManager& Chain()
{
    return *cSingleton<cLoginRewardDataManager>::Instance();
}

// With an interval of 600, a last reward at 1000 makes the next one due at 1600, not at 1599. The
// difference is taken in 64 bits so that it cannot overflow an int.
bool IsDue(const cLoginRewardData& reward, int serverTime)
{
    return std::int64_t{serverTime} - LastLoginRewardTime(serverTime) >= reward.GetInterval();
}

// The list must not be empty, as the range would then run from 0 to -1; both callers test for that
// in their loops.
template <class Item>
const Item& DrawFrom(const cVector<Item>& items)
{
    return *items[QVLib::RandomRange(0, static_cast<int>(items.size()) - 1)];
}

std::shared_ptr<cWeapon> AddPlayerWeapon(unsigned weaponDataID, eWeaponType grade)
{
    return cSingleton<cWeaponManager>::Instance()->AddWeapon({weaponDataID, grade, ePartyType::Player, true});
}

}

void cLoginRewardManager::Activate()
{
    ShowLoadingIndicator();
    // The reply may come after the manager is gone, so the callback holds only a weak pointer. The
    // indicator is hidden in either case, or it would stay on the screen.
    PushCommand<cRequestServerTimeCommand>([weakSelf = weak_from_this()](int serverTime, bool succeeded) {
        if (const auto self = weakSelf.lock())
            self->OpenCard(serverTime, succeeded);
        HideLoadingIndicator();
    });
}

void cLoginRewardManager::OpenCard(int serverTime, bool isTimeKnown)
{
    const auto reward = Chain().GetCurrentLoginRewardData();
    const auto card = reward ? cLoginRewardUI::Create() : nullptr;
    if (!card)
        return;
    // The current reward is the first unclaimed one: if its ID is 5, rewards 1 to 4 are shown as
    // claimed. Without a known time the card still opens, but nothing is granted.
    card->SetClaimedLoginRewardDataID(reward->GetLoginRewardDataID() - 1);
    if (isTimeKnown && IsDue(*reward, serverTime))
        ClaimAndAdvance(*card, reward, serverTime);
    _Owner->GetContainerLayer()->addChild(card.get());
}

void cLoginRewardManager::ClaimAndAdvance(cLoginRewardUI& card, const std::shared_ptr<const cLoginRewardData>& reward,
                                          int serverTime)
{
    const auto gameInfo = cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
    // The game info's row is in the list from the start, because the next reward's ID is set
    // whatever the claim gives.
    QVLib::QVData::RecordList changed{gameInfo->GetRow()};
    const cBasicString message = Claim(gameInfo, reward, changed);

    const auto next = Chain().GetNextLoginRewardData();
    // After the last reward the stored ID becomes NO_LOGIN_REWARD_ID, the time is left as it was,
    // and the login button is hidden below.
    gameInfo->SetNextLoginRewardID(next ? next->GetLoginRewardDataID() : NO_LOGIN_REWARD_ID);
    if (next)
        gameInfo->SetLastLoginRewardTime(serverTime);

    // The message waits for the stamp, while the save below does not; a reward without a picture
    // is saved with no message shown.
    card.SetCurrentLoginReawrdDataID(reward->GetLoginRewardDataID(), [message] { PushAlert(message); });
    cData::Instance()->SaveAction(changed);
    if (!next)
        _Owner->GetMainMenuManager()->SetIsShowLoginButton(false);
}

cBasicString cLoginRewardManager::Claim(const std::shared_ptr<cGameInfo>& gameInfo,
                                        const std::shared_ptr<const cLoginRewardData>& reward,
                                        QVLib::QVData::RecordList& changed)
{
    const cLanguageManager& language = *cLanguageManager::Instance();
    const int amount = reward->GetAmount();
    // A negative amount must not reach the cast, where -1 would become 4294967295 and the loops
    // would try to run that often.
    const auto count = static_cast<unsigned>(std::max(amount, 0));
    switch (reward->GetType())
    {
    case eLoginRewardType::Weapon: {
        const auto grade = static_cast<eWeaponType>(reward->GetParam1());
        const int level = reward->GetParam2();
        const auto weapons = GenerateWeapon(grade, level, count);
        for (const auto& weapon : weapons)
            std::ranges::copy(weapon->GetRows(), std::back_inserter(changed));
        const bool isGiven = !weapons.empty();
        return isGiven ? language.GetLoginRewardWeaponDesc(level, grade, amount) : cBasicString();
    }
    case eLoginRewardType::Character: {
        const auto rank = static_cast<eRank>(reward->GetParam1());
        const bool isGiven = !GenerateCharacter(rank, count, changed).empty();
        return isGiven ? language.GetLoginRewardCharacterDesc(rank, amount) : cBasicString();
    }
    case eLoginRewardType::Cure:
        gameInfo->ModifyCureRemainder(amount);
        return language.GetLoginRewardCureDesc(amount);
    case eLoginRewardType::Money:
        gameInfo->ModifyMoney(amount);
        return language.GetLoginRewardMoneyDesc(amount);
    case eLoginRewardType::Coin:
        gameInfo->ModifyCoin(amount);
        return language.GetLoginRewardCoinDesc(amount);
    }
    return {};
}

// Draws from the weapons of the level, and may draw the same one more than once. God weapons are
// candidates only for the God grade, and the others only for the other grades. A weapon that
// cannot be added is left out, so the result may hold fewer than count, or none.
cVector<std::shared_ptr<cWeapon>> cLoginRewardManager::GenerateWeapon(eWeaponType grade, int level, unsigned count)
{
    cVector<std::shared_ptr<cWeaponData>> candidates;
    for (const auto& data : cSingleton<cWeaponManager>::Instance()->FindWeaponDataByLevel(level))
    {
        if (data->IsGod() == (grade == eWeaponType::God))
            candidates.push_back(data);
    }

    cVector<std::shared_ptr<cWeapon>> weapons;
    for (unsigned i = 0; i < count && !candidates.empty(); ++i)
    {
        if (const auto weapon = AddPlayerWeapon(DrawFrom(candidates)->GetWeaponDataID(), grade))
            weapons.push_back(weapon);
    }
    return weapons;
}

// Stops at the first weapon that cannot be made, but goes on to the next draw when only the
// character fails. With the rank None, a count of 5 leaves one weapon and no character, so Claim
// returns an empty message.
cVector<std::shared_ptr<cCharacter>> cLoginRewardManager::GenerateCharacter(eRank rank, unsigned count,
                                                                            QVLib::QVData::RecordList& changed)
{
    const auto candidates = cSingleton<cEquationCenter>::Instance()->GetRandomCharacterInfos();
    cVector<std::shared_ptr<cCharacter>> characters;
    for (unsigned i = 0; i < count && !candidates.empty(); ++i)
    {
        const sRandomCharacterInfo& recruit = *DrawFrom(candidates);
        const auto weapon = AddPlayerWeapon(recruit.weaponDataID, eWeaponType::Common);
        if (!weapon)
            break;
        // A recruit of no rank is never made; the weapon drawn for it stays the player's, and is saved.
        if (rank == eRank::None)
        {
            std::ranges::copy(weapon->GetRows(), std::back_inserter(changed));
            break;
        }

        cBasicString name1;
        cBasicString name2;
        cLanguageManager::Instance()->GenerateCharacterName(name1, name2);
        const cCreateCharacterInfo info(recruit.classID, name1, name2, rank, PlayerInfo().GetTeamLevel(),
                                        weapon->GetWeaponID(), "");
        if (const auto character = cSingleton<cCharacterManager>::Instance()->AddCharacter(info))
        {
            std::ranges::copy(character->GetRows(), std::back_inserter(changed));
            characters.push_back(character);
        }
    }
    return characters;
}
