/*
 * Presses, moves and releases a finger at two points and checks which handlers hear of it and in
 * what order. Handlers write short marks to one shared log, so a string such as "avbva^b^" is the
 * whole history of a touch: both began, then both ended. Lower priority numbers come first, and
 * equal ones go from front to back. Some handlers carry a reaction that removes nodes or switches
 * touches off in the middle of a touch, which must still leave no claimed touch open.
 */
#include "Engine/Core/Log.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/MessageBox.h"
#include "Tests/Support/SceneTest.h"

using namespace engine;

namespace
{

// A barrier of 200 by 200 at the origin covers the first point but not the second.
constexpr Point Here{100, 100};
constexpr Point There{500, 100};

/// Claims every touch and writes down its name with v, >, ^ or x for began, moved, ended and cancelled.
struct Pad : Layer
{
    Pad(std::string& sharedLog, const char* name, int priority = 0, bool swallowing = false)
        : log(sharedLog), swallows(swallowing)
    {
        setName(name);
        // Registration reads the priority, so it is set before touches are enabled.
        setTouchPriority(priority);
        setTouchEnabled(true);
    }

    void registerForTouches() override { director().touchDispatcher().add(*this, touchPriority(), swallows); }
    bool onTouchBegan(const Touch&) override { return note('v'); }
    void onTouchMoved(const Touch&) override { note('>'); }
    void onTouchEnded(const Touch&) override { note('^'); }
    void onTouchCancelled(const Touch&) override { note('x'); }

    bool note(char event)
    {
        log += name() + event;
        // The reaction may remove this pad, so it comes last and no member is read after it.
        if (event == trigger)
            reaction();
        return true;
    }

    std::string& log;
    bool swallows;
    char trigger = 0;
    std::function<void()> reaction;
};

// A base class of its own, listed before the scene test, so that the log is made before the scene
// and outlives the pads that refer to it.
struct Log
{
    std::string log;
};

class Touches : protected Log, public cSceneTest
{
protected:
    std::string tap(Point point)
    {
        log.clear();
        Tap(point);
        return log;
    }

    static Layer* addBarrier(Node* parent)
    {
        auto* barrier = Add<Layer>(parent);
        barrier->setContentSize({200, 200});
        barrier->setTouchBarrier(true);
        return barrier;
    }
};

}

TEST_F(Touches, GoByPriorityThenFrontToBackUntilSwallowed)
{
    Add<Pad>(_Scene, log, "a", 0);
    Pad* b = Add<Pad>(_Scene, log, "b", 1, true);
    Add<Pad>(_Scene, log, "c", 1, true);
    // "c" was added last and so lies in front of "b", whose turn never comes because "c" swallows
    // the touch.
    EXPECT_EQ(tap(Here), "avcva^c^");
    b->setZOrder(1);
    EXPECT_EQ(tap(Here), "avbva^b^");

    log.clear();
    Press(Here);
    // A move to the same point is not reported, so only the second move shows in the log.
    MoveTo(Here);
    MoveTo(There);
    EXPECT_EQ(log, "avbva>b>");
}

TEST_F(Touches, ABarrierStopsWhatIsBehindItButNotTheScreenWhoseBackdropItIs)
{
    Add<Pad>(_Scene, log, "a", -100);
    Pad* screen = Add<Pad>(_Scene, log, "s");
    Layer* backdrop = addBarrier(screen);
    Add<Pad>(screen, log, "b", 1);
    // The backdrop hides "a" in spite of its early priority, but not the screen it belongs to nor
    // "b" in front of it.
    EXPECT_EQ(tap(Here), "svbvs^b^");
    EXPECT_EQ(tap(There), "avsvbva^s^b^");

    // This barrier comes after "b" among the screen's children and stops both "b" and the screen.
    Layer* popup = addBarrier(screen);
    EXPECT_EQ(tap(Here), "");
    popup->setVisible(false);
    backdrop->setVisible(false);
    EXPECT_EQ(tap(Here), "avsvbva^s^b^");
}

