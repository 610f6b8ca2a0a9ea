/*
 * Writes small layout texts, has them read into nodes and checks the outcome by member name. The
 * cases cover places and sizes worked out from the parent, scaling for small displays, reusable
 * pieces with parameters, and the report for faulty files. Options such as the display size must
 * be set before StartEngine, as the reader's results depend on them.
 */
#include "Engine/Scene/Label.h"
#include "Tests/Support/LayoutTest.h"

#include <gmock/gmock.h>

using engine::Point;
using engine::Rect;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using LayoutReader = cLayoutTest;

namespace
{

Rect BoxOf(std::string_view target)
{
    // The target must be on screen, as the result is used unchecked. The box is in the parent's
    // coordinates.
    return screen::find(target)->boundingBox();
}

}

TEST_F(LayoutReader, PlacesNodesRelativeToTheirParent)
{
    StartEngine();
    ShowLayout(R"(<layer size="400, 200">
        <layer member="_Corner" dock="top-right" at="-10, -20" size="(100% - 40) / 4, 25%"/>
        <button member="_Middle" at="50% - 2 * 10, 50%" size="60, 40"/>
        <Icon member="_Icon" dock="left" size="48" pivot="centre"/>
    </layer>)");

    // The width is (400 - 40) / 4 = 90 and the height 25% of 200 = 50, so the corner lies at 400 -
    // 90 - 10 = 300 and 200 - 50 - 20 = 130.
    EXPECT_EQ(BoxOf("_Corner"), (Rect{{300, 130}, {90, 50}}));
    EXPECT_EQ(screen::find("_Corner")->position(), (Point{300, 130}));
    // The button is placed by its centre, 200 - 20 = 180 and 100, so its box starts at 180 - 30
    // and 100 - 20.
    EXPECT_EQ(BoxOf("_Middle"), (Rect{{150, 80}, {60, 40}}));
    // Docking to the left centres the icon in height: (200 - 48) / 2 = 76.
    EXPECT_EQ(BoxOf("_Icon"), (Rect{{0, 76}, {48, 48}}));
}

TEST_F(LayoutReader, HalvesLengthsForSDAndFollowsTheCroppedDisplay)
{
    _Options.size = {512, 384};
    StartEngine();
    ShowLayout(R"(<layer><Visible>
        <label member="_Label" literal="x" font-size="30" dock="bottom-left" at="20, 10" size="100, 40"/>
    </Visible></layer>)");

    auto* label = screen::find<engine::Label>();
    // The visible part starts 28 in from the left on this display, and the authored 20, 10 is
    // halved to 10, 5.
    EXPECT_EQ(label->toWorld({}), (Point{28 + 10, 5}));
    EXPECT_EQ(label->contentSize(), (engine::Size{50, 20}));
    EXPECT_EQ(label->style().size, 15);
}

TEST_F(LayoutReader, ExpandsPiecesStylesAndRepetitions)
{
    StartEngine();
    ShowLayout(R"(
        <style name="loud" style="body" font-size="40"/>
        <piece name="Cell" caption="">
            <layer size="50">
                <label if="{caption}" style="loud" literal="{caption}"/>
                <node member="_Inside"><content name="inside"/></node>
            </layer>
        </piece>
        <layer>
            <repeat count="3" from="1" columns="2" step="100, -60">
                <Cell member="_Cell{i}" tag="{i} * 10" at="5, 300"/>
            </repeat>
            <Cell caption="Hello"><node slot="inside" member="_Guest"/></Cell>
        </layer>)");

    // With two columns the second cell stands one step to the right, 5 + 100, and the third wraps
    // to the next row, 300 - 60.
    EXPECT_EQ(screen::find("_Cell2")->position(), (Point{105, 300}));
    EXPECT_EQ(screen::find("_Cell3")->position(), (Point{5, 240}));
    EXPECT_EQ(screen::find("_Cell3")->tag(), 30);
    // The guest goes where the piece has its content element of the same name.
    EXPECT_TRUE(screen::shows("_Inside > _Guest"));
    // The three repeated cells have an empty caption, so the condition leaves out their labels.
    EXPECT_THAT(screen::texts(), ElementsAre("Hello"));
    EXPECT_EQ(screen::find<engine::Label>()->style().size, 40);
    // Not set by "loud" itself but inherited from the "body" style it builds on.
    EXPECT_EQ(screen::find<engine::Label>()->style().font, "Lato-Regular");
}

TEST_F(LayoutReader, ABadFileGivesNoRootAndOneLineThatSaysWhere)
{
    auto& game = StartEngine();
    const std::pair<std::string, std::string> cases[] = {
        {"<node>\n</layer>", ":2: invalid closing tag"},
        {"<node>\n<Buton/></node>", ":2: unknown element or piece <Buton>"},
        {"<node>\n<Button colour='ink'/></node>", ":2: <button> has no attribute \"colour\""},
        {"<node>\n\n<label style='shouty'/></node>", ":3: unknown or circular style"},
        {"<node at='1, 2, 3'/>", ":1: \"1, 2, 3\" is no value for \"at\""},
        {"<node at='10% * 10%'/>", "is no value"},
        {"<node tag='1 / 0'/>", "is no value"},
        {"<node color='#12345g'/>", "is no value"},
        {"<node member='{i}'/>", "unknown parameter {i}"},
        {"<node/>\n<node/>", ":2: a layout has exactly one root node"},
        {"<layer class='cNobody'/>", "cNobody is not registered"},
        {"<label class='cSFXButton'/>", "not of this element's kind"},
        {"<button Sound='OK_SFX'/>", "does not take this \"Sound\""},
        {"<piece name='A'><node><A/></node></piece><A/>", "a piece contains itself"},
        {"<piece name='A'><A/></piece><A/>", "a piece contains itself"},
        {"<node><animate timeline='T' property='scale' keys='0: 1'/></node>", "unknown timeline"},
        {"<node><animate property='scale' keys='1: 1; 0: 2'/></node>", "out of order"},
        {"<node>\n<nest file='Nowhere'/></node>", "missing layout file \"Nowhere\""},
        {"<node on-click='OnX'/>", "has no attribute"},
        {"<nest file='UI/CCB/BlockingLayer.ccbi'/>", "the root cannot be a nested file"},
    };
    for (const auto& [body, problem] : cases)
    {
        EXPECT_FALSE(ShowLayout(body)) << body;
        // Exactly one message per case: a fault must not set off further ones, nor may an earlier
        // case leave any behind.
        EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr(problem))) << body;
    }

    EXPECT_FALSE(ShowLayout("<sprite image='nothing.png'/>"));
    // Only this message is required here; others may come with it.
    EXPECT_THAT(game.takeProblems(), Contains(HasSubstr(":1: missing image")));
}
