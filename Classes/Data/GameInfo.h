/*
 * Presents the player's row in two layers. cGameInfoSO reads and writes the columns as they are
 * stored, and cGameInfo wraps it for the game, decoding amounts on the way out and encoding them
 * on the way in. New amounts therefore have to go through cGameInfo: a plain number set on the row
 * would be decoded into a different one. Changes to the team level, money and login rewards also
 * send one of the events named here, which carry the cGameInfo itself.
 */
#pragma once

#include "Library/QVLib/Data/Record.h"
#include "Library/QVLib/Event.h"

// Named ahead of its definition because the event types below take it as their argument.
class cGameInfo;

// These are dispatched on the application-wide dispatcher.
using sLevelModifiedEvent = QVLib::sEvent<"::cLevelModifiedEvent", cGameInfo>;
using cLevelModifiedEventHandler = QVLib::cEventHandler<sLevelModifiedEvent>;
using sMoneyModifiedEvent = QVLib::sEvent<"::cMoneyModifiedEvent", cGameInfo>;
using cMoneyModifiedEventHandler = QVLib::cEventHandler<sMoneyModifiedEvent>;
using sLastLoginRewardTimeModifiedEvent = QVLib::sEvent<"::cLastLoginRewardTimeModifiedEvent", cGameInfo>;
using cLastLoginRewardTimeModifiedEventHandler = QVLib::cEventHandler<sLastLoginRewardTimeModifiedEvent>;
using sNextLoginRewardIDModifiedEvent = QVLib::sEvent<"::cNextLoginRewardIDModifiedEvent", cGameInfo>;
using cNextLoginRewardIDModifiedEventHandler = QVLib::cEventHandler<sNextLoginRewardIDModifiedEvent>;

/// The next login reward's ID once the whole chain has been claimed.
inline constexpr unsigned NO_LOGIN_REWARD_ID = static_cast<unsigned>(-1);

struct sGameInfoSOMapper : QVLib::QVData::sStorageObjectMapper
{
    sGameInfoSOMapper();
};

/// The player's row as it is stored, with the amounts still guarded.
class cGameInfoSO : public QVLib::QVData::cRecord<sGameInfoSOMapper>
{
public:
    using cRecord::cRecord;
    QV_COLUMN(int, TeamLevel);
    // Coin, Money, PurchaseMondy, ReferralReward and SystemReward hold guarded numbers here; the
    // getters of cGameInfo give the real amounts.
    QV_COLUMN(std::int64_t, Coin);
    QV_COLUMN(std::int64_t, Money);
    // Zero until the code is drawn. It must not change after that, because the stored amounts can
    // be decoded with this code alone.
    QV_COLUMN(std::int64_t, Security);
    // Tells which amounts are already guarded: from 1 on PurchaseMondy and ReferralReward, from 2
    // on SystemReward as well.
    QV_COLUMN(int, Version);
    // Spelled as in the mapper, which the name has to match.
    QV_COLUMN(std::int64_t, PurchaseMondy);
    QV_COLUMN(std::int64_t, ReferralReward);
    QV_COLUMN(std::int64_t, SystemReward);
    // Plain numbers from here on, apart from the guarded amounts above.
    QV_COLUMN(int, CureRemainder);
    QV_COLUMN(int, SkillRefreshRemainder);
    QV_COLUMN(int, LastLoginRewardTime);
    QV_COLUMN(unsigned, NextLoginRewardID);

    /// The purses and the bought total, which are stored guarded.
    bool IsAmount(const QVLib::cBasicString& column) const override;
    /// An amount never moves below nothing.
    bool TakeChange(const QVLib::cBasicString& column, const sDataValue& before, const sDataValue& after) override;
};

/// The player's progress, purses and settings; amounts are stored combined with a code drawn once for each save.
class cGameInfo
{
public:
    /// Grants the skill refreshes earned since the last opening and brings an older row up to date.
    explicit cGameInfo(std::shared_ptr<cGameInfoSO> row);

    // Columns without a typed accessor are reached by name, and each name has to be one that
    // sGameInfoSOMapper lists.
    unsigned GetMainCharacterID() const { return _Row->Get<unsigned>("MainCharacterID"); }
    void SetMainCharacterID(unsigned id) { _Row->Set("MainCharacterID", id); }
    unsigned GetMainBattleCharacterID() const { return _Row->Get<unsigned>("MainBattleCharacterID"); }
    void SetMainBattleCharacterID(unsigned id) { _Row->Set("MainBattleCharacterID", id); }
    int GetTeamLevel() const { return _Row->GetTeamLevel(); }
    // Does nothing for the level already held.
    void SetTeamLevel(int level);
    int GetMysteryMisfortuneCount() const { return _Row->Get<int>("MysteryMisfortuneCount"); }
    void SetMysteryMisfortuneCount(int count) { _Row->Set("MysteryMisfortuneCount", count); }

