#include "Classes/MainMenuSystem/BarrackUIManager/BarrackUIManager.h"

#include "Classes/GameSystem/GameSystem.h"
#include "Tests/Support/MainMenuTest.h"

using testing::ElementsAre;

namespace
{

class BarrackHub : public cMainMenuTest
{
protected:
    static std::vector<std::string> Highlights()
    {
        std::vector<std::string> shown{"_CharacterListSprite", "_BagSprite", "_TavernSprite", "_MysterySprite"};
        std::erase_if(shown, [](const std::string& member) { return !screen::shows("cBarrackUI > " + member); });
        return shown;
    }
};

}

TEST_F(BarrackHub, TabsMoveTheHighlightAndClosingReturnsToTheMenu)
{
    SetFlowScript("flow = cFlow() shown = 0 flow:OnShowMainMenu(function() shown = shown + 1 end)");
    auto& game = StartGame();
    OpenMenu(game);
    cBarrackUIManager hub(&*GameSystem().GetMainMenuSystem());
    int entries = 0;
    hub.Activate([&] { ++entries; }, cBarrackUIManager::eState::Bag);
    EXPECT_EQ(entries, 1);
    EXPECT_THAT(Highlights(), ElementsAre("_BagSprite"));
    EXPECT_FALSE(game.tryTap("OnSettingButtonClicked"));

    for (const std::string tab : {"_CharacterList", "_Tavern", "_Bag", "_Mystery"})
    {
        game.tap("cBarrackUI > " + tab + "Button");
        EXPECT_THAT(Highlights(), ElementsAre(tab + "Sprite"));
    }
    game.tap("cBarrackUI > _ShopButton");
    EXPECT_THAT(Highlights(), ElementsAre("_MysterySprite")) << "the shop has no highlight of its own";

    Lua("shown = 0");
    game.tap("cBarrackUI > _CloseButton");
    EXPECT_FALSE(screen::shows("cBarrackUI"));
    EXPECT_EQ(Lua("return shown"), "1");

    hub.Activate(nullptr, cBarrackUIManager::eState::Tavern);
    EXPECT_THAT(Highlights(), ElementsAre("_TavernSprite"));
    EXPECT_EQ(entries, 1);
    hub.Close();
}
