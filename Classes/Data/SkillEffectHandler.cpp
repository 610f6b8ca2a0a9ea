/*
 * Turns the handler name of an effect into a change on a character, and back again. Both entry
 * points build a handler for the single call and nothing is remembered between them, so taking
 * back an effect relies on it reporting the same hit power as before.
 */
#include "Classes/Data/SkillEffectHandler.h"

#include "Classes/Data/Character.h"
#include "Classes/Data/SkillEffect.h"

namespace
{

std::unique_ptr<cSkillEffectHandler> MakeHandler(const std::shared_ptr<const cSkillEffect>& effect)
{
    const auto data = effect ? effect->GetSkillEffectData() : nullptr;
    if (data && data->GetHandlerName() == SKILL_NAME_MOV_MOD)
        return std::make_unique<cMovModHandler>();
    if (data && data->GetHandlerName() == SKILL_NAME_CT_RATE_MOD)
        return std::make_unique<cCTRateModHandler>();
    // The base handler's methods are empty, so the callers can use the result without a check.
    return std::make_unique<cSkillEffectHandler>();
}

}

void cMovModHandler::TakeEffect(const std::shared_ptr<const cSkillEffect>& effect, cCharacter& character)
{
    character.ModifyMovMod(static_cast<int>(effect->GetHitPower()));
}

void cMovModHandler::UntakeEffect(const std::shared_ptr<const cSkillEffect>& effect, cCharacter& character)
{
    // Cast first, then negate, so the amount is the exact opposite of what TakeEffect added.
    character.ModifyMovMod(-static_cast<int>(effect->GetHitPower()));
}

void cCTRateModHandler::TakeEffect(const std::shared_ptr<const cSkillEffect>& effect, cCharacter& character)
{
    character.AppendCTRate(effect->GetHitPower());
}

void cCTRateModHandler::UntakeEffect(const std::shared_ptr<const cSkillEffect>& effect, cCharacter& character)
{
    character.RecoverCTRate(effect->GetHitPower());
}

void OnTakeSkillEffect(const std::shared_ptr<const cSkillEffect>& effect, cCharacter& character)
{
    MakeHandler(effect)->TakeEffect(effect, character);
}

void OnUntakeSkillEffect(const std::shared_ptr<const cSkillEffect>& effect, cCharacter& character)
{
    MakeHandler(effect)->UntakeEffect(effect, character);
}
