/*
 * Checks how long wrapped engine objects live and how often a callback action fires once it is
 * copied and repeated.
 */
#include "Library/Extension/CallFuncAction.h"

#include "Library/Extension/EngineObject.h"
#include "Tests/Support/SceneTest.h"

using EngineObjects = cSceneTest;

TEST_F(EngineObjects, AWrappedNodeLivesAsLongAsTheEngineOrAPointerHoldsIt)
{
    auto node = WrapEngineObject(Add(_Scene));
    const engine::Ref<engine::Object> witness = engine::make<engine::Object>();
    node->setUserObject(witness);
    // The node holds a second reference to the witness, so a count above 1 means it still exists.
    // The step comes first to let delayed releases happen.
    const auto isAlive = [&] {
        Step();
        return witness->referenceCount() > 1;
    };
    node.reset();
    EXPECT_TRUE(isAlive());
    // A new wrapper made from the plain pointer must be able to hold the node by itself once the
    // scene lets go.
    node = WrapEngineObject(_Scene->children().front().get());
    node->removeFromParent();
    EXPECT_TRUE(isAlive());
    node.reset();
    EXPECT_FALSE(isAlive());
}

TEST_F(EngineObjects, ACopiedCallbackActionCallsOnceForEachRepetition)
{
    namespace actions = engine::actions;
    int calls = 0;
    engine::Action* round = actions::sequence({cCallFuncAction::create(nullptr).get(), actions::delay(0.1f),
                                               cCallFuncAction::create([&calls] { ++calls; }).get()});
    // Runs a clone, so the callback has to survive the copying. The action with a null callback
    // must pass without effect in each round.
    _Scene->runAction(actions::repeat(round->clone(), 3));
    Step(60);
    EXPECT_EQ(calls, 3);
}
