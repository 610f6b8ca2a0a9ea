/*
 * Drives the gesture recognisers with simulated touches and compares the marks that their events
 * leave in a shared log. A recogniser gets its handlers through Note and is then registered with
 * the manager, after which presses, moves and releases reach it. Time for taps comes from a clock
 * that stands still until a test advances it, while holds run out as the scene is stepped. TakeLog
 * empties the log, so one test can check several touches in a row.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Scene/Layer.h"
#include "Library/QVLib/Gesture/DragDropGesture.h"
#include "Library/QVLib/Gesture/GestureManager.h"
#include "Library/QVLib/Gesture/PanGesture.h"
#include "Library/QVLib/Gesture/PinchGesture.h"
#include "Library/QVLib/Gesture/TapGesture.h"
#include "Tests/Support/SceneTest.h"

using namespace QVLib::QVGesture;
using namespace std::chrono_literals;
using engine::Point;

namespace
{

constexpr Point HERE{100, 100};
constexpr Point THERE{130, 140};

class Gestures : public cSceneTest
{
protected:
    Gestures()
    {
        engine::clock::setSource([this] { return _Now; });
    }
    // The source captures this fixture, so it has to be removed before the fixture is gone;
    // otherwise a later clock reading would use a dead object.
    ~Gestures() override { engine::clock::setSource(nullptr); }

    /// Writes the mark down at each such event.
    template <class Handler>
    void Note(const cGesture& gesture, char mark)
    {
        gesture.RegisterEventHandler<Handler>([this, mark](const auto&) {
            _Log += mark;
            return true;
        });
    }

    std::string TakeLog() { return std::exchange(_Log, {}); }

    void RegisterBothTaps(engine::Node* place = nullptr)
    {
        Note<cTapEventHandler>(*_Tap, 's');
        Note<cMultipleTapEventHandler>(*_MultipleTap, 'm');
        // Without a place the single tap stays untied. The multiple tap is never tied, which lets
        // a test compare the two.
        _Tap->TieTo(place);
        _Manager.RegisterGesture(_Tap);
        _Manager.RegisterGesture(_MultipleTap);
    }

    void NoteDrags(const cGesture& gesture)
    {
        Note<cDragEventHandler>(gesture, '[');
        Note<cDraggingEventHandler>(gesture, '-');
        Note<cDropEventHandler>(gesture, ']');
        Note<cMultipleDragEventHandler>(gesture, '[');
        Note<cMultipleDraggingEventHandler>(gesture, '-');
        Note<cMultipleDropEventHandler>(gesture, ']');
    }

    cGestureManager _Manager;
    std::shared_ptr<cTapGesture> _Tap = cTapGesture::create(1, 400);
    std::shared_ptr<cMultipleTapGesture> _MultipleTap = cMultipleTapGesture::create(1, 400);
    std::chrono::microseconds _Now{};
    std::string _Log;
};

struct sSwallower : engine::TouchHandler
{
    // Claiming the touch is what keeps it from handlers further down the line.
    bool onTouchBegan(const engine::Touch&) override { return true; }
};

}

TEST_F(Gestures, IDsCountUpAndDetachOnce)
{
    EXPECT_EQ(_Manager.RegisterGesture(nullptr), 0u);
    RegisterBothTaps();
    EXPECT_TRUE(_Manager.UnregisterGesture(1));
    EXPECT_FALSE(_Manager.UnregisterGesture(1));
    Tap(HERE);
    EXPECT_EQ(_Log, "m");
    // The two taps were given 1 and 2. Registering the first again yields 3, so a freed number is
    // not handed out a second time and an old ID cannot hit a new gesture.
    EXPECT_EQ(_Manager.RegisterGesture(_Tap), 3u);
    EXPECT_EQ(cGesture::TransformTouchPoint(nullptr), Point{});
}

TEST_F(Gestures, ATapIsQuickAndUnmoved)
{
    RegisterBothTaps();
    // The limit of 400 belongs to the tap: held for exactly 400 ms it counts, for 401 ms it does
    // not.
    for (const auto& [held, expected] : {std::pair{400ms, "sm"}, std::pair{401ms, ""}})
    {
        Press(HERE);
        _Now += held;
        Release(HERE);
        EXPECT_EQ(TakeLog(), expected);
    }
    Press(HERE);
    MoveTo(THERE);
    Release(THERE);
    EXPECT_EQ(TakeLog(), "");
    // The second finger satisfies the single tap but not the multiple one, whose tap point
    // therefore still holds the place of the earlier accepted tap.
    Tap(THERE, 1);
    EXPECT_EQ(TakeLog(), "s");
    EXPECT_EQ(_Tap->_TapPoint, THERE);
    EXPECT_EQ(_MultipleTap->_TapPoint, HERE);
}

TEST_F(Gestures, ACancelledMoveDoesNotSwallowTheNextTap)
{
    RegisterBothTaps();
    Press(HERE);
    MoveTo(THERE);
    // If the cancel left the touch marked as moved, the tap that follows at the same place would
    // be refused.
    _Touches.cancel(0);
    EXPECT_EQ(_Log, "");
    Tap(HERE);
    EXPECT_EQ(_Log, "sm");
}

TEST_F(Gestures, ButtonsStopMultiTouchRecognisersAndBarriersStopUntiedOnes)
{
    auto* barrier = Add<engine::Layer>(_Scene);
    RegisterBothTaps(Add(_Scene));
    sSwallower button;
    _Touches.add(button, 1, true);
    Tap(HERE);
    // The button swallows the touch, so the multiple tap misses it while the single tap still
    // fires. The barrier below gives the same log for another reason: there it is the tie to a
    // place that lets the single tap through.
    EXPECT_EQ(TakeLog(), "s");
    _Touches.remove(button);
    barrier->setTouchBarrier(true);
    Tap(HERE);
    EXPECT_EQ(TakeLog(), "s");
}

TEST_F(Gestures, ADragStartsOnlyAfterItsHold)
{
    const std::shared_ptr<cGesture> gestures[] = {cDragDropGesture::create(0.2f, false),
                                                  cMultipleDragDropGesture::create(1, 0.2f)};
    for (const auto& gesture : gestures)
    {
        NoteDrags(*gesture);
        const unsigned id = _Manager.RegisterGesture(gesture);
        Press(HERE);
        // The finger moves before the hold has run out, so no drag begins and the release has
        // nothing to end.
        MoveTo(THERE);
        Step();
        Release(THERE);
        EXPECT_EQ(TakeLog(), "");

        Press(HERE);
        Step(2);
        MoveTo(THERE);
        // A cancelled touch still reports the drop, so a listener that saw the start can count on
        // an end.
        _Touches.cancel(0);
        EXPECT_EQ(TakeLog(), "[-]");
        _Manager.UnregisterGesture(id);
    }
}

TEST_F(Gestures, ADragWithoutAHoldStartsAtOnceAndRecordsItsTrail)
{
    const auto gesture = cDragDropGesture::create(0, false);
    NoteDrags(*gesture);
    _Manager.RegisterGesture(gesture);
    Press(HERE);
    EXPECT_EQ(_Log, "[");
    Release(THERE);
    EXPECT_EQ(gesture->GetActiveDragDropInfo()->_StartPoint, HERE);
    // Start and release alone are enough for a trail: the last delta is (30, 40), although no move
    // came between.
    EXPECT_EQ(gesture->GetActiveDragDropInfo()->_LastDelta, THERE - HERE);
}

TEST_F(Gestures, APendingHoldDiesWithItsDragAndWithItsRecogniser)
{
    auto gesture = cDragDropGesture::create(100, false);
    NoteDrags(*gesture);
    const unsigned id = _Manager.RegisterGesture(gesture);
    Press(HERE, 0);
    Press(HERE, 1);
    // Two fingers go down before the hold is over, yet a single start is marked.
    Step(10);
    EXPECT_EQ(TakeLog(), "[");

    Press(HERE, 2);
    // The test gives up its own pointer before unregistering, so nothing here keeps the recogniser
    // alive while its hold is pending. Stepping on must not call into it.
    gesture.reset();
    _Manager.UnregisterGesture(id);
    Step(10);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Gestures, APanReportsStepsAndMayUnregisterItself)
{
    auto gesture = cPanGesture::create(1);
    const unsigned id = _Manager.RegisterGesture(gesture);
    Note<cPanStartEventHandler>(*gesture, '[');
    Note<cPanEndEventHandler>(*gesture, ']');
    gesture->RegisterEventHandler<cPanningEventHandler>([&](const cPanGesture& pan) {
        EXPECT_EQ(pan.GetActivePanInfo()->_LastDelta, THERE - HERE);
        // Drops the test's pointer and the registration while the recogniser is still calling this
        // handler. It has to outlive the call, and the end of the pan is still reported.
        gesture.reset();
        return _Manager.UnregisterGesture(id);
    });
    Tap(HERE, 1);
    Press(HERE);
    EXPECT_EQ(gesture->GetActivePanInfo(), nullptr);
    MoveTo(THERE);
    Step();
    Release(THERE);
    EXPECT_EQ(_Log, "[]");
}

TEST_F(Gestures, APinchNeedsTheFirstTwoFingers)
{
    const auto gesture = cPinchGesture::create();
    Note<cPinchStartEventHandler>(*gesture, '[');
    Note<cPinchEventHandler>(*gesture, '-');
    Note<cPinchEndEventHandler>(*gesture, ']');
    _Manager.RegisterGesture(gesture);
    Press(HERE, 0);
    Tap(THERE, 2);
    Press(THERE, 1);
    // The fingers start 50 apart, from (100, 100) to (130, 140), and are now 100 apart, hence a
    // scale of 2. The third finger, tapped in between, plays no part.
    MoveTo({200, 100}, 1);
    EXPECT_FLOAT_EQ(gesture->_Scale, 2);
    Release(HERE, 1);
    EXPECT_EQ(gesture->_Scale, 1);

    MoveTo(THERE, 0);
    // Both fingers now lie on the same point, so the pinch starts from a distance of zero.
    // Dividing by that would make the scale infinite at the next move.
    Press(THERE, 1);
    MoveTo(HERE, 1);
    EXPECT_TRUE(std::isfinite(gesture->_Scale));
    EXPECT_EQ(_Log, "[-][-");
}
