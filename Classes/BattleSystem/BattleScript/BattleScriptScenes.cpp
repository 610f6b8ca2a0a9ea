/*
 * Implements the script methods that stage scenes: cutscenes, camera moves, conversations, figure
 * animations and tutorials. Steps that take time receive a Lua function as their first argument
 * and call it when they are done, so a script can chain them. The cutscene manager gets that
 * function as a bare reference, while animations and tutorials wrap it so that it runs only while
 * the battle does. Unit tags are resolved before anything is played, so a wrong tag changes
 * nothing on the screen.
 */
#include "Classes/BattleSystem/BattleScript/BattleScript.h"

#include "Classes/BattleSystem/BattleAnimation/FigureEvents.h"
#include "Classes/BattleSystem/BattleCutsceneManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleScript/ScriptLookups.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/Level.h"
#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Classes/GameSystem/Sound/SoundManager.h"
#include "Classes/Misc/Animator/Animator.h"
#include "Classes/Misc/ConversationBox/ConversationBox.h"
#include "Classes/Misc/Tutorial/Tutorial.h"

namespace
{

using Text = QVLib::cBasicString;
using Figure = std::shared_ptr<cAnimator>;

/// What is raised when a staged animation's tag names no unit, and when that unit is not on the map.
struct sRole
{
    const char* NotFound;
    const char* NotOnMap;
};

constexpr sRole ACTOR{"Battle Character is not found.", "Invalid character."};
constexpr sRole ATTACKER{"Attacker is not found.", "Invalid attacker."};
constexpr sRole DEFENDER{"Defender is not found.", "Invalid defender."};

Figure RequireFigure(cScriptCall& call, const cBattleSystem& battle, const Text& tag, const sRole& role)
{
    // Goes from tag to unit and from unit ID to figure, which lets the two failures raise
    // different messages. Callers use the result without a null test, so a missing figure must end
    // in the raised error.
    Figure figure = FindFigure(battle, RequireCharacter(call, tag, role.NotFound)->GetBattleCharacterID());
    if (!figure)
        call.Fail(role.NotOnMap);
    return figure;
}

std::function<void()> MakeReaction(const Figure& defender, const cActiveSkillData& skill, bool isHit)
{
    // A miss plays the evasion alone, with neither hit effect nor sound.
    if (!isHit)
        return [defender] { defender->PlayEvade(false, false); };
    // Effect and sound are captured by value, because the function runs later, when the attack
    // reaches its marker, and must not depend on the skill data then.
    return [defender, effect = skill.GetHitEffectPath(), sound = skill.GetHitEffectSoundPath()] {
        defender->PlayHit(false, false, effect);
        Sounds().PlaySFX(sound);
    };
}

/// The arguments that both tutorial methods take after the spotlight's place.
struct sSpotlightOrder
{
    eSpotlightType Type{};
    bool ReplaysTap = false;
    Text MessageKey;
    eSpotlightDisplayType DisplayType{};
    // Left out by the script, it counts as false.
    std::optional<bool> TakesWholeScreen;
};

/// Reads the rest of the arguments. A level that has been cleared shows no tutorials, and never calls back.
template <class... Place>
int ShowTutorial(cScriptCall& call, const cBattleSystem& battle, sScriptFunction onTapped, const Place&... place)
{
    sSpotlightOrder order;
    // Reading goes on where the caller stopped, so the callback and the place must have been read
    // before this.
    call.ReadNext(order.Type, order.ReplaysTap, order.MessageKey, order.DisplayType, order.TakesWholeScreen);
    call.ExpectNoMore();
    // Tested only after the arguments have been read, so a faulty call is reported on a cleared
    // level too.
    if (battle.GetLevel()->IsClear())
        return 0;

    const auto tutorial = cTutorial::Create();
    if (!tutorial)
        call.Fail("Fail to create spotlight.");
    // The place expands to a world position and a tile size, or to a single interface tag, and so
    // picks the matching overload.
    tutorial->ShowSpotlight(place..., order.Type, order.DisplayType, order.ReplaysTap,
                            order.TakesWholeScreen.value_or(false), order.MessageKey,
                            cBattleHandle(&battle).WhileRunning(onTapped));
    // Reached only when a spotlight was shown, so cleared levels log nothing.
    GetAnalyzer()->LogEvent(order.MessageKey);
    return 0;
}

}

int cBattleScript::StartCutscene(cScriptCall& call)
{
    call.ExpectAtMost(0);
    Battle().GetBattleCutsceneManager()->StartCutscene();
    return 0;
}

int cBattleScript::EndCutscene(cScriptCall& call)
{
    call.ExpectAtMost(0);
    Battle().GetBattleCutsceneManager()->EndCutscene();
    return 0;
}

int cBattleScript::ShowConversation(cScriptCall& call)
{
    sScriptFunction onRead;
    Text portrait;
    Text nameKey;
    Text textKey;
    std::optional<eConversationDirection> direction;
    // The script gives the arguments in this order. The direction may be left out and then becomes
    // Left.
    call.ReadNext(onRead, portrait, nameKey, textKey, direction);
    Battle().GetBattleCutsceneManager()->ShowConversation(onRead.Reference, portrait, nameKey, textKey,
                                                          direction.value_or(eConversationDirection::Left));
    return 0;
}

int cBattleScript::FocusBattleCharacter(cScriptCall& call)
{
    const auto [onArrived, tag] = call.Arguments<sScriptFunction, Text>();
    // An unknown tag raises an error here, before the camera is asked to move.
    const unsigned unitID = RequireCharacter(call, tag, INVALID_TAG)->GetBattleCharacterID();
    Battle().GetBattleCutsceneManager()->FocusBattleCharacter(onArrived.Reference, unitID);
    return 0;
}

