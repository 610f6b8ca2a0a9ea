/*
 * Taps through conversations as a player would, and checks the pages shown and the number of times
 * the end callback runs. One test builds the box directly and sends a table of texts through a
 * shared reading loop, once for each direction. The other goes through the command, with a
 * portrait name and then a direction that do not give the usual box, and expects the callback all
 * the same.
 */
#include "Classes/Misc/ConversationBox/ConversationBox.h"

#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/ConversationBoxCommand.h"
#include "Tests/Support/GameTest.h"

namespace
{

constexpr char SPEAKER[] = "NAME_MAIN_CHARACTER";

using ConversationBox = cGameTest;
using Pages = std::vector<std::string>;

/// Taps through a conversation; a text that is no key stands for itself.
Pages ReadThrough(playtest::Driver& game, const char* text, eConversationDirection direction)
{
    int endings = 0;
    // Also checks the order at the end: the box must have left the screen before the callback
    // runs.
    const auto onEnded = [&endings] {
        EXPECT_FALSE(screen::shows("cConversationBox"));
        ++endings;
    };
    cConversationBox::Create("_general", SPEAKER, text, onEnded, direction)->Show();
    Pages pages;
    // Ten pages are more than any case has. A box that never ends leaves the loop there and then
    // fails the check on endings.
    while (endings == 0 && pages.size() < 10)
    {
        pages.push_back(screen::captionOf(*screen::find("_ContentLabel")));
        // Read before the tap, since the tap changes the page. The mark must be there exactly when
        // the tap leads to another page and not to the end.
        const bool promisesMore = screen::shows("_NextIdentification");
        game.tap("cConversationBox > OnClicked");
        EXPECT_EQ(promisesMore, endings == 0) << text;
    }
    EXPECT_EQ(endings, 1) << text;
    return pages;
}

TEST_F(ConversationBox, ShowsAPageForEachTapAndEndsOnceAfterTheLast)
{
    auto& game = StartOnEmptyScene();
    // A double bar parts pages and a single one is plain text. An empty page in the middle is
    // kept, a trailing double bar adds none, and an empty text still gives one page.
    const std::pair<const char*, Pages> cases[] = {{"one||two||three", {"one", "two", "three"}},
                                                   {"one", {"one"}},
                                                   {"one||", {"one"}},
                                                   {"one||||two", {"one", "", "two"}},
                                                   {"one|été|", {"one", "été"}},
                                                   {"", {""}}};
    for (const auto direction : {eConversationDirection::Left, eConversationDirection::Right})
        for (const auto& [text, pages] : cases)
            EXPECT_EQ(ReadThrough(game, text, direction), pages) << text;
}

TEST_F(ConversationBox, ItsCommandEndsEvenWithoutAPortraitOrABox)
{
    auto& game = StartOnEmptyScene();
    int endings = 0;
    const auto onEnded = [&endings] { ++endings; };

    PushCommand<cConversationBoxCommand>("_nobody", SPEAKER, "Who am I?", onEnded, eConversationDirection::Left);
    game.waitForText("Who am I?");
    EXPECT_TRUE(screen::showsText("Tarvo"));
    EXPECT_EQ(endings, 0);
    game.tap("OnClicked");
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(game.takeProblems().empty());

    // The number 2 is neither of the directions used above. The callback runs without a tap, which
    // takes the count from 1 to 2.
    PushCommand<cConversationBoxCommand>("_general", SPEAKER, "Unseen", onEnded, eConversationDirection{2});
    game.wait(1);
    EXPECT_EQ(endings, 2);
}

}
