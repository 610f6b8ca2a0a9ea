/*
 * Gives tests an engine scene that they advance frame by frame through Step. Touches go straight
 * to the director's dispatcher, turned from design into frame coordinates. The director outlives
 * each test, so the destructor empties the scene and the overlay and enables touches again.
 */
#include "Tests/Support/SceneTest.h"

using engine::director;

// GoogleTest finds this by argument-dependent lookup, so it must be in the namespace of Point.
void engine::PrintTo(Point point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

// The plus turns each channel into an int, so that 65 prints as a number and not as the letter A.
void engine::PrintTo(Color color, std::ostream* out)
{
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

cSceneTest::cSceneTest()
{
    director().view().setFrameSize({800, 600});
    director().view().setDesignSize({800, 600});
    _Scene = engine::make<engine::Scene>();
    director().replaceScene(_Scene);
    Step();
}

cSceneTest::~cSceneTest()
{
    director().runningScene()->removeAllChildren();
    director().overlay().removeAllChildren();
    _Touches.setEnabled(true);
    // Comes last, so that what the removals above leave in the pool does not linger into the next
    // test.
    engine::drainReleasePool();
}

void cSceneTest::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        director().tick(1.f / 60);
}

void cSceneTest::Press(engine::Point point, int finger)
{
    director().touchDispatcher().begin(finger, director().view().toFrame(point));
}

void cSceneTest::MoveTo(engine::Point point, int finger)
{
    director().touchDispatcher().move(finger, director().view().toFrame(point));
}

void cSceneTest::Release(engine::Point point, int finger)
{
    director().touchDispatcher().end(finger, director().view().toFrame(point));
}

void cSceneTest::Tap(engine::Point point, int finger)
{
    Press(point, finger);
    Release(point, finger);
}
