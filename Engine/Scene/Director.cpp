/*
 * Runs the game's frame loop over one shared state. tick() advances time, changes the scene and
 * drains the release pool; drawFrame() then collects the scene and overlay into a list of quads
 * and hands it to the renderer only if it differs from the last one or is forced. The remaining
 * methods give access to that state.
 */
#include "Engine/Scene/Director.h"

#include "Engine/Action/ActionManager.h"
#include "Engine/Action/Scheduler.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/View.h"

namespace engine
{

struct Director::State
{
    void switchScene();
    DrawList paint();

    std::unique_ptr<Application> application;
    View view;
    Scheduler scheduler;
    ActionManager actionManager;
    TouchDispatcher touchDispatcher;
    Renderer renderer;
    // The last picture drawn, against which drawFrame() compares the next.
    DrawList shown;
    Ref<Scene> scene;
    // Holds the requested scene alive until switchScene() takes it; a later request replaces it.
    Ref<Scene> nextScene;
    Node overlay;
    bool animating = true;
    bool hasDrawn = false;
    float frameInterval = 1.f / 60;
    float resourceScale = 1;
};

void Director::State::switchScene()
{
    // Cleared before any callback runs, so a scene that calls replaceScene() from onExit() or
    // onEnter() has its request kept for the next switch.
    const Ref<Scene> next = std::exchange(nextScene, nullptr);
    if (!next || next.get() == scene.get())
        return;
    if (scene)
    {
        scene->onExit();
        scene->cleanUp();
    }
    scene = next;
    scene->onEnter();
}

DrawList Director::State::paint()
{
    DrawList list{view.frameSize(), {}};
    // Successive frames tend to be alike, so the last count serves as a guess.
    list.quads.reserve(shown.quads.size());
    const Transform worldToPixels{{view.scale(), 0}, {0, view.scale()}, view.viewport().origin};
    Canvas canvas(list, worldToPixels, worldToPixels.apply(view.visibleRect()));
    if (scene)
        scene->visit(canvas);
    // Visited after the scene, so that its quads come later in the list and lie on top.
    overlay.visit(canvas);
    return list;
}

Director::Director() : _state(new State) {}

Director& Director::instance()
{
    // Never destroyed, since nodes that static objects hold still need it at exit.
    static auto* const director = new Director;
    return *director;
}

bool Director::launch(std::unique_ptr<Application> application)
{
    // Stored before the call, so that application() already works inside didFinishLaunching().
    _state->application = std::move(application);
    return _state->application && _state->application->didFinishLaunching();
}

Application* Director::application() const
{
    return _state->application.get();
}

void Director::tick(float seconds)
{
    // While stopped, no scene change takes place and the release pool is not drained either.
    if (!_state->animating)
    {
        if (_state->application)
            _state->application->tickInBackground(seconds);
        return;
    }
    _state->scheduler.tick(seconds);
    _state->actionManager.tick(seconds);
    // Comes after the scheduler and the actions, so that a scene replaced from one of their
    // callbacks is not torn down while they still run.
    _state->switchScene();
    drainReleasePool();
}

bool Director::drawFrame(bool force)
{
    // The picture is collected even when it turns out to be unchanged; only the rendering is
    // saved.
    DrawList list = _state->paint();
    if (!force && list == _state->shown)
        return false;
    _state->shown = std::move(list);
    _state->renderer.draw(_state->shown);
    _state->hasDrawn = true;
    return true;
}

bool Director::hasDrawn() const
{
    return _state->hasDrawn;
}

void Director::stopAnimation()
{
    _state->animating = false;
}

void Director::startAnimation()
{
    _state->animating = true;
}

float Director::frameInterval() const
{
    return _state->frameInterval;
}

void Director::setFrameInterval(float seconds)
{
    _state->frameInterval = seconds;
}

Scene* Director::runningScene() const
{
    return _state->scene;
}

void Director::replaceScene(Scene* scene)
{
    _state->nextScene = scene;
    // Until the switch at the end of a tick, runningScene() still gives the old scene.
    if (!_state->scene)
        _state->switchScene();
}

Node& Director::overlay() const
{
    // No scene contains the overlay, so it is entered here when first asked for. switchScene()
    // leaves it alone, so it stays entered.
    if (!_state->overlay.isInScene())
        _state->overlay.onEnter();
    return _state->overlay;
}

View& Director::view() const
{
    return _state->view;
}

Scheduler& Director::scheduler() const
{
    return _state->scheduler;
}

ActionManager& Director::actionManager() const
{
    return _state->actionManager;
}

TouchDispatcher& Director::touchDispatcher() const
{
    return _state->touchDispatcher;
}

Size Director::windowSize() const
{
    return view().designSize();
}

Size Director::visibleSize() const
{
    return view().visibleRect().size;
}

Point Director::visibleOrigin() const
{
    return view().visibleRect().origin;
}

float Director::resourceScale() const
{
    return _state->resourceScale;
}

void Director::setResourceScale(float scale)
{
    _state->resourceScale = scale;
}

void Director::purgeCaches()
{
    Texture::purgeUnused();
}

}
