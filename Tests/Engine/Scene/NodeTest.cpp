/*
 * Exercises the node tree: transforms, child order, enter and exit, updates, removal and scene
 * changes, and the view's mapping between frame and design points. Most lifecycle tests use nodes
 * that append a mark to one shared string, "+" for enter, "-" for exit, "u" for update and "~" for
 * destruction, so a single comparison checks both which events happened and their order. Removed
 * nodes are freed during a later step, which is why the tests step before they look for "~".
 */
#include "Engine/Action/Action.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/ParallaxNode.h"
#include "Tests/Support/SceneTest.h"

using namespace engine;

namespace
{

/// Writes down what happens to it, and runs a hook at each event.
struct Witness : Node
{
    Witness(std::string& sharedLog, const char* name) : log(sharedLog) { setName(name); }
    ~Witness() override { log += "~" + name(); }

    // Writes its mark before the base class enters the children, so a parent comes first in the
    // log; the hook runs after them.
    void onEnter() override
    {
        log += "+" + name();
        Node::onEnter();
        entered();
    }

    void onExit() override
    {
        log += "-" + name();
        Node::onExit();
        exited();
    }

    void update(float) override
    {
        log += "u" + name();
        updated();
    }

    std::string& log;
    std::function<void()> entered = [] {};
    std::function<void()> exited = [] {};
    std::function<void()> updated = [] {};
};

// A base of its own, so that it can be listed ahead of the scene fixture. It is then built first
// and destroyed last, and nodes freed along with the fixture can still write to it.
struct Log
{
    std::string log;
};

class Nodes : protected Log, public cSceneTest
{
protected:
    std::string takeLog() { return std::exchange(log, {}); }
};

void expectNear(Point actual, Point expected)
{
    EXPECT_LT((actual - expected).length(), 0.01f) << testing::PrintToString(actual);
}

}

TEST_F(Nodes, TurnClockwiseAndScaleAboutTheirAnchor)
{
    Node* node = Add(_Scene);
    node->setContentSize({100, 40});
    node->setAnchor({0.5f, 0.5f});
    node->setPosition({200, 300});
    node->setScaleX(-2);
    // The anchor, at local (50, 20), sits on (200, 300). The point is 50 to the right of it, which
    // the scale of -2 turns into 100 to the left.
    expectNear(node->toWorld({100, 20}), {100, 300});
    EXPECT_EQ(node->boundingBox(), (Rect{{100, 280}, {200, 40}}));

    node->setScale(1);
    node->setRotation(90);
    Node* child = Add(node);
    child->setPosition({100, 20});
    // The child is 50 to the right of the anchor; a clockwise quarter turn puts it 50 below, at
    // (200, 250).
    expectNear(child->toWorld({}), {200, 250});
    expectNear(child->toLocal(child->toWorld({7, 9})), {7, 9});

    Layer* layer = Add<Layer>(_Scene);
    layer->setPosition({10, 10});
    layer->setScale(0.5f);
    // A layer is placed by its lower left corner but scales about its middle. The 800 by 600 layer
    // has its middle at (410, 310), and half its scaled size less gives (210, 160).
    EXPECT_EQ(layer->boundingBox(), (Rect{{210, 160}, {400, 300}}));
}

TEST_F(Nodes, ChildrenAreOrderedByZThenDepthThenArrival)
{
    const auto order = [this] {
        std::string names;
        for (const Ref<Node>& child : _Scene->children())
            names += child->name();
        return names;
    };
    Node* a = Add<Witness>(_Scene, log, "a");
    Node* b = Add<Witness>(_Scene, log, "b");
    _Scene->addChild(make<Witness>(log, "c"), -1, 7);
    EXPECT_EQ(order(), "cab");
    // Setting the same z again counts as a new arrival, so a moves behind b in the order.
    a->setZOrder(0);
    EXPECT_EQ(order(), "cba");
    // Among equal z, the greater depth comes earlier.
    b->setDepth(1);
    EXPECT_EQ(order(), "cab");
    EXPECT_EQ(_Scene->childByTag(7)->name(), "c");
}

