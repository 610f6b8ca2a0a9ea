#pragma once

#include "Engine/Core/Geometry.h"

#include <memory>
#include <string>

namespace engine
{

class ActionManager;
class Node;
class Scene;
class Scheduler;
class TouchDispatcher;
class View;

/// The game, as the engine sees it.
class Application
{
public:
    virtual ~Application() = default;

    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
    /// The time that passes in the background, where no frame runs.
    virtual void tickInBackground(float /*seconds*/) {}
    /// The process is about to end, in the background or not.
    virtual void willTerminate() {}
};

/// Owns the running scene and drives each frame: scheduler, actions, scene change, drawing, release pool.
class Director
{
public:
    static Director& instance();

    /// Takes the application and tells it that launching has finished.
    bool launch(std::unique_ptr<Application> application);
    /// Null before launch.
    Application* application() const;

    /// Advances the game by the given time, unless the animation is stopped: then only the application hears of it.
    void tick(float seconds);
    /// Draws into the host's context. Returns false, having drawn nothing, when the picture is the same as the last.
    bool drawFrame(bool force = false);
    /// True once a frame has been drawn, and so once the host has a context in which shaders compile. A headless run
    /// draws nothing until it is asked for a picture.
    bool hasDrawn() const;
    void stopAnimation();
    void startAnimation();
    /// The pace that the host is asked to keep.
    float frameInterval() const;
    void setFrameInterval(float seconds);

    Scene* runningScene() const;
    /// The first scene runs at once; a later one from the end of the current tick.
    void replaceScene(Scene* scene);
    /// Drawn over every scene and kept across scene changes: message boxes and the host's own signals.
    Node& overlay() const;

    View& view() const;
    Scheduler& scheduler() const;
    ActionManager& actionManager() const;
    TouchDispatcher& touchDispatcher() const;

    /// The whole design area, and the part of it that the display shows.
    Size windowSize() const;
    Size visibleSize() const;
    Point visibleOrigin() const;
    /// Texture pixels for each point.
    float contentScale() const { return 1; }
    /// 2 with the HD resources, 1 with the SD ones; lengths written in code are multiplied by it.
    float resourceScale() const;
    void setResourceScale(float scale);

    /// Forgets the cached textures and the like that nothing uses any more.
    void purgeCaches();

private:
    Director();

    struct State;
    State* _state;
};

inline Director& director()
{
    return Director::instance();
}

}
