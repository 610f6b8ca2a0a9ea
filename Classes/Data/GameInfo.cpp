/*
 * Maps the player's row and applies changes to it under its rules. The cGameInfo constructor
 * grants refreshes, draws the row's code if it has none and upgrades older rows. From then on a
 * change to an amount decodes the stored number, checks or adds to it and puts it back encoded,
 * and some changes are announced as events once the row holds the new value.
 * cGameInfoSO::TakeChange merges a change from another record of the same row, working on the
 * stored numbers directly.
 */
#include "Classes/Data/GameInfo.h"

#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Engine/Core/Clock.h"
#include "Library/QVLib/Random.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using QVLib::cBasicString;

namespace
{

constexpr int FirstSkillRefreshes = 3;
constexpr std::int64_t SecondsPerDay = 86400;
// Well above 0, which marks a row whose code hasn't been drawn.
constexpr double LowestSecurityCode = 0x1p32;
constexpr double SecurityCodeLimit = 0x1p63;

// Increases pass unchecked; a balance of 5 allows -5 but not -6.
bool CanChange(std::int64_t balance, std::int64_t amount)
{
    return amount >= 0 || balance + amount >= 0;
}

/// The amounts, which are stored combined with the row's code.
constexpr const char* AmountColumns[] = {"Coin", "Money", "PurchaseMondy", "ReferralReward", "SystemReward"};

// Its own inverse: 5 with code 12 gives ~(5 ^ 12) = -10, and -10 with code 12 gives 5 again. It
// must stay the same as cGameInfo::Encrypt, whose stored results TakeChange decodes with it.
std::int64_t Guard(std::int64_t value, std::int64_t code)
{
    return ~(value ^ code);
}

template <class Event>
void Announce(const cGameInfo& gameInfo)
{
    QVLib::cEventDispatcherCenter::Instance()->Dispatch<Event>(gameInfo);
}

}

// The accessors in GameInfo.h find their columns by these names, so a spelling has to change in
// both places, and for an amount in AmountColumns too.
sGameInfoSOMapper::sGameInfoSOMapper()
    : sStorageObjectMapper("`data`.`game_info`", {Integer("MainCharacterID"),
                                                  Integer("MainBattleCharacterID"),
                                                  Integer("TeamLevel"),
                                                  Integer("Coin"),
                                                  Integer("Money"),
                                                  Integer("CureRemainder"),
                                                  Integer("LastUpdateTime"),
                                                  Integer("SkillRefreshRemainder"),
                                                  Integer("MysteryMisfortuneCount"),
                                                  Real("BGMVolume"),
                                                  Real("SFXVolume"),
                                                  Integer("SpeedIndex"),
                                                  Integer("Security"),
                                                  Integer("LastLoginRewardTime"),
                                                  Integer("NextLoginRewardID"),
                                                  Text("InviteCode"),
                                                  Integer("PurchaseMondy"),
                                                  Integer("ReferralReward"),
                                                  Integer("IsReferralClaimed"),
                                                  Text("ClaimingCode"),
                                                  Integer("Version"),
                                                  Integer("SystemReward"),
                                                  Integer("NextMMPurchaseTime")})
{
}

bool cGameInfoSO::IsAmount(const cBasicString& column) const
{
    return std::ranges::find(AmountColumns, column) != std::end(AmountColumns);
}

// Applies the difference between the two values to this record's own amount, so that changes made
// on both sides count: an own amount of 100 with a change from 80 to 70 becomes 90. Other columns,
// and values that aren't integers, are left to the base record.
bool cGameInfoSO::TakeChange(const cBasicString& column, const sDataValue& before, const sDataValue& after)
{
    const auto* from = std::get_if<std::int64_t>(&before);
    const auto* to = std::get_if<std::int64_t>(&after);
    if (!IsAmount(column) || !from || !to)
        return cRecord::TakeChange(column, before, after);

    // Both records of the row share its code, which is drawn once.
    const std::int64_t code = GetSecurity();
    // Each number is decoded before the arithmetic, because a difference between guarded numbers
    // means nothing.
    const std::int64_t amount = Guard(GetIntegerData(column), code) + Guard(*to, code) - Guard(*from, code);
    // Refused with the row left as it was, such as an own amount of 5 with a change of -10.
    if (amount < 0)
        return false;
    SetData(column, Guard(amount, code));
    return true;
}

// The order matters: the upgrades encode with the code that SetUpSecurityCode puts in the row, and
// a row at version 0 passes through both upgrades in turn. The row must not be null.
cGameInfo::cGameInfo(std::shared_ptr<cGameInfoSO> row) : _Row(std::move(row))
{
    GrantDailySkillRefreshes();
    SetUpSecurityCode();
    UpgradeVersion0To1();
    UpgradeVersion1To2();
}

