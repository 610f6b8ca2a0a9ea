/*
 * Keeps a list of steps and the named parameters they read, and runs the steps one after another.
 * Play() stores the closing callback and starts the chain; from there a step, or a callback it has
 * registered, calls Step() to go on. The parameters must be written before Play() and are cleared
 * when the list is used up, while the steps stay for the next playback.
 */
#include "Classes/BattleSystem/BattleAnimation/BattleAnimationHandler.h"

#include "Classes/BattleSystem/BattleAnimation/FigureEvents.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/GameSystem/Sound/SoundManager.h"
#include "Classes/Misc/Animator/Animator.h"

#include <utility>

namespace
{

// Gives null for a slot outside the table, so a write there is dropped and a read yields the
// absent value.
template <class Table>
auto* FindSlot(Table& table, eAnimationParam slot)
{
    const auto index = static_cast<std::size_t>(slot);
    return index < table.size() ? &table[index] : nullptr;
}

template <class Table, class Value>
void Set(Table& table, const QVLib::cBasicString& name, eAnimationParam slot, const Value& value)
{
    if (auto* values = FindSlot(table, slot))
        (*values)[name] = value;
}

template <class Table, class Value>
void Push(Table& table, const QVLib::cBasicString& name, eAnimationParam slot, Value value)
{
    if (auto* lists = FindSlot(table, slot))
        (*lists)[name].push_back(std::move(value));
}

// Hands out a reference to a static empty value when nothing is stored, so the result can be bound
// by reference. A missing int therefore reads as 0 and cannot be told from a stored 0.
template <class Table>
const auto& Get(const Table& table, const QVLib::cBasicString& name, eAnimationParam slot)
{
    static const typename Table::value_type::mapped_type absent{};
    const auto* values = FindSlot(table, slot);
    const auto* value = values ? values->find(name) : nullptr;
    return value ? *value : absent;
}

}

cBattleAnimationHandler::cBattleAnimationHandler(cBattleSystem* battle) : _BattleSystem(battle) {}

void cBattleAnimationHandler::Play(std::function<void()> done)
{
    _OnFinished = std::move(done);
    Step();
}

void cBattleAnimationHandler::PushAnimationStep(std::function<void()> step)
{
    if (step)
        _Steps.push_back(std::move(step));
}

void cBattleAnimationHandler::Step()
{
    if (const auto* step = _Steps.at(_StepIndex))
    {
        // The index moves on before the step runs, because a step may call Step() itself before
        // returning. Otherwise the same step would start again without end.
        ++_StepIndex;
        (*step)();
        return;
    }

    // Cleared before the callback runs, so parameters that the callback writes are kept for the
    // next playback.
    ResetAllParameters();
    if (const auto done = std::exchange(_OnFinished, nullptr))
        done();
    // Set back only after the callback, which is why the callback must not call Play(): the index
    // would still be past the last step and no step would run.
    _StepIndex = 0;
}

void cBattleAnimationHandler::SetStateParamI(const Name& name, eAnimationParam slot, int value)
{
    Set(_Ints, name, slot, value);
}

void cBattleAnimationHandler::SetStateParamS(const Name& name, eAnimationParam slot, const QVLib::cBasicString& value)
{
    Set(_Strings, name, slot, value);
}

void cBattleAnimationHandler::PushStateParamI(const Name& name, eAnimationParam slot, int value)
{
    Push(_IntLists, name, slot, value);
}

void cBattleAnimationHandler::PushStateParamS(const Name& name, eAnimationParam slot, const QVLib::cBasicString& value)
{
    Push(_StringLists, name, slot, value);
}

void cBattleAnimationHandler::PushStateParamP(const Name& name, eAnimationParam slot, Player player)
{
    Push(_PlayerLists, name, slot, std::move(player));
}

// Both values go into the First slot, so entry i of the IDs belongs to entry i of the players.
void cBattleAnimationHandler::PushUnitPlayer(const Name& name, unsigned battleCharacterID, Player player)
{
    PushStateParamI(name, eAnimationParam::First, battleCharacterID);
    PushStateParamP(name, eAnimationParam::First, std::move(player));
}

void cBattleAnimationHandler::PushDefender(unsigned battleCharacterID, int hpChange, Defence defence,
                                           const QVLib::cBasicString& effect)
{
    // The defence is a member function pointer called on the figure. The effect is captured by
    // value, as the player runs long after this call.
    PushUnitPlayer(ANIM_ATTACK_DEFENDER, battleCharacterID, [defence, effect](const AnimatorPtr& figure) {
        (*figure.*defence)(false, effect);
        figure->PlayIdle(true);
        Sounds().PlayPassiveSkillEffectSFX();
    });
    PushStateParamI(ANIM_ATTACK_DEFENDER, eAnimationParam::Second, hpChange);
}

void cBattleAnimationHandler::ResetAllParameters()
{
    _Ints = {};
    _Strings = {};
    _IntLists = {};
    _StringLists = {};
    _PlayerLists = {};
}

int cBattleAnimationHandler::GetIntValue(const Name& name, eAnimationParam slot) const
{
    return Get(_Ints, name, slot);
}

QVLib::cBasicString cBattleAnimationHandler::GetStringValue(const Name& name, eAnimationParam slot) const
{
    return Get(_Strings, name, slot);
}

// The reference points into the table and must not be used after ResetAllParameters().
const QVLib::cVector<int>& cBattleAnimationHandler::GetVectorIntValue(const Name& name, eAnimationParam slot) const
{
    return Get(_IntLists, name, slot);
}

const QVLib::cVector<QVLib::cBasicString>& cBattleAnimationHandler::GetVectorStringValue(const Name& name,
                                                                                         eAnimationParam slot) const
{
    return Get(_StringLists, name, slot);
}

const QVLib::cVector<cBattleAnimationHandler::Player>& cBattleAnimationHandler::GetVectorPlayerValue(
    const Name& name, eAnimationParam slot) const
{
    return Get(_PlayerLists, name, slot);
}

// An ID of 0 stands for no unit, which is also what an unset parameter reads as.
cBattleAnimationHandler::AnimatorPtr cBattleAnimationHandler::FindAnimator(int battleCharacterID) const
{
    return battleCharacterID != 0 ? FindFigure(*_BattleSystem, battleCharacterID) : nullptr;
}

cBattleAnimationHandler::AnimatorPtr cBattleAnimationHandler::FindAnimator(const Name& name) const
{
    return FindAnimator(GetIntValue(name, eAnimationParam::First));
}

// Call this before starting the animation. Idle comes before Step(), so that an animation started
// by the next step is not replaced by it.
void cBattleAnimationHandler::StepAfterAnimation(cAnimator& animator)
{
    AfterAnimation(animator, [this, &animator] {
        animator.PlayIdle(false);
        Step();
    });
}
