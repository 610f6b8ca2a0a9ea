#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/String.h"

#include <array>
#include <functional>
#include <memory>

class cAnimator;
class cBattleSystem;

inline constexpr char ANIM_ATTACK_IGNORE[] = "IGNORE";
inline constexpr char ANIM_ATTACK_LOCK_ON[] = "LOCK_ON";
inline constexpr char ANIM_ATTACK_CASTER[] = "CASTER";
inline constexpr char ANIM_ATTACK_RECEIVER[] = "RECEIVER";
inline constexpr char ANIM_ATTACK_DEFENDER[] = "DEFENDER";
inline constexpr char ANIM_ATTACK_EVADE[] = "EVADE";
inline constexpr char ANIM_ATTACK_ABSORB_HP[] = "ABSORB_HP";
inline constexpr char ANIM_ATTACK_REFLECT[] = "REFLECT";
inline constexpr char ANIM_ATTACK_HOST_HP[] = "HOST_HP";
inline constexpr char ANIM_ATTACK_ABSORB_CORPSE[] = "ABSORB_CORPSE";
inline constexpr char ANIM_ATTACK_RECEIVER_HP[] = "RECEIVER_HP";
inline constexpr char ANIM_ATTACK_STATUS[] = "STATUS";
inline constexpr char ANIM_STATUS_STATUS[] = "STATUS";
inline constexpr char ANIM_STATUS_TERRAIN[] = "TERRAIN";

/// Which of a parameter's three values is meant: as a rule the first names the unit and the second an amount.
enum class eAnimationParam : unsigned
{
    First,
    Second,
    Third
};

/// Replays on the map, step by step, what the settlement has written into its named parameters.
class cBattleAnimationHandler
{
public:
    using AnimatorPtr = std::shared_ptr<cAnimator>;
    using Player = std::function<void(const AnimatorPtr&)>;
    using Defence = void (cAnimator::*)(bool queue, const QVLib::cBasicString& effect);
    using Name = QVLib::cBasicString;

    explicit cBattleAnimationHandler(cBattleSystem* battle);
    virtual ~cBattleAnimationHandler() = default;

    /// Runs every step, forgets the parameters and calls `done`, which must not play this handler again.
    void Play(std::function<void()> done);

    void SetStateParamI(const Name& name, eAnimationParam slot, int value);
    void SetStateParamS(const Name& name, eAnimationParam slot, const QVLib::cBasicString& value);
    void PushStateParamI(const Name& name, eAnimationParam slot, int value);
    void PushStateParamS(const Name& name, eAnimationParam slot, const QVLib::cBasicString& value);
    void PushStateParamP(const Name& name, eAnimationParam slot, Player player);
    /// Lists a unit under the name together with what its figure is to play.
    void PushUnitPlayer(const Name& name, unsigned battleCharacterID, Player player);
    /// Lists a target that meets the hit with a defence of its own; an HP change of 0 shows no number.
    void PushDefender(unsigned battleCharacterID, int hpChange, Defence defence, const QVLib::cBasicString& effect);
    void ResetAllParameters();

    int GetIntValue(const Name& name, eAnimationParam slot) const;
    QVLib::cBasicString GetStringValue(const Name& name, eAnimationParam slot) const;
    const QVLib::cVector<int>& GetVectorIntValue(const Name& name, eAnimationParam slot) const;
    const QVLib::cVector<QVLib::cBasicString>& GetVectorStringValue(const Name& name, eAnimationParam slot) const;
    const QVLib::cVector<Player>& GetVectorPlayerValue(const Name& name, eAnimationParam slot) const;

    cBattleSystem* GetBattleSystem() const { return _BattleSystem; }

protected:
    void PushAnimationStep(std::function<void()> step);
    void Step();

    /// Empty for a unit that is not on the map.
    AnimatorPtr FindAnimator(int battleCharacterID) const;
    /// The figure of the unit that the parameter's first value names.
    AnimatorPtr FindAnimator(const Name& name) const;
    /// Returns the figure to idle and takes the next step when its animation ends.
    void StepAfterAnimation(cAnimator& animator);

private:
    static constexpr std::size_t SLOT_COUNT = 3;
    template <class T>
    using Table = std::array<QVLib::cHashMap<Name, T>, SLOT_COUNT>;

    cBattleSystem* _BattleSystem;
    std::function<void()> _OnFinished;
    std::size_t _StepIndex = 0;
    QVLib::cVector<std::function<void()>> _Steps;
    Table<int> _Ints;
    Table<QVLib::cBasicString> _Strings;
    Table<QVLib::cVector<int>> _IntLists;
    Table<QVLib::cVector<QVLib::cBasicString>> _StringLists;
    Table<QVLib::cVector<Player>> _PlayerLists;
};
