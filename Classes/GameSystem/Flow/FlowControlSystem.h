/*
 * Lets the Lua flow script step in at fixed points of the game. The script registers a handler
 * through a setter, and the game later calls the matching Notify method with what it wants to do
 * next. All of these go through one private Notify, which runs the handler and then, if allowed,
 * the continuation, before it returns.
 */
#pragma once

#include "Engine/Lua/LuaEngine.h"
#include "Library/QVLib/Singleton.h"
#include "Library/QVLib/String.h"

#include <functional>
#include <memory>

// A forward declaration is enough here, because a shared_ptr member may point to an incomplete
// type.
class cFlowScriptLauncher;

/// The points at which the game asks the flow script before it goes on.
/// A handler that returns anything but zero takes over: the caller's continuation is skipped.
class cFlowControlSystem
{
public:
    using Continuation = std::function<void()>;

    static constexpr char SCRIPT_FILE[] = "Script/main.zem";

    /// Runs the flow script; false when it, or the base script, cannot be read.
    bool SetUp();

    // Each event has one slot, so setting a handler again replaces the one before.
    void SetOnGameLoadedHandle(engine::LuaFunction handler) { _OnGameLoaded = handler; }
    void SetOnStoryEndedHandle(engine::LuaFunction handler) { _OnStoryEnded = handler; }
    void SetOnShowMainMenuHandle(engine::LuaFunction handler) { _OnShowMainMenu = handler; }
    void SetOnBattleSetupHandle(engine::LuaFunction handler) { _OnBattleSetup = handler; }
    void SetOnBattleStartedHandle(engine::LuaFunction handler) { _OnBattleStarted = handler; }
    void SetOnBattleEndedHandle(engine::LuaFunction handler) { _OnBattleEnded = handler; }
    void SetOnMysteryFinishedHandle(engine::LuaFunction handler) { _OnMysteryFinished = handler; }
    void SetOnTavernFinishedHandle(engine::LuaFunction handler) { _OnTavernFinished = handler; }

    // Nothing tells the caller that the script took over, so whatever the script may hold back
    // belongs in the continuation; code after the call runs in either case. If a handler returns
    // 1, next is dropped; if it returns 0, next runs at once. Without next, the handler is still
    // called and its answer has no effect.
    void NotifyOnGameLoaded(const Continuation& next = nullptr) const { Notify(_OnGameLoaded, next); }
    void NotifyOnStoryEnded(const Continuation& next = nullptr) const { Notify(_OnStoryEnded, next); }
    void NotifyOnShowMainMenu(const Continuation& next = nullptr) const { Notify(_OnShowMainMenu, next); }
    void NotifyOnBattleSetup(const Continuation& next = nullptr) const { Notify(_OnBattleSetup, next); }
    void NotifyOnBattleStarted(const Continuation& next = nullptr) const { Notify(_OnBattleStarted, next); }
    void NotifyOnBattleEnded(const Continuation& next = nullptr) const { Notify(_OnBattleEnded, next); }
    void NotifyOnMysteryFinished(const Continuation& next = nullptr) const { Notify(_OnMysteryFinished, next); }
    void NotifyOnTavernFinished(const Continuation& next = nullptr) const { Notify(_OnTavernFinished, next); }

private:
    static void Notify(engine::LuaFunction handler, const Continuation& next);

    // Empty until SetUp; held here so that the launcher lives on after the script has been read.
    std::shared_ptr<cFlowScriptLauncher> _Launcher;
    engine::LuaFunction _OnGameLoaded;
    engine::LuaFunction _OnStoryEnded;
    engine::LuaFunction _OnShowMainMenu;
    engine::LuaFunction _OnBattleSetup;
    engine::LuaFunction _OnBattleStarted;
    engine::LuaFunction _OnBattleEnded;
    engine::LuaFunction _OnMysteryFinished;
    engine::LuaFunction _OnTavernFinished;
};