void cGameInfo::GrantDailySkillRefreshes()
{
    const std::int64_t now = engine::clock::seconds();
    const auto lastOpening = _Row->Get<std::uint32_t>("LastUpdateTime");
    // Zero marks a row that was never opened, which starts with 3 refreshes. After that, whole
    // days count: 47 hours give 169200 / 86400 = 1.
    if (lastOpening == 0)
        _Row->SetSkillRefreshRemainder(FirstSkillRefreshes);
    else
        ModifySkillRefreshRemainder(static_cast<int>((now - lastOpening) / SecondsPerDay));
    // Each opening restarts the count, whatever part of a day was left over.
    _Row->Set("LastUpdateTime", now);
}

void cGameInfo::SetUpSecurityCode()
{
    // A row gets just one code, since a new one would make the amounts stored under the old one
    // unreadable.
    if (_Row->GetSecurity() != 0)
        return;

    // The draw can round up to the limit, which no 64-bit integer holds.
    const double code = QVLib::RandomRange(LowestSecurityCode, SecurityCodeLimit);
    // The code goes into the row first, because Encrypt reads it from there.
    _Row->SetSecurity(static_cast<std::int64_t>(std::min(code, std::nextafter(SecurityCodeLimit, 0.0))));
    _Row->SetMoney(Encrypt(_Row->GetMoney()));
    _Row->SetCoin(Encrypt(_Row->GetCoin()));
}

void cGameInfo::UpgradeVersion0To1()
{
    // Encoding twice with the same code gives the plain number back, so the version has to keep
    // this to one run.
    if (_Row->GetVersion() != 0)
        return;

    // Version 0 holds these two amounts plain; money and coins are encoded when the code is drawn.
    _Row->SetPurchaseMondy(Encrypt(_Row->GetPurchaseMondy()));
    _Row->SetReferralReward(Encrypt(_Row->GetReferralReward()));
    _Row->SetVersion(1);
}

void cGameInfo::UpgradeVersion1To2()
{
    if (_Row->GetVersion() != 1)
        return;

    // Up to version 1 this amount is still plain.
    _Row->SetSystemReward(Encrypt(_Row->GetSystemReward()));
    _Row->SetVersion(2);
}

void cGameInfo::SetTeamLevel(int level)
{
    // Setting the same level again reaches neither the event's handlers nor the analyzer.
    if (level == GetTeamLevel())
        return;

    // Stored before the event, so that a handler which reads the level gets the new one.
    _Row->SetTeamLevel(level);
    Announce<sLevelModifiedEvent>(*this);
    GetAnalyzer()->UpdateLevel(level);
}

bool cGameInfo::TryModifyCoin(std::int64_t amount) const
{
    return CanChange(GetCoin(), amount);
}

bool cGameInfo::ModifyCoin(std::int64_t amount)
{
    if (!TryModifyCoin(amount))
        return false;

    // Unlike a change of money, this sends no event.
    _Row->SetCoin(Encrypt(GetCoin() + amount));
    return true;
}

bool cGameInfo::TryModifyMoney(std::int64_t amount) const
{
    return CanChange(GetMoney(), amount);
}

bool cGameInfo::ModifyMoney(std::int64_t amount)
{
    if (!TryModifyMoney(amount))
        return false;

    _Row->SetMoney(Encrypt(GetMoney() + amount));
    Announce<sMoneyModifiedEvent>(*this);
    return true;
}

bool cGameInfo::ModifyCureRemainder(int amount)
{
    // Both remainders are stored plain, so the check and the sum work on the column's own number.
    if (!CanChange(GetCureRemainder(), amount))
        return false;

    _Row->SetCureRemainder(GetCureRemainder() + amount);
    return true;
}

bool cGameInfo::ModifySkillRefreshRemainder(int amount)
{
    if (!CanChange(GetSkillRefreshRemainder(), amount))
        return false;

    _Row->SetSkillRefreshRemainder(GetSkillRefreshRemainder() + amount);
    return true;
}

void cGameInfo::SetLastLoginRewardTime(int time)
{
    if (time == GetLastLoginRewardTime())
        return;

    _Row->SetLastLoginRewardTime(time);
    Announce<sLastLoginRewardTimeModifiedEvent>(*this);
}

void cGameInfo::SetNextLoginRewardID(unsigned id)
{
    if (id == GetNextLoginRewardID())
        return;

    _Row->SetNextLoginRewardID(id);
    Announce<sNextLoginRewardIDModifiedEvent>(*this);
}

void cGameInfo::SetInviteCode(const cBasicString& code)
{
    // Once a code is stored, another one is dropped without any sign to the caller.
    if (GetInviteCode().empty())
        _Row->Set("InviteCode", code);
}

void cGameInfo::IncreasePurchaseMoney(int amount)
{
    if (amount >= 0)
        _Row->SetPurchaseMondy(Encrypt(GetPurchaseMoney() + amount));
}

void cGameInfo::IncreaseReferralReward(std::int64_t amount)
{
    // This total only grows here; ResetReferralReward takes it back to zero.
    if (amount >= 0)
        _Row->SetReferralReward(Encrypt(GetReferralReward() + amount));
}

void cGameInfo::IncreaseSystemReward(std::int64_t amount)
{
    if (amount >= 0)
        _Row->SetSystemReward(Encrypt(GetSystemReward() + amount));
}