int cBattleScript::FocusCoordinate(cScriptCall& call)
{
    const auto [onArrived, x, y] = call.Arguments<sScriptFunction, int, int>();
    // Despite its name, this overload takes a map cell and needs no unit.
    Battle().GetBattleCutsceneManager()->FocusBattleCharacter(onArrived.Reference, {x, y});
    return 0;
}

int cBattleScript::ShakeScreen(cScriptCall& call)
{
    Battle().GetBattleCutsceneManager()->ShakeScreen(call.Argument<sScriptFunction>().Reference);
    return 0;
}

int cBattleScript::MoveBattleCharacter(cScriptCall& call)
{
    const auto [onArrived, tag, x, y] = call.Arguments<sScriptFunction, Text, int, int>();
    const unsigned unitID = RequireCharacter(call, tag, INVALID_TAG)->GetBattleCharacterID();
    Battle().GetBattleCutsceneManager()->MoveBattleCharacter(onArrived.Reference, unitID, {x, y});
    return 0;
}

int cBattleScript::PlayShakeAnimation(cScriptCall& call)
{
    const auto [callback, tag, isLooping] = call.Arguments<sScriptFunction, Text, bool>();
    const Figure figure = RequireFigure(call, Battle(), tag, ACTOR);
    if (isLooping)
    {
        // A looping shake has no end to wait for, so the callback runs at once and the script can
        // go on while the figure keeps shaking.
        figure->PlayShake(true, false, "");
        callback();
        return 0;
    }
    // The end handler is set before the animation starts, so the end cannot be missed. It holds
    // the figure by reference; a shared pointer in a handler that the figure itself keeps would
    // stop the figure from being freed.
    AfterAnimation(*figure, _Battle.WhileRunning([&shaken = *figure, onEnded = callback] {
        shaken.PlayIdle(false);
        onEnded();
    }));
    figure->PlayShake(false, false, "");
    return 0;
}

int cBattleScript::PlayDieAnimation(cScriptCall& call)
{
    const auto [onEnded, tag] = call.Arguments<sScriptFunction, Text>();
    const Figure figure = RequireFigure(call, Battle(), tag, ACTOR);
    // Unlike after a shake, the figure is not put back to idle when this animation ends.
    AfterAnimation(*figure, _Battle.WhileRunning(onEnded));
    figure->PlayDie();
    return 0;
}

int cBattleScript::PlayHitAnimation(cScriptCall& call)
{
    return PlayAttackAnimation(call, true);
}

int cBattleScript::PlayMissAnimation(cScriptCall& call)
{
    return PlayAttackAnimation(call, false);
}

int cBattleScript::PlayAttackAnimation(cScriptCall& call, bool isHit)
{
    // The defender may be left out: the attacker then plays the skill alone, and the hit flag has
    // no effect.
    const auto [callback, attackerTag, skillType, defenderTag] =
        call.Arguments<sScriptFunction, Text, eActiveSkillType, std::optional<Text>>();
    const Figure attacker = RequireFigure(call, Battle(), attackerTag, ATTACKER);
    // RequireFigure has already raised an error for an unknown tag, so the unit is known to exist
    // here.
    const auto skill = BattleCharacters().FindBattleCharacter(attackerTag)->GetActiveSkill(skillType);
    if (!skill)
        call.Fail("Invalid skill type.");
    const Figure defender = defenderTag ? RequireFigure(call, Battle(), *defenderTag, DEFENDER) : nullptr;

    const auto data = skill->GetActiveSkillData();
    // The defender reacts at the hit marker within the attacker's animation, not at its start. The
    // handler is kept so that it can be removed afterwards.
    const QVLib::EventHandlerPtr reaction =
        defender ? AtMarker(*attacker, ANIMATOR_HIT_EVENT, MakeReaction(defender, *data, isHit)) : nullptr;
    AfterAnimation(*attacker, _Battle.WhileRunning([&figure = *attacker, defender, reaction, onEnded = callback] {
        figure.PlayIdle(false);
        if (defender)
            defender->PlayIdle(false);
        // Without this, the attacker's next skill would set off the same reaction again at its hit
        // marker. It is done before the callback, which may start that next animation.
        figure.UnregisterEventHandler(reaction);
        onEnded();
    }));
    // Started last, when the marker and end handlers are both in place.
    attacker->PlaySkill(data->GetActiveSkillDataID(), data->GetSkillType(), false, false);
    return 0;
}

int cBattleScript::ShowTutorialOnPoint(cScriptCall& call)
{
    sScriptFunction onTapped;
    QVLib::sPoint2D<int> cell;
    call.ReadNext(onTapped, cell.x, cell.y);
    const auto map = Battle().GetBattleMapManager()->GetBattleMap();
    // The cell becomes a position on the map and then one in world space, because the spotlight is
    // not placed in the map's own coordinates.
    return ShowTutorial(call, Battle(), onTapped, map->toWorld(map->ConvertToPosition(cell)), map->GetTileSize());
}

int cBattleScript::ShowTutorialOnUI(cScriptCall& call)
{
    sScriptFunction onTapped;
    int uiTag = 0;
    // Only the callback and the tag are read here; the spotlight arguments are left for
    // ShowTutorial.
    call.ReadNext(onTapped, uiTag);
    return ShowTutorial(call, Battle(), onTapped, uiTag);
}
