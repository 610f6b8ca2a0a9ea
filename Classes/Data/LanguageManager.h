#pragma once

#include "Classes/Data/Enums.h"
#include "Classes/Data/TextKeys.h"
#include "Library/QVLib/Format.h"
#include "Library/QVLib/LanguageCenter.h"
#include "Library/QVLib/Singleton.h"

#include <memory>
#include <vector>

class cActiveSkill;
class cActiveSkillData;
class cBattleRewardData;
class cCharacter;
class cLevel;
class cPassiveSkill;
class cPassiveSkillData;
class cWeapon;

/// Serves every text that the player reads, in the device's language or else in English.
class cLanguageManager : public QVLib::cSingleton<cLanguageManager>, private QVLib::cLanguageCenter
{
public:
    using Text = QVLib::cBasicString;

    bool SetUp();
    /// Takes the language databases from the given folder instead of the device's.
    bool SetUp(const Text& directory);
    /// The installed databases that every start reads: the list of languages, and the texts of the one that stands in
    /// for any other.
    static std::vector<Text> GetInstalledDatabases();
    /// Empty for a language that the game has no code for.
    Text GetCurrentLanguageCode() const;

    using cLanguageCenter::GetText;
    using cLanguageCenter::GetTextMap;
    /// The text of a numbered key: GetNumberedText("RANK_%d", 2) is that of "RANK_2".
    template <class Number>
    Text GetNumberedText(const char* keyFormat, Number number) const
    {
        return GetText(QVLib::MakeFormatString(keyFormat, number));
    }

    /// The text of the key with its numbered markers filled.
    template <class... Values>
    Text FormatText(const Text& key, const Values&... values) const
    {
        return QVLib::MakeFormatText(GetText(key), values...);
    }

    /// One tip, drawn at random.
    Text GetLoadingTips() const;

    Text GetMainCharacterNameKey() const;
    /// Draws two keys, not texts.
    void GenerateCharacterName(Text& name1Key, Text& name2Key) const;
    Text GetCharacterName(const Text& name1Key, const Text& name2Key) const;
    Text GetClassName(unsigned classTypeOrID) const;
    Text GetClassName(eClassType classType) const { return GetClassName(static_cast<unsigned>(classType)); }
    Text GetRankName(eRank rank) const;
    Text GetAttributeTypeName(eAttrType attr) const;
    /// The weapon's own name at its level, worded for its grade, so that two grades of one weapon read apart.
    Text GetWeaponName(unsigned weaponDataID, eWeaponType grade) const;
    Text GetWeaponName(const cWeapon& weapon) const;

    Text GetBattleRewardDesc(const std::shared_ptr<const cBattleRewardData>& reward) const;
    Text GetBattlecheckerDesc(const Text& descKey) const;
    Text GetLevelAwardCureCharacterDesc() const;
    Text GetLevelTitle(const std::shared_ptr<const cLevel>& level) const;
    Text GetLevelDesc(const std::shared_ptr<const cLevel>& level) const;

    Text GetActiveSkillName(const std::shared_ptr<const cActiveSkillData>& data) const;
    Text GetActiveSkillHitType(const std::shared_ptr<const cActiveSkillData>& data) const;
    Text GetPassiveSkillName(const std::shared_ptr<const cPassiveSkillData>& data) const;
    Text GetActiveSkillLackAP() const;
    Text GetActiveSkillOutOfRange(const std::shared_ptr<const cActiveSkill>& skill) const;
    Text GetActiveSkillLearnPrice(const std::shared_ptr<const cActiveSkill>& skill) const;
    Text GetActiveSkillLevelPrice(const std::shared_ptr<const cActiveSkill>& skill) const;
    Text GetPassiveSkillLearnPrice(const std::shared_ptr<const cPassiveSkill>& skill) const;
    Text GetPassiveSkillLevelPrice(const std::shared_ptr<const cPassiveSkill>& skill) const;
    Text GetSkillFullLevelMessage() const;
    Text GetSkillLevelRequireMessage() const;

    Text GetTimeString(int seconds) const;
    Text GetMMPurchaseIntervaleMsg(int seconds) const;
    Text GetIAPRetryingMessage() const;
    Text GetIAPRetryFaildMessage() const;
    Text GetIAPRetrySuccessMessage(int amount) const;
    Text GetReferralMoneyString(std::int64_t amount) const;
    Text GetSystemMoneyString(std::int64_t amount) const;
    Text GetConfirmInviteCodeMsg(const Text& code) const;

    Text GetFireConfirmMessage(int count) const;
    Text GetDiscardMessage(const std::shared_ptr<const cWeapon>& weapon) const;
    Text GetReviveString(int price, std::int64_t money) const;
    Text GetCureMessage(const std::shared_ptr<const cCharacter>& character) const;

    Text GetLoginRewardMoneyDesc(int amount) const;
    Text GetLoginRewardCureDesc(int amount) const;
    Text GetLoginRewardCoinDesc(int amount) const;
    Text GetLoginRewardWeaponDesc(int weaponLevel, eWeaponType grade, int count) const;
    Text GetLoginRewardCharacterDesc(eRank rank, int count) const;

private:
    void SetUpLoadingTips();
    void SetUpResourcesPath() const;

    QVLib::cVector<Text> _LoadingTips;
};
