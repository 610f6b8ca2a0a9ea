#pragma once

#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/View.h"

#include <gtest/gtest.h>

namespace engine
{

void PrintTo(Point point, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

}

/// An empty running scene of 800 x 600 points, without Java, files or drawing.
class cSceneTest : public testing::Test
{
protected:
    cSceneTest();
    ~cSceneTest() override;

    /// Makes a node as a child of the given one.
    template <class T = engine::Node, class... Arguments>
    static T* Add(engine::Node* parent, Arguments&&... arguments)
    {
        T* node = engine::make<T>(std::forward<Arguments>(arguments)...);
        parent->addChild(node);
        return node;
    }

    /// Frames of 1/60 s.
    static void Step(int frames = 1);
    static void Press(engine::Point point, int finger = 0);
    static void MoveTo(engine::Point point, int finger = 0);
    static void Release(engine::Point point, int finger = 0);
    static void Tap(engine::Point point, int finger = 0);

    engine::Scene* _Scene;
    engine::TouchDispatcher& _Touches = engine::director().touchDispatcher();
};
