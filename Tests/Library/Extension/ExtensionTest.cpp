/*
 * Runs engine widgets inside a started engine and checks their geometry, colours and page turns.
 * The border-stretching sprite is examined through its getters and, in one test, through the
 * pixels of a rendered picture. The paged layer receives drags as a player would make them and
 * gets time to settle before its state is read. StartEngine has to come first, from the test
 * itself or from the fixture's SetUp, because the widgets need textures and a running scene.
 */
#include "Engine/Render/Image.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Widget/ControlButton.h"
#include "Library/Extension/ScaleEdge9Sprite.h"
#include "Library/Extension/ScrollLayer.h"
#include "Library/Extension/StrokeLabel.h"
#include "Tests/Support/LayoutTest.h"

#include <gmock/gmock.h>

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

    // Waits half a second for the page to settle, then checks that the page reported as current
    // stands at the window's left edge. An index that disagrees with the picture fails here,
    // whatever number the caller expects.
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

// The doubled centre takes 48 of the 240 across, which leaves (240 - 48) / 2 = 96 for either side.
// The tripled one takes 72 of the 120 down, which leaves 24 above and below.
TEST_F(Extensions, AnEdgeScalingSpriteStretchesItsBordersAroundTheScaledCentre)
{
    StartEngine();
    cScaleEdge9Sprite* mask = cScaleEdge9Sprite::create("UI/Theme/plate.png");
    ASSERT_EQ(mask->GetCenterContentSize(), (engine::Size{24, 24}));
    mask->setContentSize({240, 120});
    mask->SetCenterScaleX(2);
    mask->SetCenterScaleY(3);
    EXPECT_EQ(mask->drawnInsets(), (engine::Insets{96, 24, 96, 24}));

    // Uneven insets share the leftover in proportion. The centre is now 72 - 2 = 70 wide and drawn
    // 140 wide; the left border gets 0.5 of 2, a quarter of the remaining 100.
    mask->setInsets({0.5f, 0.5f, 1.5f, 0.5f});
    EXPECT_FLOAT_EQ(mask->drawnInsets().left, (240 - 2 * 70) / 4.0f);
}

TEST_F(Extensions, AnEdgeScalingSpriteIsCutFromAPartOfItsFileAndCopiedWithOtherInsets)
{
    StartEngine();
    EXPECT_EQ(cScaleEdge9Sprite::create("UI/Theme/none.png"), nullptr);
    EXPECT_THAT(Game().takeProblems(), testing::ElementsAre(testing::HasSubstr("UI/Theme/none.png")));

    // The plate is 72 x 72; the source is its lower right 48 x 48.
    cScaleEdge9Sprite* sprite = cScaleEdge9Sprite::create("UI/Theme/plate.png", {{24, 24}, {48, 48}});
    EXPECT_EQ(sprite->imageSize(), (engine::Size{48, 48}));
    EXPECT_EQ(sprite->preferredSize(), sprite->imageSize());
    // With no cap rectangle given, the centre is the middle third of the source: 48 / 3 = 16.
    EXPECT_EQ(sprite->GetCenterContentSize(), (engine::Size{16, 16}));

    sprite->setPreferredSize({200, 100});
    EXPECT_EQ(sprite->contentSize(), (engine::Size{200, 100}));
    sprite->setInsetLeft(4);
    sprite->setInsetBottom(8);
    // The cap rectangle counts from the top: the untouched top inset of 16 is its y, and 48 - 16 -
    // 8 leaves a height of 24.
    EXPECT_EQ(sprite->capRect(), (engine::Rect{{4, 16}, {28, 24}}));

    // The right inset follows from the rectangle, 48 - 10 - 20 = 18. The copy starts at the
    // source's size, not at the 200 x 100 of its model.
    const cScaleEdge9Sprite* copy = sprite->resizableCopy({{10, 10}, {20, 30}});
    EXPECT_EQ(copy->insets(), (engine::Insets{10, 10, 18, 8}));
    EXPECT_EQ(copy->contentSize(), (engine::Size{48, 48}));
    EXPECT_EQ(sprite->capRect(), (engine::Rect{{4, 16}, {28, 24}}));

    // An empty source rectangle means the whole picture.
    const cScaleEdge9Sprite* inset = cScaleEdge9Sprite::create("UI/Theme/plate.png", {}, {{6, 6}, {60, 30}});
    EXPECT_EQ(inset->GetCenterContentSize(), (engine::Size{60, 30}));
}

