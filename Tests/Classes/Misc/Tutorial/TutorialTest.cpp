/*
 * Checks that a tutorial spotlight holds back input, hands a tap on to its target where asked to,
 * and then runs its callback. The fixture sets up a tagged target, another button and a list, and
 * the buttons and the callbacks write to one list of events. That list shows which presses got
 * through and in what order. Other tests look at the shape of the hole, the search for the tag and
 * a Lua script that chains several steps.
 */
#include "Classes/Misc/Tutorial/Tutorial.h"

#include "Engine/Lua/LuaEngine.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/View.h"
#include "Engine/Widget/ScrollView.h"
#include "Shell/Host/Host.h"
#include "Tests/Support/GameTest.h"

#include <lua.hpp>

namespace
{

constexpr int TARGET_TAG = 77;
constexpr engine::Point TARGET_PLACE{300, 250};
constexpr engine::Point ELSEWHERE{800, 500};

using Events = std::vector<std::string>;

/// A cropped display with a tagged button, and another button and a list away from it.
class Tutorial : public cGameTest
{
protected:
    void SetUp() override
    {
        _Options.size = {1280, 720};
        StartOnEmptyScene();
        AddButton("target", TARGET_PLACE)->setTag(TARGET_TAG);
        AddButton("other", ELSEWHERE);
        _List = engine::make<engine::ScrollView>();
        _List->setContainerSize({4000, 4000});
        engine::director().runningScene()->addChild(_List);
    }

    // Each button writes its name when pressed, so a press that slips past the spotlight is seen.
    // The scene owns the button, and the returned pointer is valid while it stays there.
    engine::Node* AddButton(const std::string& name, engine::Point place)
    {
        auto* button = engine::make<engine::ControlButton>();
        button->setContentSize({100, 50});
        button->setPosition(place);
        button->addHandler(engine::ControlEvent::TouchUpInside, [this, name](auto&, auto) { _Events.push_back(name); });
        engine::director().runningScene()->addChild(button);
        return button;
    }

    void ShowStep(int tag, bool replaysTap, bool takesWholeScreen, const char* message = "Tap here")
    {
        // The callback notes "early" if the tutorial is still on screen when it runs, so "ended"
        // also proves that it was removed first.
        cTutorial::Create()->ShowSpotlight(
            tag, eSpotlightType::Stretch, eSpotlightDisplayType::Both, replaysTap, takesWholeScreen, message,
            [this] { _Events.push_back(screen::shows("cTutorial") ? "early" : "ended"); });
    }

    void TapAndWait(engine::Point point)
    {
        Game().tapAt(point);
        // The extra steps give the spotlight time to pass on the tap and finish before the events
        // are compared.
        Game().step(5);
    }

