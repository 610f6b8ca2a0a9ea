/*
 * Runs actions on nodes of a live scene and checks where the nodes stand after a known number of
 * frames. Sixty steps make one second, so Step(15) is a quarter of a second, while tick passes one
 * frame of a chosen length. Callback actions append to a shared log, whose text shows which
 * actions ran and in which order. The tests also remove nodes, swap managers and stop actions
 * midway, since running actions must cope with that.
 */
#include "Engine/Action/Action.h"

#include "Engine/Action/ActionManager.h"
#include "Engine/Action/Scheduler.h"
#include "Tests/Support/SceneTest.h"

using namespace engine;
using namespace engine::actions;

namespace
{

class Actions : public cSceneTest
{
protected:
    Action* note(const char* text)
    {
        // Only the pointer is captured, so the text must outlive the action, as string literals
        // do.
        return call([this, text] { log += text; });
    }

    Node* node = Add(_Scene);
    std::string log;
};

}

TEST_F(Actions, RunSideBySideAndEndExactlyOnTheirGoal)
{
    node->runAction(moveTo(0.5f, {100, 33.3f}));
    node->runAction(scaleTo(0.5f, 3, -1));
    node->runAction(fadeIn(0.5f));
    // The fade sets its start value at once, before the first frame.
    EXPECT_EQ(node->opacity(), 0);
    Step(15);
    EXPECT_NEAR(node->position().x, 50, 0.01);
    EXPECT_NEAR(node->scaleX(), 2, 0.01);
    EXPECT_NEAR(node->opacity(), 128, 1);
    Step(15);
    // Compared exactly: the last step must set the goal itself and not a sum of rounded parts.
    EXPECT_EQ(node->position(), (Point{100, 33.3f}));
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_EQ(node->actionManager()->countRunning(node), 0);
}

TEST_F(Actions, NeverFinishInsideTheCallThatStartsThemAndFinishInOrder)
{
    // The move of no length and both callbacks fit into one frame, but "c" is started during that
    // frame and waits for the next.
    node->runAction(sequence({moveTo(0, {1, 1}), note("a"), call([this] { node->runAction(note("c")); })}));
    node->runAction(note("b"));
    EXPECT_EQ(log, "");
    Step();
    EXPECT_EQ(log, "ab");
    Step();
    EXPECT_EQ(log, "abc");
}

TEST_F(Actions, ALongFrameSkipsNoStepOfARepeatedSequence)
{
    node->setPosition({7, 7});
    Action* shake = sequence({moveBy(0.05f, {50, 0}), moveBy(0.05f, {-50, 0}), note(".")});
    node->runAction(sequence({repeat(shake, 6), note("!")})->clone());
    // One round lasts 0.1 s, so 0.325 s holds three rounds and half of the fourth's first move: 7
    // + 25 = 32.
    director().tick(0.325f);
    EXPECT_EQ(log, "...");
    EXPECT_NEAR(node->position().x, 32, 0.01);
    director().tick(10);
    EXPECT_EQ(log, "......!");
    EXPECT_NEAR(node->position().x, 7, 0.001);
}

TEST_F(Actions, AnEndlessRepeatOfNoLengthRunsOnceAFrame)
{
    // A round takes no time, so repeating until the frame is used up would never end.
    node->runAction(repeatForever(note(".")));
    Step(3);
    EXPECT_EQ(log, "...");
}

TEST_F(Actions, ASplinePassesItsPointsAndAnEasedMoveStartsSlowly)
{
    Node* eased = Add(_Scene);
    // A quarter of the way at rate 2 gives 0.5 * (2 * 0.25)^2 = 0.125, and 0.125 * 80 = 10.
    eased->runAction(easeInOut(moveBy(1, {80, 0}), 2));
    // A quarter of the way is the middle of the first stretch, where the curve has y = 9 * 80 / 16
    // = 45; a straight line would give 40.
    node->runAction(splineThrough(1, {{0, 0}, {40, 80}, {80, 0}}, 0));
    Step(15);
    EXPECT_NEAR(eased->position().x, 10, 0.01);
    EXPECT_NEAR(node->position().y, 45, 0.01);
    Step(15);
    EXPECT_NEAR(node->position().y, 80, 0.01);
    Step(30);
    EXPECT_EQ(node->position(), (Point{80, 0}));
}

TEST_F(Actions, WaitOutOfTheSceneButRunWhileHidden)
{
    // Keeps the node alive while it has no parent. Removal with false leaves its actions in place.
    const Ref<Node> held = node;
    node->setVisible(false);
    node->runAction(note("a"));
    node->removeFromParent(false);
    node->runAction(note("b"));
    Step();
    EXPECT_EQ(log, "");
    _Scene->addChild(node);
    Step();
    EXPECT_EQ(log, "ab");
}

TEST_F(Actions, ACallbackMayRemoveItsOwnNodeAndOthers)
{
    Node* other = Add(_Scene);
    // The first callback empties the scene in mid-frame, which must silence the rest of its own
    // sequence, the node's second action and the other node's.
    node->runAction(sequence({call([this] { _Scene->removeAllChildren(); }), delay(0.1f), note("late")}));
    node->runAction(note("second"));
    other->runAction(note("other"));
    Step(20);
    EXPECT_EQ(log, "");
}

TEST_F(Actions, FollowTheSpeedAndPauseOfTheirOwnManager)
{
    const Ref<Scheduler> scheduler = make<Scheduler>();
    auto* manager = make<ActionManager>();
    scheduler->scheduleUpdate(manager, [manager](float seconds) { manager->tick(seconds); });
    scheduler->setTimeScale(2);
    node->setActionManager(manager);
    node->runAction(moveBy(1, {100, 0}));
    // Setting the same manager again must not stop the running move.
    node->setActionManager(manager);

    Step(5);
    const Scheduler::Targets paused = scheduler->pauseAll();
    scheduler->tick(0.25f);
    EXPECT_EQ(node->position().x, 0);
    scheduler->resume(paused);
    // 0.25 s at double speed is half of the one-second move.
    scheduler->tick(0.25f);
    EXPECT_EQ(node->position().x, 50);
}

TEST_F(Actions, AStoppedActionStaysWhereItStoodAndTheOthersRunOn)
{
    const Ref<Action> move(moveTo(1, {100, 0}));
    Node* other = Add(_Scene);
    node->runAction(move.get());
    node->runAction(fadeIn(1));
    other->runAction(moveTo(1, {0, 60}));
    Step(30);
    // This node does not run the action, so the call must leave its own move alone.
    other->stopAction(move.get());
    node->stopAction(move.get());
    Step(30);
    EXPECT_NEAR(node->position().x, 50, 0.01);
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_EQ(other->position(), (Point{0, 60}));
    node->stopAction(move.get());
    EXPECT_EQ(node->actionManager()->countRunning(node), 0);
}
