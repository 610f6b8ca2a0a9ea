#pragma once

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/Script/ScriptCall.h"

inline constexpr char INVALID_TAG[] = "Invalid tag.";

/// The unit with that tag or ID; when there is none, the reason is raised as the method's error.
template <class Key>
std::shared_ptr<cBattleCharacter> RequireCharacter(cScriptCall& call, const Key& key, const char* reason)
{
    auto character = BattleCharacters().FindBattleCharacter(key);
    if (!character)
        call.Fail(reason);
    return character;
}
