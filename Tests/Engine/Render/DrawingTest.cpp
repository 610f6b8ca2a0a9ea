/*
 * Renders real frames and checks the pixels of sprites, tiles, labels and message boxes. Tests put
 * nodes into the running scene with show and then count exact colours in a picture of the frame.
 * Pictures have their first row at the top while design points grow upwards, so lookups by design
 * point flip y. Counting both inside an area and over the whole frame shows that nothing was drawn
 * elsewhere.
 */
#include "Engine/Render/Image.h"
#include "Engine/Scene/Label.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/MessageBox.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/TileMap/TileLayer.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/SceneTest.h"

#include <array>
#include <climits>
#include <optional>
#include <tuple>
#include <vector>

using namespace engine;

namespace
{

constexpr Color Red{255, 0, 0};
constexpr Color Green{0, 255, 0};

/// Four by four pixels: the left half red, the right half green.
Texture* redAndGreen()
{
    Image image(4, 4);
    // Pixel lists blue first, so {0, 0, 255, 255} is red.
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
        // The size has to be set before the engine starts. One design point is then one pixel,
        // which lets the tests use points as pixel indices.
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
        // One picture serves the whole count. With a height of 384, design row 0 is picture row
        // 383.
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
    // Centred on 12.3, the four-pixel sprite would begin at 10.3. It is drawn from 10 instead, so
    // its red half fills 2 by 4 whole pixels.
    Sprite* sprite = show(make<Sprite>(redAndGreen()), {12.3f, 12.3f});
    EXPECT_EQ(count(Red, {{10, 10}, {2, 4}}), 8);
    // Nothing has changed since the last picture, so no frame is drawn; the flip below makes one
    // necessary again.
    EXPECT_FALSE(director().drawFrame());
    sprite->setFlipped(true, false);
    EXPECT_TRUE(director().drawFrame());
    EXPECT_EQ(count(Green, {{10, 10}, {2, 4}}), 8);

    // The unflipped copy lays red over green on the left and green over red on the right, and the
    // sums make all 16 pixels yellow.
    show(make<Sprite>(redAndGreen()), sprite->position())->setBlend(Blend::Additive);
    EXPECT_EQ(count({255, 255, 0}), 16);
}

TEST_F(Drawing, TilesShowNoSeamsAndNoNeighboursAtAnyScale)
{
    auto* tiles = make<TileSet>();
    // The tile uses the red half of the texture. A seam, or green bleeding in from the other half,
    // would lower the count of red.
    tiles->tiles[1] = {redAndGreen(), {{0, 0}, {2, 4}}, {}, 1, {}};
    // Forty columns and twenty rows make 80 by 80 points, still 60 by 60 at the smallest scale,
    // enough to cover the counted square despite the fractional position.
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
    // Five full-width characters at size 20 are 100 wide, so the second line sets the width.
    label->setText("Tarvo\n天地玄黄宇");
    EXPECT_NEAR(label->contentSize().width, 100, 1);
    EXPECT_EQ(label->contentSize().height, 2 * line.height);

    label->setText("Tarvo Tarvo Tarvo");
    // Two words do not fit in 80 points, so each gets its own line. A box height of 0 lets the
    // text decide the height, while the width stays that of the box.
    label->setStyle({.font = "", .size = 20, .box = {80, 0}});
    EXPECT_EQ(label->contentSize(), (Size{80, 3 * line.height}));
}

TEST_F(Drawing, TextKeepsToItsCornerOfTheBoxAndItsOutlineKeepsItsColour)
{
    // Centred on (200, 150), the box spans 100 to 300 across and 100 to 200 up, so its top right
    // corner is (300, 200). Both characters must lie within 60 by 40 points of it.
    TextStyle style{"", 30, {200, 100}, HorizontalAlignment::Right, VerticalAlignment::Top, false, 2, Green};
    Label* label = show(make<Label>("H天", style), {200, 150});
    label->setColor(Red);
    EXPECT_GT(count(Red), 100);
    EXPECT_GT(count(Green), 100);
    EXPECT_EQ(count(Red, {{240, 160}, {60, 40}}), count(Red));

    style.shrinksToFit = true;
    label->setStyle(style);
    label->setText("Far too many words for so small a box to hold at the size that was asked for");
    // With shrinking on, the long text must stay inside the box, so the count there equals the
    // count over the whole frame.
    EXPECT_EQ(count(Red, {{100, 100}, {200, 100}}), count(Red));
}

TEST_F(Drawing, ADigitLabelDrawsEachDigitInItsCellAndLeavesOthersBlank)
{
    constexpr Color Blue{0, 0, 255};
    // The digits 0, 1 and 2, each a cell of four by four pixels in a colour of its own.
    Image image(12, 4);
    for (int y = 0; y < image.height; ++y)
    {
        // Dividing by the cell width picks the colour: column 5 gives 5 / 4 = 1, the green cell.
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = std::array{Pixel{0, 0, 255, 255}, Pixel{0, 255, 0, 255}, Pixel{255, 0, 0, 255}}[x / 4];
    }
    auto* label = show(make<DigitLabel>(make<Texture>(std::move(image)), Size{4, 4}, '0'), {100, 100});

    const struct
    {
        const char* text;
        std::vector<std::optional<Color>> cells;
    } cases[] = {
        {"012", {Red, Green, Blue}},
        {"2100", {Blue, Green, Red, Red}},
        {"3/1", {std::nullopt, std::nullopt, Green}},
    };
    for (const auto& [text, cells] : cases)
    {
        label->setText(text);
        // Blank characters keep their width: "3/1" is 12 points wide although one digit is drawn.
        EXPECT_EQ(label->contentSize(), (Size{4.f * cells.size(), 4}));
        int drawn = 0;
        for (std::size_t index = 0; index < cells.size(); ++index)
        {
            const Rect cell{{100.f + 4 * index, 100}, {4, 4}};
            for (const Color color : {Red, Green, Blue})
                EXPECT_EQ(count(color, cell), cells[index] == color ? 16 : 0) << text << " " << index;
            // Adds up what the cells should hold, so that the total below also catches pixels
            // outside them. "2100" gives 4 * 16 = 64.
            drawn += cells[index] ? 16 : 0;
        }
        EXPECT_EQ(count(Red) + count(Green) + count(Blue), drawn) << text;
    }
}

TEST_F(Drawing, AnErrorBoxFillsItsRoundedPlatesAndLeavesTheirCornersDimmed)
{
    constexpr Color Gold{0xe3, 0xb0, 0x4b};
    constexpr Color Slate{0x33, 0x30, 0x4d};
    showMessageBox("Assert error", "Text");
    const playtest::Picture picture = Game().takePicture();
    const auto at = [&](int x, int y) { return picture.at(x, picture.size().height - 1 - y); };

    // The gold border is the outermost plate; at half the design height, it is half as large.
    int left = INT_MAX, bottom = INT_MAX, right = INT_MIN, top = INT_MIN;
    // Finds the smallest rectangle around all gold pixels. The limits start inverted, so with no
    // gold at all left stays above right and the assertion below stops the test.
    for (int y = 0; y < picture.size().height; ++y)
    {
        for (int x = 0; x < picture.size().width; ++x)
        {
            if (at(x, y) == Gold)
                left = std::min(left, x), bottom = std::min(bottom, y), right = std::max(right, x),
                top = std::max(top, y);
        }
    }
    ASSERT_LT(left, right);
    // Both edges are inclusive, hence the + 1. The centre must be that of the frame, 568 / 2 = 284
    // and 384 / 2 = 192.
    EXPECT_NEAR(right + 1 - left, 323, 1);
    EXPECT_NEAR((left + right + 1) / 2.f, 284, 1);
    EXPECT_NEAR((bottom + top + 1) / 2.f, 192, 1);

    const int middle = (bottom + top) / 2;
    EXPECT_EQ(at(left, middle), Gold);
    EXPECT_EQ(at(right, middle), Gold);
    // The margin beside the text is the face of the panel all the way up.
    for (int y = bottom + 12; y <= top - 12; ++y)
        EXPECT_EQ(at(left + 8, y), Slate) << y;

    // Taken near the frame's corner, far from the box, as the colour the rounded corners must let
    // through.
    const Color dimmed = at(2, 2);
    EXPECT_NE(dimmed, Gold);
    // The third value is the sign that leads from the corner towards the middle. On the diagonal,
    // 0 and 2 pixels in are still outside the curve, and 12 pixels in is already the face.
    for (const auto& [x, y, inwards] : {std::tuple{left, bottom, 1}, std::tuple{right, bottom, -1},
                                        std::tuple{left, top, 1}, std::tuple{right, top, -1}})
    {
        const int up = y == bottom ? 1 : -1;
        EXPECT_EQ(at(x, y), dimmed) << x << ", " << y;
        EXPECT_EQ(at(x + 2 * inwards, y + 2 * up), dimmed) << x << ", " << y;
        EXPECT_EQ(at(x + 12 * inwards, y + 12 * up), Slate) << x << ", " << y;
    }
    Game().takeProblems();
}

TEST_F(Drawing, ANoticeIsParchmentInAnInkedGoldRimAndAnErrorIsNot)
{
    constexpr Color Ink{0x23, 0x1c, 0x2b};
    constexpr Color Gold{0xe3, 0xb0, 0x4b};
    constexpr Color Parchment{0xf3, 0xe7, 0xcd};
    constexpr Color Slate{0x33, 0x30, 0x4d};
    for (const auto& [title, face, isRimmedInInk] :
         {std::tuple{"", Parchment, true}, std::tuple{"Help desk", Parchment, true}, std::tuple{"Error", Slate, false}})
    {
        showMessageBox(title, "Text");
        const playtest::Picture picture = Game().takePicture();
        const int middle = picture.size().height / 2;
        // Walk in from the left along the middle row, short of the text, and name each colour that is met.
        std::vector<Color> met;
        for (int x = 0; x < picture.size().width / 3; ++x)
        {
            const Color colour = picture.at(x, middle);
            // Runs of one colour are recorded once, and blended edge pixels match none of the
            // three and are skipped. Ink is looked for on the error box too, so an ink rim there
            // would fail the comparison.
            if ((colour == Ink || colour == Gold || colour == face) && (met.empty() || met.back() != colour))
                met.push_back(colour);
        }
        const std::vector<Color> rimmed{Ink, Gold, face}, plain{Gold, face};
        EXPECT_EQ(met, isRimmedInInk ? rimmed : plain) << title;
        // Closes this box so that the next one is not judged with it still on the screen.
        Game().tap("MessageBox > OK");
        Game().takeProblems();
    }
}
