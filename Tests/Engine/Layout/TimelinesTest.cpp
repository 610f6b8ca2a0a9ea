/*
 * Plays animations declared in a layout and checks the nodes' values at chosen moments. Reading
 * the layout ties its timelines to the root node, where Timelines::of finds them. Time counts only
 * while the root is in the running scene, so the tests take it out and put it back to see what
 * stops, restarts or goes on.
 */
#include "Engine/Layout/Timelines.h"

#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/LayoutTest.h"

#include <gmock/gmock.h>

using Timelines = cLayoutTest;

namespace
{

// Three kinds of track: "In" starts by itself, "Spin" loops once it is played, and the scale track
// names no timeline and runs whenever the node enters the scene.
constexpr auto Animated = R"(
    <timeline name="In" autoplay="true"/>
    <timeline name="Spin" loop="true"/>
    <layer>
        <animate timeline="In" property="opacity" keys="0: 0; 1: 1"/>
        <node member="_Mover" at="100, 0" scale="2">
            <animate timeline="In" property="move" keys="0: 0, 0; 1: 80, 0 in"/>
            <animate timeline="In" property="color" keys="0: black; 1: #c80000"/>
            <animate timeline="Spin" property="rotation" keys="0: 0; 1: 360"/>
            <animate timeline="Spin" property="visible" keys="0: true; 0.5: false"/>
            <animate property="scale" keys="0: 0.5; 0.1: 1"/>
        </node>
    </layer>)";

}

TEST_F(Timelines, AutoplayEasesEachPropertyFromTheAuthoredPose)
{
    auto& game = StartEngine();
    const auto root = ShowLayout(Animated);
    const engine::Node& mover = *screen::find("_Mover");
    EXPECT_EQ(root->opacity(), 0);
    // Scale keys multiply the authored scale, so the track starts at 0.5 * 2 = 1 and ends at 2.
    EXPECT_EQ(mover.scaleX(), 1);

    game.step(30);
    EXPECT_NEAR(root->opacity(), 127, 1);
    // Move keys are added to the authored place. Half the time eased "in" is a quarter of the way:
    // 100 + 80 / 4 = 120.
    EXPECT_NEAR(mover.position().x, 120, 0.1);
    EXPECT_NEAR(mover.color().r, 100, 1);
    EXPECT_EQ(mover.scaleX(), 2);
}

TEST_F(Timelines, TimePassesOnlyOnStageAndTheEndHandlerMayRemoveTheRoot)
{
    auto& game = StartEngine();
    engine::Node* root = ReadLayoutFile(WriteLayout(Animated), CreateNodeLoaderLibrary()).get();
    // Holds the root while it belongs to no scene.
    engine::Ref<engine::Node> keeper = root;
    engine::Timelines& timelines = *engine::Timelines::of(*root);
    std::vector<std::string> ended;
    timelines.setEndHandler([&](const std::string& name) {
        EXPECT_EQ(timelines.playingName(), "");
        // The handler clears itself and removes the root, yet goes on to use its captures and the
        // name, so both must last until it returns.
        timelines.setEndHandler(nullptr);
        root->removeFromParent();
        ended.push_back(name);
    });
    game.wait(2);
    // Two seconds would be enough for the one-second timeline, but off stage it has not moved.
    EXPECT_TRUE(ended.empty());

    engine::director().runningScene()->addChild(root);
    // From here the scene is what keeps the root, so the handler's removal may destroy it.
    keeper = nullptr;
    game.wait(2);
    EXPECT_THAT(ended, testing::ElementsAre("In"));
    EXPECT_FALSE(screen::shows("_Mover"));
}

TEST_F(Timelines, ALoopGoesOnAfterItsScreenIsCleanedUpAndShownAgain)
{
    auto& game = StartEngine();
    const auto root = ShowLayout(Animated);
    const engine::Node& mover = *screen::find("_Mover");
    engine::Timelines::of(*root)->play("Spin");
    game.step(45);
    // At 0.75 s the loop is past its key at 0.5, which hides the node.
    EXPECT_FALSE(mover.isVisible());

    root->removeFromParent(true);
    game.wait(0.4f);
    engine::director().runningScene()->addChild(root.get());
    EXPECT_EQ(mover.scaleX(), 1) << "a track without a timeline plays at every entry";
    game.step(30);
    EXPECT_TRUE(mover.isVisible());
    // The 0.4 s off stage do not count: 0.75 + 0.5 = 1.25 s is a quarter into the second round, or
    // 90 degrees.
    EXPECT_NEAR(mover.rotation(), 90, 0.1);
    EXPECT_EQ(engine::Timelines::of(*root)->playingName(), "Spin");
}
