/*
 * Plays named animations on a figure made of parts. PlayAnimation() selects a timeline, update()
 * turns elapsed time into a frame number, and PlayFrame() announces that frame and passes it to
 * the parts. Frames jumped over between two updates still have their markers announced. At the
 * end, PassLastFrame() moves on to the queued animation, loops or stops. Parts must be added
 * before SetAnimationData(), which connects them and the character to the cached tables.
 */
#include "Library/FTC/Character.h"

#include "Engine/Action/Action.h"
#include "Library/Extension/EngineObject.h"
#include "Library/FTC/AnimationCache.h"
#include "Library/FTC/Parser.h"
#include "Library/FTC/Sprite.h"

#include <cmath>
#include <limits>

namespace FTC
{
namespace
{

constexpr char EffectAnimation[] = "effect";
constexpr int EffectZOrder = 1000;
constexpr float DefaultFrameInterval = 1.0f / 24;
/// Keeps the frame number within an int when the frame interval is next to nothing.
constexpr float MaxFrameNumber = 1e6f;

}

float Character::_FrameInterval = DefaultFrameInterval;

std::shared_ptr<Character> Character::createFromXMLFile(const Name& path)
{
    const auto character = MakeEngineObject<Character>();
    return Parser().ParseXML2Character(path, character, {}) ? character : nullptr;
}

void Character::ConfigureFPS(float seconds)
{
    _FrameInterval = seconds;
}

float Character::GetFPS()
{
    return _FrameInterval;
}

Character::Character()
{
    scheduleUpdate();
}

Character::~Character()
{
    // The effect is a child of this character's parent and its handler captures this character, so
    // both must be released here.
    RemoveEffect();
}

void Character::PlayAnimation(const Name& name, bool loop, bool queue, const Name& effect)
{
    PlayAnimation(name, loop, queue, false, effect);
}

void Character::PlayAnimation(Name name, bool loop, bool queue, bool keepPhase, const Name& effect)
{
    RecordPendingEffect(name, effect);
    // Queuing needs a running animation. With a frame count of 0 the request starts at once.
    if (queue && _FrameCount > 0)
    {
        _QueuedName = std::move(name);
        _IsQueuedLooping = loop;
        return;
    }

    // WrapPhase() must run before SelectTimeline(), while _FrameCount is still that of the
    // finished animation. Ending on frame 12 of 10 carries frame 2 over.
    if (keepPhase && !_QueuedName.empty())
    {
        WrapPhase();
    }
    else
    {
        _Frame = 0;
        _Elapsed = 0;
    }
    _IsPaused = false;
    _IsLooping = loop;
    _AnimationName = std::move(name);
    _QueuedName.clear();
    _IsQueuedLooping = false;

    SelectPartAnimations();
    const bool isKnown = SelectTimeline();
    // Without this, a one-shot animation that has no frames would never report its end, because
    // update() does nothing at a frame count of 0.
    _IsEndDue = _FrameCount == 0 && !loop;
    if (!isKnown)
        return;

    // With frame 2 carried over, frames 0 and 1 of the new animation are announced here and frame
    // 2 by PlayFrame() below. The second wrap covers a successor shorter than the time carried
    // over.
    NotifySkippedAnimationEvent(0, _Frame);
    WrapPhase();
    Dispatch<sStartAnimationEvent>(*this);
    PlayFrame(true);
}

void Character::PlayAnimationSyncEffect(const Name& name, bool loop, bool queue, const Name& effect)
{
    // The empty effect drops a pending one for this animation, so that it does not start in
    // addition to the one added next.
    PlayAnimation(name, loop, queue, {});
    AddEffect(effect);
}

void Character::StopAnimation()
{
    // The state is cleared before the event goes out, so an animation started by a handler is not
    // wiped out afterwards.
    _FrameCount = 0;
    _IsEndDue = false;
    _AnimationName.clear();
    Dispatch<sEndAnimationEvent>(*this);
}

void Character::PlayFrame(int index, const Name& name)
{
    _AnimationName = name;
    _Frame = index;
    _IsPaused = true;
    if (SelectTimeline())
    {
        _IsEndDue = false;
        SelectPartAnimations();
        PlayFrame(true);
    }
}

void Character::update(float seconds)
{
    if (_IsPaused)
        return;
    if (_FrameCount == 0)
    {
        if (_IsEndDue)
            StopAnimation();
        return;
    }

    _Elapsed += seconds;
    const int previousFrame = _Frame;
    // The lower bound avoids a division by zero when the frame interval is 0.
    const float duration = std::max(_FrameCount * _FrameInterval, std::numeric_limits<float>::epsilon());
    _Frame = static_cast<int>(std::min(_FrameCount * _Elapsed / duration, MaxFrameNumber));
    // The previous frame was announced when it was shown, and the current one is left to
    // PlayFrame(). Going from 3 to 6 announces 4 and 5 here.
    NotifySkippedAnimationEvent(previousFrame + 1, std::min(_Frame, _FrameCount));

    if (_Frame < _FrameCount)
        PlayFrame(_Frame != previousFrame);
    else if (_FrameCount > 0) // Unless a marker's handler has stopped the animation already.
        PassLastFrame();
}

void Character::PassLastFrame()
{
    if (!_QueuedName.empty())
    {
        // The name is passed by value, so it survives the clearing of _QueuedName. It must not be
        // cleared before the call, because the phase is kept only while a name is queued.
        PlayAnimation(_QueuedName, _IsQueuedLooping, false, true, {});
    }
    else if (_IsLooping)
    {
        // Must come before the wrap, which discards the overrun. Frame 12 of 10 announces frames 0
        // and 1 here, then wraps to 2, which PlayFrame() announces.
        NotifyMarkers(0, _Frame - _FrameCount);
        WrapPhase();
        Dispatch<sLoopedAnimationEvent>(*this);
        PlayFrame(true);
    }
    else
    {
        StopAnimation();
    }
}

void Character::WrapPhase()
{
    const float duration = _FrameCount * _FrameInterval;
    // Both guards matter: a frame count of 0 would divide by zero, and fmod with a duration of 0
    // gives NaN.
    _Frame = _FrameCount > 0 ? _Frame % _FrameCount : 0;
    _Elapsed = duration > 0 ? std::fmod(_Elapsed, duration) : 0;
}

void Character::SelectPartAnimations()
{
    for (const auto& [name, part] : _Parts)
        part->SetCurrentAnimation(_AnimationName);
}

bool Character::SelectTimeline()
{
    const auto markers = FindRecord(_MarkerTable.get(), _AnimationName);
    // An unknown name leaves the frame count, markers and effect position as they were.
    if (!markers)
        return false;
    _Markers = markers;
    _FrameCount = markers->frameCount;
    _EffectPosition = FindRecord(_EffectPositionTable.get(), _AnimationName);
    return true;
}

void Character::PlayFrame(bool withMarkers)
{
    const auto markers = _Markers.lock();
    // A frame outside the animation sends no events, yet the parts are still given its number.
    if (withMarkers && markers && _Frame >= 0 && _Frame < markers->frameCount)
    {
        NotifyMarkers(_Frame, _Frame + 1);
        Dispatch<sUpdateFrameEvent>(*this);
        StartEffectDueIn(_Frame, _Frame + 1);
    }
    for (const auto& [name, part] : _Parts)
        part->PlayFrame(_Frame);
}

void Character::NotifySkippedAnimationEvent(int first, int end)
{
    NotifyMarkers(first, end);
    StartEffectDueIn(first, end);
}

void Character::NotifyMarkers(int first, int end)
{
    // Held here, because a handler may start another animation.
    const auto event = _Markers.lock();
    if (!event || event->frameCount == 0)
        return;
    // The end is exclusive and frames past the last one wrap around, so a long overrun repeats
    // markers. Starting at 0 or above keeps the remainder from being negative.
    for (int frame = std::max(first, 0); frame < end; ++frame)
    {
        for (const EventInfo& marker : *event->markers[frame % event->frameCount])
            NotifyAnimationEvent(marker);
    }
}

void Character::NotifyAnimationEvent(const EventInfo& marker)
{
    if (marker.name.empty())
        return;

    const Name animationName = _AnimationName;
    const int frame = _Frame;
    _MarkerName = marker.name;
    Dispatch<sAnimationEvent>(*this);
    _MarkerName.clear();
    _AnimationName = animationName;
    _Frame = frame;
}

void Character::RecordPendingEffect(const Name& animation, const Name& effect)
{
    const auto position = FindRecord(_EffectPositionTable.get(), animation);
    // Only animations with an effect position get an entry, so a null key is never stored and
    // erasing one does nothing.
    if (position && !effect.empty())
        _PendingEffects[position] = effect;
    else
        _PendingEffects.erase(position);
}

void Character::StartEffectDueIn(int first, int end)
{
    const auto position = _EffectPosition.lock();
    const auto pending = _PendingEffects.find(position);
    // A null position finds no entry, which keeps it from being dereferenced. The entry stays, so
    // a looping animation can start its effect again.
    if (pending != _PendingEffects.end() && position->frameIndex >= first && position->frameIndex < end)
        AddEffect(pending->second);
}

void Character::AddEffect(const Name& folder)
{
    PlayEffect(position(), folder);
}

void Character::PlayEffect(engine::Point point, const Name& folder)
{
    if (folder.empty())
        return;

    RemoveEffect();
    _Effect = createFromXMLFile(folder);
    if (!_Effect || !parent())
        return;

    _Effect->setPosition(point);
    _Effect->setDepth(EffectZOrder);
    parent()->addChild(_Effect.get(), EffectZOrder);
    // A folder without this animation still ends: the frame count stays 0, the end becomes due,
    // and the next update reports it to the handler registered below.
    _Effect->PlayAnimation(EffectAnimation, false, false, {});
    _EffectHandler = _Effect->RegisterEventHandler<cEndAnimationEventHandler>([this](const Character&) {
        // Let go first, so that a listener may start the next effect.
        RemoveEffect();
        Dispatch<sEndEffectEvent>(*this);
        return false;
    });
}

void Character::RemoveEffect()
{
    // The handler exists only once the effect has been added to a parent, so it also tells whether
    // there is anything to detach.
    if (_EffectHandler)
    {
        _Effect->removeFromParent();
        _Effect->UnregisterEventHandler(_EffectHandler);
    }
    _EffectHandler.reset();
    _Effect.reset();
}

int Character::GetDurationForAnimation(const Name& name) const
{
    if (!_MarkerTable)
        return 0;
    const auto markers = FindRecord(_MarkerTable.get(), name);
    return markers ? markers->frameCount : -1;
}

std::shared_ptr<Sprite> Character::GetChildByName(const Name& name) const
{
    return FindRecord(&_Parts, name);
}

void Character::ChangeChildTexture(const Name& name, engine::Texture* texture)
{
    const auto part = GetChildByName(name);
    if (part && texture)
        part->setTexture(texture);
}

void Character::RunAction(const engine::Action& action)
{
    for (const auto& [name, part] : _Parts)
        part->runAction(action.clone());
}

void Character::ReorderChildren()
{
    // Three parts get 3, 2 and 1, in the order in which the map yields them.
    int zOrder = static_cast<int>(_Parts.size());
    for (const auto& [name, part] : _Parts)
        part->setZOrder(zOrder--);
}

void Character::AddElement(const std::shared_ptr<FTC::Sprite>& sprite, const Name& name, int zOrder)
{
    if (!sprite)
        return;
    addChild(sprite.get(), zOrder, zOrder);
    sprite->setName(name);
    _Parts.insert(name, sprite);
}

void Character::SetFirstPose()
{
    // Only announces the character; no part is posed here.
    Dispatch<sCharacterCreatedEvent>(*this);
}

void Character::SetAnimationData(const Name& folder)
{
    const AnimationCache& cache = *QVLib::cSingleton<AnimationCache>::Instance();
    for (const auto& [name, part] : _Parts)
    {
        if (auto animations = cache.GetAnimationCache(folder, name))
            part->SetAnimationData(std::move(animations));
    }
    _MarkerTable = cache.GetEventCache(folder);
    // Effect positions are of use only with markers, since SelectTimeline() rejects an animation
    // that has no marker record.
    if (_MarkerTable)
        _EffectPositionTable = cache.GetEffectPositionCache(folder);
}

}
