/*
 * Turns an optional goal into a sentence for the player. The goal's type picks a format text, and
 * the same type decides how the custom parameters fill it: as class numbers, as a plain number, or
 * as the tag of a unit in battle. Types that need no parameter use the format as it is.
 */
#include "Classes/Data/BattleRewardData.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/StatisticManager.h"

using QVLib::cBasicString;

namespace
{

constexpr char LIST_OR[] = "LIST_OR";

/// "Priest", "Swordsman or Priest", "Swordsman, Knight or Infantry"; empty without a class.
cBasicString DescribeClasses(const cBasicString& format, const QVLib::cVector<cBasicString>& classes)
{
    // The latest name is held back in last until another class follows, because the final name is
    // joined by LIST_OR and not by a comma. With classes A, B and C, names ends as "A, B" and last
    // as "C".
    const auto& language = cLanguageManager::Instance();
    cBasicString names;
    cBasicString last;
    for (const cBasicString& classNumber : classes)
    {
        // Unused parameters are empty and may lie between used ones.
        if (classNumber.empty())
            continue;
        if (!last.empty())
            names += (names.empty() ? "" : ", ") + last;
        last = language->GetClassName(QVLib::StringToInt(classNumber));
    }
    if (last.empty())
        return {};
    return QVLib::MakeFormatString(format, names.empty() ? last : language->FormatText(LIST_OR, names, last));
}

cBasicString DescribeUnit(const cBasicString& format, const cBasicString& tag)
{
    // The name comes from the unit in battle, so the text depends on who is there at the time of
    // the call.
    const auto unit = QVLib::cSingleton<cBattleCharacterManager>::Instance()->FindBattleCharacter(tag);
    if (!unit)
        return {};
    return QVLib::MakeFormatString(format,
                                   cLanguageManager::Instance()->GetCharacterName(unit->GetName1(), unit->GetName2()));
}

}

sBattleRewardDOMapper::sBattleRewardDOMapper()
    : sDataObjectMapper("`main`.`battle_reward`", {Integer("LevelID"), Integer("RewardID"), Integer("RewardReqType"),
                                                   Text("CustomParam1"), Text("CustomParam2"), Text("CustomParam3"),
                                                   Text("CustomParam4"), Text("CustomParam5"), Integer("RewardMoney")})
{
}

// Keeps the column order and the empty entries, which DescribeClasses skips.
QVLib::cVector<cBasicString> cBattleRewardData::GetCustomParams() const
{
    return {GetCustomParam1(), GetCustomParam2(), GetCustomParam3(), GetCustomParam4(), GetCustomParam5()};
}

cBasicString GetBattleRewardDescString(const std::shared_ptr<const cBattleRewardData>& reward)
{
    const eBattleRewardType type = reward->GetRewardReqType();
    // The type's number completes the key: CompanionAmountMax, which is 2, reads
    // BATTLE_REWARD_DESC_2.
    const cBasicString format = cLanguageManager::Instance()->GetNumberedText("BATTLE_REWARD_DESC_%d", type);
    switch (type)
    {
    case eBattleRewardType::ClassOnly:
    case eBattleRewardType::ClassRestrict:
        return DescribeClasses(format, reward->GetCustomParams());
    case eBattleRewardType::CompanionAmountMax:
        return QVLib::MakeFormatString(format, QVLib::StringToInt(reward->GetCustomParam1()));
    case eBattleRewardType::KillCharacterOnly:
    case eBattleRewardType::NotInjured:
        return DescribeUnit(format, reward->GetCustomParam1());
    case eBattleRewardType::BeforeReinforcement:
        // The first parameter counts clock passes; the second says the same in the player's terms.
        return QVLib::MakeFormatString(format, QVLib::StringToInt(reward->GetCustomParam2()));
    case eBattleRewardType::KillMoreThan:
    case eBattleRewardType::KillLessThan:
        // Shows the required number beside the enemy deaths counted so far, so the text must be
        // fetched again after a kill to stay current.
        return QVLib::MakeFormatText(
            format, QVLib::StringToInt(reward->GetCustomParam1()),
            QVLib::cSingleton<cStatisticManager>::Instance()->GetLevelDieCount(ePartyType::Enemy));
    default:
        return format;
    }
}
