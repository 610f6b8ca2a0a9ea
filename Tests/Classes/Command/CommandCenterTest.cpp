/*
 * Checks when pushed commands run, reading the order from the letters they append to _Ran. The
 * first push in an idle frame runs at once, and later ones wait for the next frame. Dialogs and
 * broken conversations must not block what follows.
 */
#include "Classes/Command/CommandCenter.h"

#include "Classes/Command/ConversationBoxCommand.h"
#include "Classes/Command/DialogBoxCommand.h"
#include "Classes/Misc/ConversationBox/ConversationBox.h"
#include "Classes/Misc/DialogBox/DialogBox.h"
#include "Tests/Support/ScriptedGameTest.h"

namespace
{

struct sCall : ICommand
{
    explicit sCall(std::function<void()> function) : Function(std::move(function)) {}

    void Excute() override { Function(); }

    std::function<void()> Function;
};

class CommandCenter : public cScriptedGameTest
{
protected:
    CommandCenter() { StartOnEmptyScene(); }

    /// Pushes a command that notes its letter, and that first pushes one for each further letter.
    void Push(const std::string& letters)
    {
        // The letters are copied, as the command may run in a later frame. Further letters are
        // pushed before its own is noted, so "aA" gives "Aa" if the nested push runs at once.
        PushCommand<sCall>([this, letters] {
            for (const char letter : letters.substr(1))
                Push({letter});
            _Ran += letters.front();
        });
    }

    std::string _Ran;
};

}

TEST_F(CommandCenter, TheFirstOfAFrameRunsAtOnceAndTheOthersInTheNextFrame)
{
    Push("a");
    Push("b");
    Push("c");
    EXPECT_EQ(_Ran, "a");
    Game().step();
    // The frame just stepped ran b and c, so d has to wait.
    Push("d");
    EXPECT_EQ(_Ran, "abc");
    // The first frame runs d and the second is idle, which lets e run at once.
    Game().step(2);
    Push("e");
    EXPECT_EQ(_Ran, "abcde");
}

TEST_F(CommandCenter, APushFromTheFirstCommandNestsAndOneFromALaterCommandQueues)
{
    Push("aA");
    Push("b");
    Push("cC");
    Push("d");
    EXPECT_EQ(_Ran, "Aa");
    // C is pushed while c runs, and lands behind d in the same frame.
    Game().step();
    EXPECT_EQ(_Ran, "AabcdC");
}

TEST_F(CommandCenter, AnOpenDialogDoesNotHoldUpTheQueue)
{
    PushCommand<cDialogBoxCommand>(cDialogBox::Create("Hello", eDialogBoxButtonType::OK, nullptr));
    PushCommand<cDialogBoxCommand>(nullptr);
    Push("a");
    Game().step();
    EXPECT_TRUE(screen::shows("cDialogBox > Hello"));
    EXPECT_EQ(_Ran, "a");
}

TEST_F(CommandCenter, AConversationThatCannotBeShownStillEnds)
{
    _Overlay.Write("UI/CCB/ConversationBox.ccbi", "broken");
    PushCommand<cConversationBoxCommand>(
        "_general", "Name", "Words", [this] { _Ran += "ended"; }, eConversationDirection::Left);
    Game().step(3);
    EXPECT_EQ(_Ran, "ended");
    EXPECT_THAT(Game().takeProblems(), testing::Contains(testing::HasSubstr("ConversationBox")));
}
