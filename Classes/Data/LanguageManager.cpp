/*
 * Opens the text database for the device's language, or the English one if that fails, and turns
 * keys and game objects into the texts shown to the player. SetUp has to succeed first, because
 * the loading tips and the resource search paths are themselves read from the opened texts. After
 * that the getters look up a key and fill its markers, or pass the object on to a free function
 * that words it. Apart from the texts, the list of loading tips is the only state kept here.
 */
#include "Classes/Data/LanguageManager.h"

#include "Classes/Data/BattleCheckerInfo.h"
#include "Classes/Data/BattleRewardData.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/EnumTexts.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/SkillTexts.h"
#include "Classes/Data/Weapon.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Files.h"
#include "Generated/Settings.h"
#include "Library/QVLib/Data/DataModel.h"
#include "Library/QVLib/Random.h"

using QVLib::cBasicString;

namespace
{

constexpr char LanguageFolder[] = "Language";
constexpr char LanguageDatabase[] = "language";
constexpr char FallbackLanguageCode[] = "en";
/// Followed by a language's code, the name of the database of its texts.
constexpr char TextDatabasePrefix[] = "text_";
constexpr char LoadingTipsKeyPart[] = "LOADING_TIPS";
constexpr char SuffixSeparator = '|';
// First and last names are both drawn from keys numbered 1 to this count, so both lists need a
// text for each of these numbers.
constexpr int CharacterNameCount = 50;

/// Fills the markers 1 to 3 with hours, minutes and seconds.
cBasicString FormatDuration(const cBasicString& format, int seconds)
{
    // 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds. Hours are not wrapped into
    // days: 90000 seconds give 25 hours.
    constexpr int SecondsPerMinute = 60;
    constexpr int SecondsPerHour = 3600;
    return QVLib::MakeFormatText(format, seconds / SecondsPerHour, seconds % SecondsPerHour / SecondsPerMinute,
                                 seconds % SecondsPerMinute);
}

QVLib::cVector<cBasicString> SplitSuffixes(const cBasicString& text)
{
    // Starting with one empty entry means the result is never empty. "a|b" gives "a" and "b",
    // "a||b" gives an empty entry between them, and a text without a separator comes back as a
    // single entry.
    QVLib::cVector<cBasicString> suffixes(1);
    for (const char character : text)
    {
        if (character == SuffixSeparator)
            suffixes.emplace_back();
        else
            suffixes.back() += character;
    }
    return suffixes;
}

}

std::vector<cBasicString> cLanguageManager::GetInstalledDatabases()
{
    const cBasicString folder = cBasicString(LanguageFolder) + "/";
    // The second name is built from the prefix and the fallback code, which makes "text_en". It
    // has to follow FallbackLanguageCode, since SetUp turns to that language when the device's own
    // cannot be opened.
    return {QVLib::QVData::DatabaseFile(folder, LanguageDatabase),
            QVLib::QVData::DatabaseFile(folder, cBasicString(TextDatabasePrefix) + FallbackLanguageCode)};
}

bool cLanguageManager::SetUp()
{
    return SetUp(QVLib::cSingleton<cGameSystem>::Instance()->SetUpDocumentPath(LanguageFolder));
}

bool cLanguageManager::SetUp(const cBasicString& directory)
{
    // Makes one attempt with one language code, so that the device's language and the fallback are
    // opened from the same folder and in the same way.
    const auto open = [&](const cBasicString& code) {
        return cLanguageCenter::SetUp(directory, LanguageDatabase, Settings::DatabasePassPhrase, code);
    };
    // The fallback is tried only after the first attempt fails. If both fail, neither the tips nor
    // the search paths are touched.
    if (!open(GetCurrentLanguageCode()) && !open(FallbackLanguageCode))
        return false;

    // Both steps call GetText or GetTextMap, so they must stay behind a successful open.
    SetUpLoadingTips();
    SetUpResourcesPath();
    return true;
}