TEST_F(Nodes, EnterAndExitOnceEachWhileCallbacksChangeTheTree)
{
    auto* parent = make<Witness>(log, "p");
    auto* a = Add<Witness>(parent, log, "a");
    auto* b = Add<Witness>(parent, log, "b");
    // Runs while the parent is still entering its children: b is removed before its turn and must
    // log nothing, and the new c must enter once, not twice.
    a->entered = [&] {
        b->removeFromParent();
        Add<Witness>(parent, log, "c");
    };
    a->exited = [&] { a->removeFromParent(); };
    parent->exited = [&] { parent->removeFromParent(); };

    _Scene->addChild(parent);
    EXPECT_EQ(takeLog(), "+p+a+c");
    parent->removeFromParent();
    EXPECT_EQ(takeLog(), "-p-a-c");
    EXPECT_EQ(parent->parent(), nullptr);
    Step();
    // All four nodes, including b, are freed by the step. None was before, so the raw pointers
    // used above stayed valid.
    EXPECT_EQ(std::ranges::count(log, '~'), 4);
}

TEST_F(Nodes, UpdatesPauseOutOfTheSceneAndEndWithACleanUp)
{
    const Ref<Witness> node = Add<Witness>(_Scene, log, "");
    node->scheduleUpdate();
    Step();
    // Passing false keeps the update scheduled, so it resumes when the node returns. The later
    // removal without an argument cleans up, and the node comes back without updates.
    node->removeFromParent(false);
    Step();
    _Scene->addChild(node);
    Step();
    node->removeFromParent();
    _Scene->addChild(node);
    Step();
    EXPECT_EQ(log, "+u-+u-+");
}

TEST_F(Nodes, AreFreedAfterRemovingThemselvesEvenWithWorkPending)
{
    auto* node = Add<Witness>(_Scene, log, "");
    node->scheduleUpdate();
    node->runAction(actions::repeatForever(actions::delay(1)));
    // Captures a plain pointer, since a Ref stored in the node's own hook would keep the node
    // alive for good.
    node->updated = [node] { node->removeFromParent(false); };
    Step(2);
    EXPECT_EQ(log, "+u-~");
}

TEST_F(Nodes, ASceneIsReplacedAtTheEndOfTheTick)
{
    Add<Witness>(_Scene, log, "old");
    Step();
    auto* next = make<Scene>();
    Add<Witness>(next, log, "new");
    director().replaceScene(next);
    EXPECT_EQ(director().runningScene(), _Scene);
    Step();
    EXPECT_EQ(director().runningScene(), next);
    // The old scene exits and is freed before the new one enters.
    EXPECT_EQ(log, "+old-old~old+new");
}

TEST_F(Nodes, ParallaxPlanesFollowAtTheirOwnPace)
{
    auto* parallax = Add<ParallaxNode>(_Scene);
    auto* plane = make<Node>();
    parallax->addPlane(plane, -1, {1, 0.25f}, {5, 10});
    parallax->setPosition({40, -400});
    // Each axis is the parent's position times the ratio plus the offset: 40 * 1 + 5 = 45 and -400
    // * 0.25 + 10 = -90.
    expectNear(plane->toWorld({}), {45, -90});
}

TEST(View, CropsToFillTheFrameAndKeepsThatPictureWhenResized)
{
    View view;
    view.setFrameSize({1280, 720});
    view.setDesignSize({1136, 768});
    // The larger scale, 1280 / 1136, fills the frame. It shows 720 / 1.127, about 639, of the 768
    // design points, so (768 - 639) / 2 = 64.5 are cut off at the top and the bottom.
    expectNear(view.visibleRect().origin, {0, 64.5f});
    expectNear(view.toDesign({0, 0}), {0, 703.5f});
    expectNear(view.toDesign(view.toFrame({300, 200})), {300, 200});

    view.setFrameSize({1136, 1000});
    expectNear(view.visibleRect().origin, {0, 64.5f});
    // The visible part keeps its 1136 by 639 points, now at scale 1 and centred in the taller
    // frame, so the design middle 384 lands on 500.
    expectNear(view.toFrame({1136, 384}), {1136, 500});
}
