#include "Classes/GameSystem/TapSignal/TapSignal.h"

#include "Tests/Support/GameTest.h"

using TapSignal = cGameTest;

TEST_F(TapSignal, TellsWhenItsRippleHasPlayedEachTimeItIsShown)
{
    auto& game = StartOnEmptyScene();
    const auto ripple = cTapSignal::Create();
    int finished = 0;
    ripple->SetFinishedCallback([&] { ++finished; });
    for (int shown = 1; shown <= 2; ++shown)
    {
        ripple->Show();
        game.step();
        EXPECT_EQ(finished, shown - 1);
        game.step(60);
        EXPECT_EQ(finished, shown);
        ripple->removeFromParent();
    }
}