cBasicString cLanguageManager::GetCurrentLanguageCode() const
{
    using engine::device::Language;
    // The two Chinese scripts have codes of their own. An unlisted language yields an empty code,
    // with which SetUp still makes its first attempt before it turns to English.
    switch (engine::device::language())
    {
    case Language::English:
        return "en";
    case Language::Chinese:
        return "zh_Hans";
    case Language::TraditionalChinese:
        return "zh_Hant";
    case Language::Japanese:
        return "ja";
    default:
        return {};
    }
}

void cLanguageManager::SetUpLoadingTips()
{
    for (const auto& [key, text] : GetTextMap())
    {
        // The part may stand anywhere in the key, not only at its start, so a new tip needs no
        // change here as long as its key contains it.
        if (key.find(LoadingTipsKeyPart) != cBasicString::npos)
            _LoadingTips.push_back(GetText(key));
    }
}

void cLanguageManager::SetUpResourcesPath() const
{
    // The common paths are copied before any suffix is added, because they are needed once for
    // each suffix and once more without one.
    const std::vector<std::string> commonPaths = engine::files::searchPaths();
    std::vector<std::string> paths;
    // The suffixes form the outer loop, so all paths of the first suffix come before those of the
    // second. With suffixes "a" and "b" and paths "p/" and "q/" the list becomes p/a, q/a, p/b,
    // q/b, p/, q/. A suffix is appended as it is, with no slash put in between.
    for (const cBasicString& suffix : SplitSuffixes(GetText("LANGUAGE_CODE")))
    {
        for (const std::string& path : commonPaths)
            paths.push_back(path + suffix);
    }
    // The plain paths go last, so that resources without a language variant can still be found.
    paths.insert(paths.end(), commonPaths.begin(), commonPaths.end());
    engine::files::setSearchPaths(std::move(paths));
}

cBasicString cLanguageManager::GetLoadingTips() const
{
    // Without this check the draw below would be asked for a range from 0 to -1.
    if (_LoadingTips.empty())
        return {};
    return *_LoadingTips[QVLib::RandomRange(0, static_cast<int>(_LoadingTips.size()) - 1)];
}

cBasicString cLanguageManager::GetMainCharacterNameKey() const
{
    // This is a key and not a text. Passed to GetCharacterName with an empty second key, it gives
    // a name of one part.
    return "NAME_MAIN_CHARACTER";
}

void cLanguageManager::GenerateCharacterName(cBasicString& name1Key, cBasicString& name2Key) const
{
    // The two draws are independent, which allows 50 * 50 = 2500 pairs. Nothing here keeps the
    // same pair from being drawn twice.
    name1Key = QVLib::MakeFormatString("CHARACTER_NAME_1_%d", QVLib::RandomRange(1, CharacterNameCount));
    name2Key = QVLib::MakeFormatString("CHARACTER_NAME_2_%d", QVLib::RandomRange(1, CharacterNameCount));
}

cBasicString cLanguageManager::GetCharacterName(const cBasicString& name1Key, const cBasicString& name2Key) const
{
    // The first key decides: without it the result is empty even if a second key is given. With
    // the first key alone no trailing space is added.
    if (name1Key.empty())
        return {};
    if (name2Key.empty())
        return GetText(name1Key);
    return QVLib::MakeFormatString("%s %s", GetText(name1Key), GetText(name2Key));
}

cBasicString cLanguageManager::GetWeaponName(unsigned weaponDataID, eWeaponType grade) const
{
    const cBasicString name = GetNumberedText("WEAPON_NAME_%d", weaponDataID);
    const auto data = QVLib::cSingleton<cWeaponManager>::Instance()->FindWeaponData(weaponDataID);
    // The name is formatted twice. The level goes into the weapon's own text first, and the result
    // then goes into the grade's text: "Blade %d" at level 3 within "Fine %s" would read "Fine
    // Blade 3". Without weapon data the name's text is used as it stands.
    const cBasicString levelled = data ? QVLib::MakeFormatString(name, data->GetLevel()) : name;
    return QVLib::MakeFormatString(GetNumberedText("WEAPON_GRADE_NAME_%d", grade), levelled);
}

