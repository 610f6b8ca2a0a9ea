#include "Engine/Render/Image.h"
#include "Engine/Scene/Label.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/TileMap/TileLayer.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/SceneTest.h"

using namespace engine;

namespace
{

constexpr Color Red{255, 0, 0};
constexpr Color Green{0, 255, 0};

/// Four by four pixels: the left half red, the right half green.
Texture* redAndGreen()
{
    Image image(4, 4);
    for (int y = 0; y < image.height; ++y)
    {
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = x < 2 ? Pixel{0, 0, 255, 255} : Pixel{0, 255, 0, 255};
    }
    return make<Texture>(std::move(image));
}

/// Draws for real, on a frame that is the SD design area.
class Drawing : public cGameTest
{
protected:
    Drawing()
    {
        _Options.size = {568, 384};
        StartEngine();
    }

    template <class T>
    T* show(T* node, Point position)
    {
        node->setPosition(position);
        director().runningScene()->addChild(node);
        return node;
    }

    /// Counts in a rectangle of design points.
    int count(Color color, const Rect& area = {{}, {568, 384}})
    {
        const playtest::Picture picture = Game().takePicture();
        int pixels = 0;
        for (int y = static_cast<int>(area.bottom()); y < area.top(); ++y)
        {
            for (int x = static_cast<int>(area.left()); x < area.right(); ++x)
                pixels += picture.at(x, picture.size().height - 1 - y) == color;
        }
        return pixels;
    }
};

}

TEST_F(Drawing, SpritesAreSharpMirroredAndBlendedAndAStillFrameIsSkipped)
{
    Sprite* sprite = show(make<Sprite>(redAndGreen()), {12.3f, 12.3f});
    EXPECT_EQ(count(Red, {{10, 10}, {2, 4}}), 8);
    EXPECT_FALSE(director().drawFrame());
    sprite->setFlipped(true, false);
    EXPECT_TRUE(director().drawFrame());
    EXPECT_EQ(count(Green, {{10, 10}, {2, 4}}), 8);

    show(make<Sprite>(redAndGreen()), sprite->position())->setBlend(Blend::Additive);
    EXPECT_EQ(count({255, 255, 0}), 16);
}

TEST_F(Drawing, TilesShowNoSeamsAndNoNeighboursAtAnyScale)
{
    auto* tiles = make<TileSet>();
    tiles->tiles[1] = {redAndGreen(), {{0, 0}, {2, 4}}, {}, 1, {}};
    TileLayer* layer = show(make<TileLayer>(tiles, Size{2, 4}, 40, std::vector<Gid>(800, 1)), {-0.37f, -0.5f});
    for (const float scale : {0.75f, 1.f, 1.127f, 3.3f})
    {
        layer->setScale(scale);
        EXPECT_EQ(count(Red, {{}, {50, 50}}), 2500) << scale;
    }
}

TEST_F(Drawing, ALabelsSizeFollowsItsTextAtOnce)
{
    Label* label = make<Label>("Tarvo", "No such font", 20.f);
    const Size line = label->contentSize();
    EXPECT_NEAR(line.width, 52, 5);
    label->setText("Tarvo\n天地玄黄宇");
    EXPECT_NEAR(label->contentSize().width, 100, 1);
    EXPECT_EQ(label->contentSize().height, 2 * line.height);

    label->setText("Tarvo Tarvo Tarvo");
    label->setStyle({.font = "", .size = 20, .box = {80, 0}});
    EXPECT_EQ(label->contentSize(), (Size{80, 3 * line.height}));
}

TEST_F(Drawing, TextKeepsToItsCornerOfTheBoxAndItsOutlineKeepsItsColour)
{
    TextStyle style{"", 30, {200, 100}, HorizontalAlignment::Right, VerticalAlignment::Top, false, 2, Green};
    Label* label = show(make<Label>("H天", style), {200, 150});
    label->setColor(Red);
    EXPECT_GT(count(Red), 100);
    EXPECT_GT(count(Green), 100);
    EXPECT_EQ(count(Red, {{240, 160}, {60, 40}}), count(Red));

    style.shrinksToFit = true;
    label->setStyle(style);
    label->setText("Far too many words for so small a box to hold at the size that was asked for");
    EXPECT_EQ(count(Red, {{100, 100}, {200, 100}}), count(Red));
}
