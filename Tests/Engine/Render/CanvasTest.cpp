/*
 * Visits a small scene with a canvas and inspects the quads it records, without looking at pixels.
 * Each paint starts from an empty list, so a test can change a node and paint again.
 */
#include "Engine/Render/Canvas.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Layer.h"
#include "Tests/Support/SceneTest.h"

using namespace engine;

namespace
{

class DrawLists : public cSceneTest
{
protected:
    std::vector<Quad> paint()
    {
        DrawList list{director().windowSize(), {}};
        Canvas canvas(list, {}, {{}, list.frame});
        _Scene->visit(canvas);
        return list.quads;
    }
};

}

TEST_F(DrawLists, LeaveOutWhatCannotBeSeen)
{
    Add<ColorLayer>(_Scene, White, Size{50, 50});
    Add<ColorLayer>(_Scene, Black);
    Add<ColorLayer>(_Scene, Color{9, 9, 9, 0});
    Add<ColorLayer>(_Scene, White)->setPosition({800, 0});
    Add<ColorLayer>(_Scene, White)->setVisible(false);
    // Two quads remain: the opaque black, which hides the small white layer before it, and this
    // one. Colours are stored multiplied by their alpha, so red 255 at alpha 128 becomes 128.
    Add<ColorLayer>(_Scene, Color{255, 0, 0, 128});

    const std::vector<Quad> quads = paint();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].color, Black);
    EXPECT_TRUE(quads[0].material.opaque);
    EXPECT_EQ(quads[1].color, (Color{128, 0, 0, 128}));
    EXPECT_FALSE(quads[1].material.opaque);
}

TEST_F(DrawLists, PutNegativeZBehindTheParentAndPassOpacityOnOnlyWhenAsked)
{
    auto* parent = Add<ColorLayer>(_Scene, Color{0, 0, 0, 51});
    Add<ColorLayer>(parent, White)->setZOrder(-1);
    EXPECT_EQ(paint().at(0).color, White);
    parent->setFadesChildren(true);
    // The parent's alpha 51 is a fifth of 255, so the white child shrinks to 51 in all four
    // channels.
    EXPECT_EQ(paint().at(0).color, (Color{51, 51, 51, 51}));
    EXPECT_EQ(paint().at(1).color, (Color{0, 0, 0, 51}));
}