cBasicString cLanguageManager::GetWeaponName(const cWeapon& weapon) const
{
    // The weapon must have its data, since the pointer is followed unchecked.
    return GetWeaponName(weapon.GetWeaponData()->GetWeaponDataID(), weapon.GetWeaponType());
}

cBasicString cLanguageManager::GetClassName(unsigned classTypeOrID) const
{
    // The overload for eClassType casts to unsigned and ends up here too, so class types and IDs
    // share one lookup.
    return GetClassNameString(classTypeOrID);
}

cBasicString cLanguageManager::GetRankName(eRank rank) const
{
    return GetRankNameString(rank);
}

cBasicString cLanguageManager::GetAttributeTypeName(eAttrType attr) const
{
    return GetAttrTypeNameString(attr);
}

cBasicString cLanguageManager::GetBattleRewardDesc(const std::shared_ptr<const cBattleRewardData>& reward) const
{
    // The wording is left to a free function, as it is for the level and skill getters below. A
    // change of wording belongs there, not in these forwarding methods.
    return GetBattleRewardDescString(reward);
}

cBasicString cLanguageManager::GetBattlecheckerDesc(const cBasicString& descKey) const
{
    return GetBattleCheckerDescString(descKey);
}

cBasicString cLanguageManager::GetLevelAwardCureCharacterDesc() const
{
    return GetLevelAwardCureCharacterString();
}

cBasicString cLanguageManager::GetLevelTitle(const std::shared_ptr<const cLevel>& level) const
{
    return GetLevelTitleString(level);
}

cBasicString cLanguageManager::GetLevelDesc(const std::shared_ptr<const cLevel>& level) const
{
    return GetLevelDescString(level);
}

cBasicString cLanguageManager::GetActiveSkillName(const std::shared_ptr<const cActiveSkillData>& data) const
{
    return GetActiveSkillNameString(data);
}

cBasicString cLanguageManager::GetActiveSkillHitType(const std::shared_ptr<const cActiveSkillData>& data) const
{
    return GetActiveSkillHitTypeString(data);
}

cBasicString cLanguageManager::GetPassiveSkillName(const std::shared_ptr<const cPassiveSkillData>& data) const
{
    return GetPassiveSkillNameString(data);
}

cBasicString cLanguageManager::GetActiveSkillLackAP() const
{
    return GetActiveSkillLackAPString();
}

cBasicString cLanguageManager::GetActiveSkillOutOfRange(const std::shared_ptr<const cActiveSkill>& skill) const
{
    return GetActiveSkillOutOfRangeString(skill);
}

cBasicString cLanguageManager::GetActiveSkillLearnPrice(const std::shared_ptr<const cActiveSkill>& skill) const
{
    return GetActiveSkillLearnPriceString(skill);
}

cBasicString cLanguageManager::GetActiveSkillLevelPrice(const std::shared_ptr<const cActiveSkill>& skill) const
{
    return GetActiveSkillLevelPriceString(skill);
}

cBasicString cLanguageManager::GetPassiveSkillLearnPrice(const std::shared_ptr<const cPassiveSkill>& skill) const
{
    return GetPassiveSkillLearnPriceString(skill);
}

cBasicString cLanguageManager::GetPassiveSkillLevelPrice(const std::shared_ptr<const cPassiveSkill>& skill) const
{
    return GetPassiveSkillLevelPriceString(skill);
}

cBasicString cLanguageManager::GetSkillFullLevelMessage() const
{
    return GetText("SKILL_FULL_LEVEL");
}

cBasicString cLanguageManager::GetSkillLevelRequireMessage() const
{
    return GetText("SKILL_LEVEL_REQUIRE");
}

