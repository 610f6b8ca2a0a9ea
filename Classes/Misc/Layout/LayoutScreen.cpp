/*
 * Carries a layout screen from loading to closing: members and handlers are matched by name while
 * the file is read, then the screen is shown, plays timelines and is removed. GetBinder() fills
 * the binder at the first lookup, and onLayoutLoaded() drops it before OnLoaded() runs. Button
 * handlers and wrapped callbacks watch _Lifetime, which dies with the screen, and do nothing after
 * that.
 */
#include "Classes/Misc/Layout/LayoutScreen.h"

#include "Engine/Core/Log.h"
#include "Engine/Layout/Timelines.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"

namespace
{

// The added reference is given back by releaseLater(), so the object outlives a removal that drops
// the last other one.
void KeepUntilFrameEnds(engine::Object& object)
{
    object.retain();
    object.releaseLater();
}

}

void cLayoutOwner::Show()
{
    engine::Scene* scene = engine::director().runningScene();
    if (scene && !_Self.parent())
        scene->addChild(&_Self);
}

void cLayoutOwner::Close()
{
    // Must come before the removal, which may drop the last reference.
    KeepUntilFrameEnds(_Self);
    _Self.removeFromParent(true);
}

void cLayoutOwner::PlayTimeline(const std::string& name)
{
    if (auto* timelines = engine::Timelines::of(_Self))
        timelines->play(name);
    else
        engine::logError("The layout has no timeline \"" + name + "\"");
}

void cLayoutOwner::ReplayAutoplayTimeline()
{
    if (auto* timelines = engine::Timelines::of(_Self))
        timelines->replayAutoplay();
}

std::string cLayoutOwner::GetPlayingTimeline() const
{
    const auto* timelines = engine::Timelines::of(_Self);
    return timelines ? timelines->playingName() : std::string();
}

// A layout without timelines drops the handler, so CloseAfterTimeline() needs a layout that has
// them.
void cLayoutOwner::SetTimelineEndHandler(std::function<void(const std::string&)> handler)
{
    if (auto* timelines = engine::Timelines::of(_Self))
        timelines->setEndHandler(std::move(handler));
}

bool cLayoutOwner::assignMember(const std::string& name, engine::Node& node)
{
    return GetBinder().Assign(name, node);
}

engine::ControlHandler cLayoutOwner::resolveHandler(const std::string& name)
{
    engine::ControlHandler handler = GetBinder().FindHandler(name);
    if (!handler)
        return nullptr;
    // A button that was moved to another parent may outlive its screen.
    return [this, lifetime = std::weak_ptr(_Lifetime), handler](engine::ControlButton& sender,
                                                                engine::ControlEvent event) {
        if (lifetime.expired())
            return;
        // The handler may close the screen, which has to exist until the call has returned.
        KeepUntilFrameEnds(_Self);
        handler(sender, event);
    };
}

void cLayoutOwner::onLayoutLoaded()
{
    // Handlers already resolved hold their own copies, so buttons work on without the binder.
    _Binder.reset();
    OnLoaded();
}

std::function<void()> cLayoutOwner::WhileAlive(std::function<void()> callback) const
{
    return [lifetime = std::weak_ptr(_Lifetime), callback = std::move(callback)] {
        if (!lifetime.expired())
            callback();
    };
}

std::string cLayoutOwner::GetLayoutPath(const std::string& className)
{
    return "UI/CCB/" + className.substr(1) + ".ccbi";
}

void cLayoutOwner::ReportWrongRoot(const std::string& path, const std::string& className)
{
    engine::logError(path + ": the root is not a " + className);
}

const cLayoutBinder& cLayoutOwner::GetBinder()
{
    // Built on demand, because a virtual Bind() called from the base constructor would not reach
    // the screen's override.
    if (!_Binder)
    {
        _Binder = std::make_unique<cLayoutBinder>();
        Bind(*_Binder);
    }
    return *_Binder;
}

void cLayoutOwner::CloseAfterTimeline(const std::string& name, std::function<void()> onClosed)
{
    SetTimelineEndHandler([this, name, onClosed = std::move(onClosed)](const std::string& ended) {
        if (ended != name)
            return;
        // Cleared before closing, so that a later end of the same timeline cannot close the screen
        // twice.
        SetTimelineEndHandler(nullptr);
        Close();
        if (onClosed)
            onClosed();
    });
}
