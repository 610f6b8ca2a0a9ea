/*
 * Maps the saved rows of battle conditions and turns them into the values that callers read, with
 * the description looked up by its key in the current language data.
 */
#include "Classes/Data/BattleCheckerInfo.h"

#include "Classes/Data/LanguageManager.h"

using QVLib::cBasicString;

sBattleCheckerInfoSOMapper::sBattleCheckerInfoSOMapper()
    : sStorageObjectMapper("`data`.`battle_checker_info`",
                           {Integer("LevelID"), Integer("Type"), Text("Param1"), Text("Param2"), Text("Param3"),
                            Text("Param4"), Text("Name"), Text("DescKey")})
{
}

std::shared_ptr<cBattleCheckerParamInfo> cBattleCheckerInfo::GetCustomParamInfo() const
{
    // Builds a new struct on each call, so a change to it does not reach the row.
    return std::make_shared<cBattleCheckerParamInfo>(cBattleCheckerParamInfo{
        _Row->GetData("Param1"), _Row->GetData("Param2"), _Row->GetData("Param3"), _Row->GetData("Param4")});
}

cBasicString GetBattleCheckerDescString(const cBasicString& descKey)
{
    return cLanguageManager::Instance()->GetText(descKey);
}