TEST_F(Extensions, AnEdgeScalingSpriteDrawsOnlyItsSourceAndTintsEveryPiece)
{
    StartEngine();
    // The left half white, the right half grey; the sprite shows only the grey.
    engine::Image image(60, 30);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = x < 30 ? engine::Pixel{255, 255, 255, 255} : engine::Pixel{128, 128, 128, 255};
    auto* sprite = engine::make<cScaleEdge9Sprite>();
    sprite->setTexture(engine::make<engine::Texture>(std::move(image)), {{30, 0}, {30, 30}});
    sprite->setContentSize({300, 150});
    sprite->SetCenterScaleX(2);
    sprite->setPosition({400, 300});
    sprite->setColor({255, 0, 0});
    sprite->setOpacity(128);
    engine::director().runningScene()->addChild(sprite);

    const auto picture = Game().takePicture();
    const auto colorAt = [&](engine::Point local) {
        const engine::Point point = sprite->toWorld(local);
        // Rows of the picture count from the top, world points from the bottom.
        return picture.at(static_cast<int>(point.x), _Options.size.height - static_cast<int>(point.y));
    };
    // A corner, an edge and the centre.
    for (const engine::Point local : {engine::Point{5, 5}, engine::Point{150, 140}, engine::Point{150, 75}})
    {
        const engine::Color color = colorAt(local);
        // Grey 128 tinted red keeps 128 in red, and opacity 128 of 255 halves that to 64. White
        // leaking in from the other half would give about 128.
        EXPECT_NEAR(color.r, 64, 2) << local.x << ", " << local.y;
        EXPECT_EQ(color.g, 0);
        EXPECT_EQ(color.b, 0);
    }
}

TEST_F(Extensions, AStrokeLabelTakesItsStrokeFromTheLayout)
{
    StartEngine();
    ShowLayout("<label class='cStrokeLabel' StrokeWeight='3' StrokeColor='#0000ff' literal='7'/>");
    const auto* label = screen::find<cStrokeLabel>();
    EXPECT_EQ(label->getStrokeSize(), 3);
    EXPECT_EQ(label->getStrokeColor(), (engine::Color{0, 0, 255}));
}

// A third of the width is 100: a drag of 90 springs back, one of 150 turns the page. Past the last
// page the drag has no effect.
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

    // Moving 20 still counts as a press of the button that lies below the layer.
    PageAfterDrag(280, 260);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(PageAfterDrag(280, 130), 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PagedLayer, TheCurrentPageStaysValidAsPagesGo)
{
    // -450 lies midway between page 1 at -300 and page 2 at -600, and the tie goes to the lower
    // page.
    EXPECT_EQ(_Layer->pageNumberForPosition({-450, 0}), 1);
    _Layer->selectPage(2);
    // Page 3 does not exist, so the move is ignored.
    _Layer->moveToPage(3);
    EXPECT_EQ(_Layer->getCurrentScreen(), 2);
    _Layer->removePage(_Layer->getPages().back());
    EXPECT_EQ(_Layer->getCurrentScreen(), 1);

    // This offset equals the page width; the query must still give a usable page.
    _Layer->setPagesWidthOffset(300);
    EXPECT_EQ(_Layer->pageNumberForPosition({-450, 0}), 0);
    _Layer->removePageWithNumber(0);
    _Layer->removePageWithNumber(0);
    // No pages are left, and the index rests at 0.
    EXPECT_EQ(_Layer->getCurrentScreen(), 0);
}
