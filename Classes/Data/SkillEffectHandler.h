#pragma once

#include <memory>

class cCharacter;
class cSkillEffect;

/// Applies a passive skill's effect to a character outside battle.
class cSkillEffectHandler
{
public:
    virtual ~cSkillEffectHandler() = default;

    virtual void TakeEffect(const std::shared_ptr<const cSkillEffect>&, cCharacter&) {}
    virtual void UntakeEffect(const std::shared_ptr<const cSkillEffect>&, cCharacter&) {}
};

/// Changes how far the character moves.
class cMovModHandler : public cSkillEffectHandler
{
public:
    void TakeEffect(const std::shared_ptr<const cSkillEffect>& effect, cCharacter& character) override;
    void UntakeEffect(const std::shared_ptr<const cSkillEffect>& effect, cCharacter& character) override;
};

/// Changes how fast the character's clock fills.
class cCTRateModHandler : public cSkillEffectHandler
{
public:
    void TakeEffect(const std::shared_ptr<const cSkillEffect>& effect, cCharacter& character) override;
    void UntakeEffect(const std::shared_ptr<const cSkillEffect>& effect, cCharacter& character) override;
};

// An empty effect, or one that acts only in battle, does nothing.
void OnTakeSkillEffect(const std::shared_ptr<const cSkillEffect>& effect, cCharacter& character);
void OnUntakeSkillEffect(const std::shared_ptr<const cSkillEffect>& effect, cCharacter& character);