    Events _Events;
    engine::ScrollView* _List = nullptr;
};

TEST_F(Tutorial, ASpotlightLetsOnlyItsTargetBeTappedAndThenEnds)
{
    ShowStep(TARGET_TAG, true, false);
    TapAndWait(ELSEWHERE);
    // Would scroll the list if the spotlight let it through; the offset must stay at zero.
    Game().drag({700, 400}, {500, 300});
    EXPECT_EQ(_Events, Events{});
    EXPECT_EQ(_List->contentOffset(), engine::Point{});
    EXPECT_TRUE(screen::showsText("Tap here"));

    // Beside the button, but within the hole.
    TapAndWait(TARGET_PLACE + engine::Point{56, 0});
    // The button reaches 50 from its centre and the hole 60, so a tap at 56 misses the button but
    // still presses it through the spotlight. The press comes before the callback.
    EXPECT_EQ(_Events, (Events{"target", "ended"}));
}

TEST_F(Tutorial, AWholeScreenStepWithoutReplayEndsOnAnyTapAndPressesNothing)
{
    ShowStep(TARGET_TAG, false, true, "");
    EXPECT_FALSE(screen::shows("_SpotlightMessageBox"));
    TapAndWait(ELSEWHERE);
    EXPECT_EQ(_Events, Events{"ended"});
}

TEST_F(Tutorial, ATapBeforeAStepHasHandedOnIsHeldBackAndTheNextStepWaitsForItsOwn)
{
    for (const bool replaysTap : {true, false})
    {
        SCOPED_TRACE(replaysTap ? "replayed" : "not replayed");
        _Events.clear();
        // The callback opens the second step itself, so that step appears while the first is still
        // handing over.
        cTutorial::Create()->ShowSpotlight(TARGET_TAG, eSpotlightType::Stretch, eSpotlightDisplayType::Both, replaysTap,
                                           false, "First", [this, replaysTap] {
                                               _Events.push_back("first");
                                               ShowStep(TARGET_TAG, replaysTap, false, "Second");
                                           });
        // A quick second tap elsewhere, pressed before the first step has run its callback.
        Game().press(TARGET_PLACE);
        // The release and the next press go straight to the host with no step between them, so
        // both are waiting when the game next runs. The host takes points of the window's frame,
        // hence the conversion.
        Game().host().pointerUp(engine::director().view().toFrame(TARGET_PLACE));
        Game().host().pointerDown(engine::director().view().toFrame(ELSEWHERE));
        Game().step();
        Game().release(ELSEWHERE);
        // "other" appears in neither case: the quick tap is held back, and it does not end the
        // second step either.
        EXPECT_EQ(_Events, replaysTap ? (Events{"target", "first"}) : Events{"first"});
        EXPECT_TRUE(screen::showsText("Second"));

        TapAndWait(TARGET_PLACE);
        // Just the last event is compared, because a replayed tap writes "target" before it.
        EXPECT_EQ(_Events.back(), "ended");
        EXPECT_FALSE(screen::shows("cTutorial"));
    }
}

TEST_F(Tutorial, AStepWhoseTargetIsMissingIsSkippedOnTheNextTick)
{
    // No node has this tag. The step does not run its callback at once, from inside the call that
    // shows it, but on a later tick, and it reports one problem.
    ShowStep(TARGET_TAG + 1, true, false);
    EXPECT_EQ(_Events, Events{});
    Game().step(2);
    EXPECT_EQ(_Events, Events{"ended"});
    EXPECT_EQ(Game().takeProblems().size(), 1u);
}

TEST_F(Tutorial, TheHoleTakesItsShapeFromTheTypeAndTheMessageKeepsClearOfIt)
{
    // The target is 100 by 50 and the hole is 1.2 times as large. Stretch keeps both sides, 120 by
    // 60; Cover makes a square of the longer side, 120; Fit makes one of the shorter, 60.
    const std::pair<eSpotlightType, engine::Size> cases[] = {
        {eSpotlightType::Cover, {120, 120}}, {eSpotlightType::Fit, {60, 60}}, {eSpotlightType::Stretch, {120, 60}}};
    for (const auto& [type, size] : cases)
    {
        const auto spotlight = cSpotlight::Create(TARGET_TAG, type, eSpotlightDisplayType::None, false, false, nullptr);
        EXPECT_NEAR(spotlight->GetHole().size.width, size.width, 0.01);
        EXPECT_NEAR(spotlight->GetHole().size.height, size.height, 0.01);
    }

    ShowStep(TARGET_TAG, false, false);
    // The target lies at a height of 250, so the message has to stand well above it.
    EXPECT_GT(screen::centreOf(*screen::find("_SpotlightMessageBox")).y, 500);
}

TEST_F(Tutorial, ATagIsSoughtAmongChildrenBeforeGrandchildren)
{
    engine::Node* target = engine::director().runningScene()->childByTag(TARGET_TAG);
    auto* holder = engine::make<engine::Node>();
    holder->addChild(engine::make<engine::Node>(), 0, TARGET_TAG);
    // The order of -1 puts the holder ahead of the target, so a search that went into each child's
    // own children first would find the wrong node.
    engine::director().runningScene()->addChild(holder, -1);
    EXPECT_EQ(cSpotlight::FindUITag(TARGET_TAG).get(), target);
    target->removeFromParent();
    // With the target gone, the search goes one level deeper and finds the node in the holder.
    EXPECT_EQ(cSpotlight::FindUITag(TARGET_TAG)->parent(), holder);
}

TEST_F(Tutorial, TheFlowScriptChainsANoticeASpotlightAndTheRatingPrompt)
{
    // Each step is started by the callback of the one before. The callbacks run long after the
    // script has returned, and the flow object lives on because they capture it. The 77 is
    // TARGET_TAG.
    constexpr char script[] = R"(
        local flow = cFlow()
        flow:ShowNotice(function()
            flow:ShowSpotlight(function() flow:ShowRating() end, 77, 0, true, "Tap here", 3)
        end, "_priest", "NAME_MAIN_CHARACTER", "Hello||Goodbye"))";
    ASSERT_EQ(luaL_dostring(engine::LuaEngine::instance().state(), script), 0);

    // The first tap turns the notice's page and the second ends it. Both land right over the
    // target, which must not be pressed.
    TapAndWait(TARGET_PLACE);
    EXPECT_TRUE(screen::showsText("Goodbye"));
    TapAndWait(TARGET_PLACE);
    EXPECT_EQ(_Events, Events{});
    // Tapping the hole presses the target and ends the spotlight, whose callback brings up the
    // rating prompt.
    Game().tap("_HoleButton");
    Game().tap("cRatingUI > OK");
    EXPECT_EQ(_Events, Events{"target"});
    EXPECT_FALSE(screen::shows("cRatingUI"));
}

}
