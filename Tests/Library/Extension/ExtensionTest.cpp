#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Widget/ControlButton.h"
#include "Library/Extension/ScaleEdge9Sprite.h"
#include "Library/Extension/ScrollLayer.h"
#include "Library/Extension/StrokeLabel.h"
#include "Tests/Support/LayoutTest.h"

using engine::Point;

using Extensions = cLayoutTest;

namespace
{

/// Three pages of 300 x 200 in the window's corner.
class PagedLayer : public cGameTest
{
protected:
    void SetUp() override
    {
        StartEngine();
        _Layer = engine::make<cScrollLayer>();
        _Layer->setContentSize({300, 200});
        for (int page = 0; page < 3; ++page)
            _Layer->addPage(engine::make<engine::Layer>());
        engine::director().runningScene()->addChild(_Layer);
    }

    int PageAfterDrag(float fromX, float toX)
    {
        Game().drag({fromX, 100}, {toX, 100});
        Game().wait(0.5f);
        EXPECT_NEAR(_Layer->getPages()[_Layer->getCurrentScreen()]->toWorld({}).x, 0, 0.01);
        return _Layer->getCurrentScreen();
    }

    cScrollLayer* _Layer = nullptr;
};

}

TEST_F(Extensions, AnEdgeScalingSpriteStretchesItsBordersAroundTheScaledCentre)
{
    StartEngine();
    cScaleEdge9Sprite* mask = cScaleEdge9Sprite::create("UI/Theme/plate.png");
    ASSERT_EQ(mask->GetCenterContentSize(), (engine::Size{24, 24}));
    mask->setContentSize({240, 120});
    mask->SetCenterScaleX(2);
    mask->SetCenterScaleY(3);
    EXPECT_EQ(mask->drawnInsets(), (engine::Insets{96, 24, 96, 24}));

    mask->setInsets({0.5f, 0.5f, 1.5f, 0.5f});
    EXPECT_FLOAT_EQ(mask->drawnInsets().left, (240 - 2 * 70) / 4.0f);
}

TEST_F(Extensions, AStrokeLabelTakesItsStrokeFromTheLayout)
{
    StartEngine();
    ShowLayout("<label class='cStrokeLabel' StrokeWeight='3' StrokeColor='#0000ff' literal='7'/>");
    const auto* label = screen::find<cStrokeLabel>();
    EXPECT_EQ(label->getStrokeSize(), 3);
    EXPECT_EQ(label->getStrokeColor(), (engine::Color{0, 0, 255}));
}

TEST_F(PagedLayer, TurnsThePageOnlyAfterADragOfAThirdOfItsWidth)
{
    EXPECT_EQ(PageAfterDrag(280, 190), 0);
    EXPECT_EQ(PageAfterDrag(280, 130), 1);
    EXPECT_EQ(PageAfterDrag(280, 130), 2);
    EXPECT_EQ(PageAfterDrag(280, 130), 2);
    EXPECT_EQ(PageAfterDrag(20, 170), 1);
}

TEST_F(PagedLayer, ADragIsTakenFromTheButtonUnderTheFinger)
{
    int clicks = 0;
    auto* button = engine::make<engine::ControlButton>();
    button->setContentSize({2000, 2000});
    button->addHandler(engine::ControlEvent::TouchUpInside, [&](auto&, auto) { ++clicks; });
    engine::director().runningScene()->addChild(button, -1);

    PageAfterDrag(280, 260);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(PageAfterDrag(280, 130), 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PagedLayer, TheCurrentPageStaysValidAsPagesGo)
{
    EXPECT_EQ(_Layer->pageNumberForPosition({-450, 0}), 1);
    _Layer->selectPage(2);
    _Layer->moveToPage(3);
    EXPECT_EQ(_Layer->getCurrentScreen(), 2);
    _Layer->removePage(_Layer->getPages().back());
    EXPECT_EQ(_Layer->getCurrentScreen(), 1);

    _Layer->setPagesWidthOffset(300);
    EXPECT_EQ(_Layer->pageNumberForPosition({-450, 0}), 0);
    _Layer->removePageWithNumber(0);
    _Layer->removePageWithNumber(0);
    EXPECT_EQ(_Layer->getCurrentScreen(), 0);
}