TEST_F(Touches, AHandlerOutsideTheSceneIsBehindEveryBarrierUnlessItHasAPlace)
{
    addBarrier(_Scene);
    Pad loose(log, "l");
    Pad placed(log, "p");
    _Touches.add(loose, 0, false);
    // The overlay lends this handler its place in front of the scene, so it is reached before the
    // barrier; the other has no place and is heard only outside it.
    _Touches.add(placed, 0, false, &director().overlay());
    EXPECT_EQ(tap(Here), "pvp^");
    EXPECT_EQ(tap(There), "pvlvp^l^");
}

TEST_F(Touches, EveryClaimerGetsOneEndOrOneCancellation)
{
    const auto removeAll = [this] { _Scene->removeAllChildren(); };
    const auto switchOff = [this] { _Touches.setEnabled(false); };
    // The first pad triggers the reaction. At 'v' the second has not yet claimed the touch and
    // hears nothing; at '>' both are cancelled. At '^' the first already has its end, so the
    // second gets a cancellation if removed, but its normal end if touches were merely switched
    // off.
    const std::tuple<char, std::function<void()>, const char*> cases[] = {
        {'v', removeAll, "avax"}, {'>', removeAll, "avbva>axbx"}, {'^', removeAll, "avbva>b>a^bx"},
        {'v', switchOff, "avax"}, {'>', switchOff, "avbva>axbx"}, {'^', switchOff, "avbva>b>a^b^"}};
    for (const auto& [trigger, reaction, expected] : cases)
    {
        Pad* first = Add<Pad>(_Scene, log, "a", 0);
        Add<Pad>(_Scene, log, "b", 1);
        first->trigger = trigger;
        first->reaction = reaction;
        Step();
        Press(Here);
        MoveTo(There);
        Release(There);
        EXPECT_EQ(std::exchange(log, {}), expected);
        // Clears what a case left behind, since switching off leaves both pads in the scene.
        removeAll();
        _Touches.setEnabled(true);
    }
}

TEST_F(Touches, ATouchThatABoxSwallowedStaysItsOwnOnceTheBoxIsGone)
{
    // The map lies below the box, and another handler comes while the finger is down: neither hears of the touch.
    Add<Pad>(_Scene, log, "m", 2);
    Pad* box = Add<Pad>(_Scene, log, "b", 1, true);
    box->trigger = '>';
    box->reaction = [this, box] {
        box->removeFromParent();
        Add<Pad>(_Scene, log, "n", 0);
    };
    Press(Here);
    MoveTo(There);
    MoveTo(Here);
    Release(Here);
    EXPECT_EQ(log, "bvb>bx");
}

TEST_F(Touches, TakingOverCancelsTheOthers)
{
    Add<Pad>(_Scene, log, "a");
    Pad* taker = Add<Pad>(_Scene, log, "t");
    Press(Here);
    // Both had claimed the touch; now "a" is cancelled and only the taker hears the release.
    _Touches.takeOver({}, *taker);
    Release(Here);
    EXPECT_EQ(log, "tvavaxt^");
}

TEST_F(Touches, AMessageBoxTakesOneTapEvenWhileTouchesAreOff)
{
    const LogSink sink = setLogSink([](LogLevel, std::string_view) {});
    Add<Pad>(_Scene, log, "a", -100000);
    showMessageBox("Title", "Text");
    // Showing the same box again adds no second one: a single tap clears the way for "a".
    showMessageBox("Title", "Text");
    EXPECT_EQ(tap(Here), "");
    EXPECT_EQ(tap(Here), "ava^");

    _Touches.setEnabled(false);
    showMessageBox("Title", "Text");
    // The box closes although touches are off, while the next tap still reaches nobody.
    Tap(Here);
    EXPECT_TRUE(director().overlay().children().empty());
    EXPECT_EQ(tap(Here), "");
    setLogSink(sink);
}