cBasicString cLanguageManager::GetTimeString(int seconds) const
{
    // This format is the same in all languages, whereas the purchase interval below takes its
    // format from the texts and can be worded for each language.
    return FormatDuration("%1t:%2t:%3t", seconds);
}

cBasicString cLanguageManager::GetMMPurchaseIntervaleMsg(int seconds) const
{
    return FormatDuration(GetText("SYSTEM_MM_PURCHASE_INTERVAL"), seconds);
}

cBasicString cLanguageManager::GetIAPRetryingMessage() const
{
    return FormatText("SYSTEM_IAP_RETRYING");
}

cBasicString cLanguageManager::GetIAPRetryFaildMessage() const
{
    return FormatText("SYSTEM_IAP_RETRY_FAILD");
}

cBasicString cLanguageManager::GetIAPRetrySuccessMessage(int amount) const
{
    return FormatText("SYSTEM_IAP_RETRY_SUCCESS", amount);
}

cBasicString cLanguageManager::GetReferralMoneyString(std::int64_t amount) const
{
    return FormatText("SYSTEM_ERFERRAL_MONEY", amount);
}

cBasicString cLanguageManager::GetSystemMoneyString(std::int64_t amount) const
{
    return FormatText("SYSTEM_SYSTEM_MONEY", amount);
}

cBasicString cLanguageManager::GetConfirmInviteCodeMsg(const cBasicString& code) const
{
    // An empty field still asks, since the purchase then goes on without a code; the question says so in words.
    if (code.empty())
        return GetText("SYSTEM_CONFIRM_NO_INVITE_CODE_MSG");
    return FormatText("SYSTEM_CONFIRM_INVITE_CODE_MSG", code);
}

cBasicString cLanguageManager::GetFireConfirmMessage(int count) const
{
    return FormatText(SYSTEM_FIRE, count);
}

cBasicString cLanguageManager::GetDiscardMessage(const std::shared_ptr<const cWeapon>& weapon) const
{
    // The weapon must not be null, and its full name with level and grade is used.
    return FormatText(SYSTEM_DISCARD, GetWeaponName(*weapon));
}

cBasicString cLanguageManager::GetReviveString(int price, std::int64_t money) const
{
    // The markers take the values in the opposite order to the parameters: marker 1 is the money
    // and marker 2 the price. With a price of 100 and 2500 in money, marker 1 reads 2500.
    return FormatText("SYSTEM_REVIVE_CHARACTER", money, price);
}

cBasicString cLanguageManager::GetCureMessage(const std::shared_ptr<const cCharacter>& character) const
{
    // The character must not be null. Its name is stored as two keys, which are turned into text
    // only here.
    return FormatText(CURE_BOX_DESC, GetCharacterName(character->GetName1(), character->GetName2()));
}

cBasicString cLanguageManager::GetLoginRewardMoneyDesc(int amount) const
{
    return FormatText("LOGIN_REWARD_MONEY", amount);
}

cBasicString cLanguageManager::GetLoginRewardCureDesc(int amount) const
{
    return FormatText("LOGIN_REWARD_CURE", amount);
}

cBasicString cLanguageManager::GetLoginRewardCoinDesc(int amount) const
{
    return FormatText("LOGIN_REWARD_COIN", amount);
}

cBasicString cLanguageManager::GetLoginRewardWeaponDesc(int weaponLevel, eWeaponType grade, int count) const
{
    // No particular weapon is known at this point, so the grade is given by its own name and not
    // through GetWeaponName.
    return FormatText("LOGIN_REWARD_WEAPON", weaponLevel, GetWeaponTypeNameString(grade), count);
}

cBasicString cLanguageManager::GetLoginRewardCharacterDesc(eRank rank, int count) const
{
    return FormatText("LOGIN_REWARD_CHARACTER", GetRankName(rank), count);
}