    float GetBGMVolume() const { return _Row->Get<float>("BGMVolume"); }
    void SetBGMVolume(float volume) { _Row->Set("BGMVolume", volume); }
    float GetSFXVolume() const { return _Row->Get<float>("SFXVolume"); }
    void SetSFXVolume(float volume) { _Row->Set("SFXVolume", volume); }
    int GetSpeedIndex() const { return _Row->Get<int>("SpeedIndex"); }
    void SetSpeedIndex(int index) { _Row->Set("SpeedIndex", index); }

    // A change that would leave less than nothing is refused; the Try forms only ask.
    std::int64_t GetCoin() const { return Decrypt(_Row->GetCoin()); }
    bool TryModifyCoin(std::int64_t amount) const;
    // Takes a signed difference, not a new balance; false means that nothing was changed.
    bool ModifyCoin(std::int64_t amount);
    std::int64_t GetMoney() const { return Decrypt(_Row->GetMoney()); }
    bool TryModifyMoney(std::int64_t amount) const;
    // Sends sMoneyModifiedEvent after each accepted change, even one of 0.
    bool ModifyMoney(std::int64_t amount);
    int GetCureRemainder() const { return _Row->GetCureRemainder(); }
    bool ModifyCureRemainder(int amount);
    int GetSkillRefreshRemainder() const { return _Row->GetSkillRefreshRemainder(); }
    bool ModifySkillRefreshRemainder(int amount);

    int GetLastLoginRewardTime() const { return _Row->GetLastLoginRewardTime(); }
    // Sends its event only when the time differs from the stored one.
    void SetLastLoginRewardTime(int time);
    unsigned GetNextLoginRewardID() const { return _Row->GetNextLoginRewardID(); }
    // Stays silent for the ID already stored, as SetLastLoginRewardTime does for its time.
    void SetNextLoginRewardID(unsigned id);

    QVLib::cBasicString GetInviteCode() const { return _Row->Get<QVLib::cBasicString>("InviteCode"); }
    /// A code once stored is never replaced.
    void SetInviteCode(const QVLib::cBasicString& code);
    QVLib::cBasicString GetClaimingCode() const { return _Row->Get<QVLib::cBasicString>("ClaimingCode"); }
    void SetClaimingCode(const QVLib::cBasicString& code) { _Row->Set("ClaimingCode", code); }
    bool GetIsReferralClaimed() const { return _Row->Get<bool>("IsReferralClaimed"); }
    void SetIsReferralClaimed(bool isClaimed) { _Row->Set("IsReferralClaimed", isClaimed); }
    int GetNextMMPurchaseTime() const { return _Row->Get<int>("NextMMPurchaseTime"); }
    void SetNextMMPurchaseTime(int time) { _Row->Set("NextMMPurchaseTime", time); }

    // Negative increases are ignored.
    std::int64_t GetPurchaseMoney() const { return Decrypt(_Row->GetPurchaseMondy()); }
    // Adds to a running total that, unlike the two rewards below, has no reset.
    void IncreasePurchaseMoney(int amount);
    std::int64_t GetReferralReward() const { return Decrypt(_Row->GetReferralReward()); }
    void IncreaseReferralReward(std::int64_t amount);
    // Stores an encoded zero: a plain 0 would be decoded as ~code, a large negative number.
    void ResetReferralReward() { _Row->SetReferralReward(Encrypt(0)); }
    std::int64_t GetSystemReward() const { return Decrypt(_Row->GetSystemReward()); }
    void IncreaseSystemReward(std::int64_t amount);
    void ResetSystemReward() { _Row->SetSystemReward(Encrypt(0)); }

    // A result bit is 1 where value and code have the same bit, so a second pass restores the
    // value: 3 with code 6 gives -6, and -6 with code 6 gives 3. The code has to be in the row
    // before the first call.
    std::int64_t Encrypt(std::int64_t value) const { return ~(value ^ _Row->GetSecurity()); }
    std::int64_t Decrypt(std::int64_t stored) const { return Encrypt(stored); }

    // Amounts read from this row are still guarded, and values written to it bypass the checks and
    // events of this class.
    const std::shared_ptr<cGameInfoSO>& GetRow() const { return _Row; }

private:
    void GrantDailySkillRefreshes();
    void SetUpSecurityCode();
    // Each upgrade leaves a row of any other version alone and raises the version by one as its
    // last step, so the two can run in sequence at every opening.
    void UpgradeVersion0To1();
    void UpgradeVersion1To2();

    // Shared with whoever took it from GetRow, so a change made there shows here at once.
    std::shared_ptr<cGameInfoSO> _Row;
};
