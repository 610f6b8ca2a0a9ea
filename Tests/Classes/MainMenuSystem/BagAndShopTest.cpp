#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/MainMenuSystem/BarrackUIManager/BagUI/BagUI.h"
#include "Classes/MainMenuSystem/BarrackUIManager/ShopUI/ShopUI.h"
#include "Tests/Support/ArmouryTest.h"

using playtest::Driver;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

using Bag = cArmouryTest;

class Shop : public cArmouryTest
{
protected:
    /// Opens the shop of a level 1 team with its first lance selected.
    std::shared_ptr<cWeapon> SelectLance()
    {
        GameInfo().SetTeamLevel(1);
        cData::Instance()->SaveEverything();
        cShopUI::Create()->Show();
        Game().tap("_LanceButton");
        TapCell(Game(), 0);
        return Weapons().FindWeapon(ListedIDs().front());
    }
};

}

TEST_F(Bag, DescribesAWeaponAndDiscardsItOnceConfirmed)
{
    RunGameAndKill([](Driver& game) {
        game.clearScene();
        const unsigned lance = AddSpare(IRON_LANCE);
        AddSpare(ASH_BOW);
        cData::Instance()->SaveEverything();
        cBagUI::Create()->Show();
        game.tap("_DiscardButton");
        EXPECT_FALSE(screen::shows("cDialogBox"));

        game.tap("_BowButton");
        TapCell(game, 0);
        EXPECT_EQ(Caption("cBagUI > _NameLabel[0]"), "Ash Bow Lv.1 (LV1)");
        EXPECT_EQ(Caption("_RangeLabel"), "2-4");
        EXPECT_EQ(Caption("_MAGValueLabel"), "--");

        game.tap("_DiscardButton");
        game.tap("cDialogBox > Cancel");
        EXPECT_EQ(ListedIDs().size(), 1u);
        for (int time = 0; time < 2; ++time)
        {
            game.tap("_DiscardButton");
            game.tap("cDialogBox > OK");
        }
        game.tap("_AllButton");
        EXPECT_THAT(ListedIDs(), ElementsAre(lance));
    });
    RunGame([](Driver&) { EXPECT_EQ(Weapons().FindUnequippedWeapon().size(), 1u); });
}

TEST_F(Shop, OffersWhatTheTeamHasReachedAgainAtEveryVisit)
{
    auto& game = StartOnEmptyScene();
    for (const auto& [teamLevel, bowCount] : {std::pair(3, 2), std::pair(4, 6)})
    {
        GameInfo().SetTeamLevel(teamLevel);
        cData::Instance()->SaveEverything();
        game.clearScene();
        cShopUI::Create()->Show();
        const auto isBow = [](const auto& weapon) {
            return weapon->GetWeaponData()->GetWeaponModelType() == eWeaponModelType::Bow;
        };
        EXPECT_EQ(std::ranges::count_if(Weapons().FindNonOwnedWeapon(), isBow), bowCount);
    }
}

TEST_F(Shop, ChargesOnceForAWeaponAndRestocksIt)
{
    auto& game = StartOnEmptyScene();
    constexpr std::int64_t FORTUNE = 5'000'000'000;
    GameInfo().ModifyCoin(FORTUNE);
    const auto lance = SelectLance();
    const int price = lance->GetWeaponData()->GetPrice();
    EXPECT_EQ(Caption("_PriceLabel"), std::to_string(price));

    game.tap("_BuyButton");
    game.tap("_BuyButton");
    EXPECT_EQ(GameInfo().GetCoin(), FORTUNE - price);
    EXPECT_EQ(Caption("_CoinLabel"), std::to_string(FORTUNE - price));
    EXPECT_THAT(Weapons().FindUnequippedWeapon(), ElementsAre(lance));
    EXPECT_THAT(ListedIDs(), ElementsAre(testing::Ne(lance->GetWeaponID()), testing::Ne(lance->GetWeaponID())));
}

TEST_F(Shop, TakesNothingFromAShortPurse)
{
    auto& game = StartOnEmptyScene();
    const int coins = SelectLance()->GetWeaponData()->GetPrice() - 1;
    GameInfo().ModifyCoin(coins);
    game.tap("_BuyButton");
    game.waitForText("Not enough coins.");
    EXPECT_EQ(GameInfo().GetCoin(), coins);
    EXPECT_THAT(Weapons().FindUnequippedWeapon(), IsEmpty());
}
