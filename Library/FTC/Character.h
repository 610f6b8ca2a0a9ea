#pragma once

#include "Engine/Scene/Sprite.h"
#include "Library/FTC/AnimationData.h"
#include "Library/FTC/Events.h"

namespace FTC
{

class Sprite;

/// A cut-out figure that plays named animations, announces their markers and starts one-shot effects.
class Character : public engine::Sprite, public QVLib::cEventDispatcher
{
public:
    using Name = QVLib::cBasicString;

    /// The path of a character folder, ending in a slash. Empty when the folder cannot be read.
    static std::shared_ptr<Character> createFromXMLFile(const Name& path);

    /// Despite their names these hold the seconds between two frames, for all characters.
    static void ConfigureFPS(float seconds);
    static float GetFPS();

    Character();
    ~Character() override;

    /// A queued animation follows the running one. The effect, a folder or empty, starts on the effect frame.
    void PlayAnimation(const Name& name, bool loop, bool queue, const Name& effect);
    /// Keeping the phase carries the time past the end of an animation over into its queued successor.
    void PlayAnimation(Name name, bool loop, bool queue, bool keepPhase, const Name& effect);
    /// Starts the effect at once.
    void PlayAnimationSyncEffect(const Name& name, bool loop, bool queue, const Name& effect);
    void StopAnimation();
    void PauseAnimation() { _IsPaused = true; }
    void ResumeAnimation() { _IsPaused = false; }
    /// Stands still on one frame of an animation.
    void PlayFrame(int index, const Name& name);

    /// The point is in the parent's space. Replaces the last effect, which then sends no event.
    void PlayEffect(engine::Point point, const Name& folder);
    void AddEffect(const Name& folder);

    const Name& GetCurrentAnimationName() const { return _AnimationName; }
    int GetCurrentFrame() const { return _Frame; }
    /// Empty outside the dispatch of a marker.
    const Name& GetCurrentMarkerName() const { return _MarkerName; }
    /// In frames; -1 for an unknown name, and 0 when the character has no animations at all.
    int GetDurationForAnimation(const Name& name) const;

    std::shared_ptr<FTC::Sprite> GetChildByName(const Name& name) const;
    void ChangeChildTexture(const Name& name, engine::Texture* texture);
    /// Runs a copy of the action on every part.
    void RunAction(const engine::Action& action);
    void ReorderChildren();

    void AddElement(const std::shared_ptr<FTC::Sprite>& sprite, const Name& name, int zOrder);
    void SetFirstPose();
    void SetAnimationData(const Name& folder);

    void update(float seconds) override;

private:
    void RecordPendingEffect(const Name& animation, const Name& effect);
    void SelectPartAnimations();
    bool SelectTimeline();
    void WrapPhase();
    void PassLastFrame();
    void PlayFrame(bool withMarkers);
    void NotifySkippedAnimationEvent(int first, int end);
    void NotifyMarkers(int first, int end);
    void NotifyAnimationEvent(const EventInfo& marker);
    void StartEffectDueIn(int first, int end);
    void RemoveEffect();

    static float _FrameInterval;

    QVLib::cHashMap<Name, std::shared_ptr<FTC::Sprite>> _Parts;
    std::shared_ptr<const MarkerTable> _MarkerTable;
    std::shared_ptr<const EffectPositionTable> _EffectPositionTable;

    Name _AnimationName;
    Name _MarkerName;
    std::weak_ptr<const AnimEvent> _Markers;
    std::weak_ptr<const EffectPositionInfo> _EffectPosition;
    int _Frame = 0;
    /// 0 while nothing plays.
    int _FrameCount = 0;
    float _Elapsed = 0;
    bool _IsLooping = false;
    bool _IsPaused = true;
    /// An animation without frames was asked for: whoever waits for its end is told on the next update.
    bool _IsEndDue = false;

    Name _QueuedName;
    bool _IsQueuedLooping = false;

    std::shared_ptr<Character> _Effect;
    QVLib::EventHandlerPtr _EffectHandler;
    QVLib::cMap<std::shared_ptr<const EffectPositionInfo>, Name> _PendingEffects;
};

}
