/*
 * Loads small maps written to a temporary folder and checks the cells, tile properties, objects
 * and errors that come out. The fixture prepares an external tile set and an image, and load wraps
 * a test's body in a map that uses both that set and one of its own. Tile numbers are global:
 * those from 20 up belong to the external set, so its tile 4 is number 24. Unsound input must give
 * a null map and one logged error.
 */
#include "Engine/TileMap/TileMap.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Sprite.h"
#include "Shell/Host/Installation.h"
#include "Tests/Support/SceneTest.h"
#include "Tests/Support/TemporaryFolder.h"

using namespace engine;

namespace
{

class TileMaps : public cSceneTest
{
protected:
    TileMaps()
    {
        // The image path is relative to the tile set's own folder, not the map's, so
        // "../tiles.png" finds the copy made below.
        folder.Write("Sets/second.tsx", R"(<tileset tilewidth="32" tileheight="32" margin="2" spacing="4">
            <image source="../tiles.png"/>
            <tile id="4"><properties><property name="Block" value="1"/></properties></tile></tileset>)");
        std::filesystem::copy(shell::resourceFolder() / "HD/Shell/activity_circle.png", folder.PathOf("tiles.png"));
    }

    /// Two cells by two, with a tile set of its own from 1 and an external one from 20.
    TileMap* load(const std::string& body)
    {
        const std::string start = R"(<map orientation="orthogonal" width="2" height="2" tilewidth="32" tileheight="32">
            <tileset firstgid="1" tilewidth="32" tileheight="32"><image source="tiles.png"/></tileset>
            <tileset firstgid="20" source="Sets/second.tsx"/>)";
        return TileMap::load(folder.Write("map.tmx", start + body + "</map>"));
    }

    // The argument carries the rest of the opening tag as well as the content, so it has to
    // contain the closing ">".
    static std::string floor(const std::string& data)
    {
        return "<layer name='Floor'><data " + data + "</data></layer>";
    }

    cTemporaryFolder folder;
};

}

TEST_F(TileMaps, EveryEncodingGivesTheSameCells)
{
    // 2147483649 is 2^31 + 1; the top bit is a flip flag, so the cell reads as 1. The trailing
    // comma and the blanks around the data must do no harm.
    for (const char* data : {"encoding='csv'>\n0,24,\n2147483649,2\n", "encoding='base64'> AAAAABgAAAABAACAAgAAAA== ",
                             "encoding='base64' compression='zlib'>eJxjYGBgkABiRgaGBiYgDQADwACc",
                             "encoding='base64' compression='gzip'>H4sIAAAAAAACA2NgYGCQAGJGBoYGJiANANCo6jEQAAAA"})
    {
        const TileMap* map = load(floor(data));
        ASSERT_TRUE(map) << data;
        const TileLayer& layer = *map->layer("Floor");
        // Cells are stored row by row, with x first: the second value is at (1, 0) and the third
        // at (0, 1).
        EXPECT_EQ((std::vector{layer.gidAt(0, 0), layer.gidAt(1, 0), layer.gidAt(0, 1), layer.gidAt(1, 1)}),
                  (std::vector<Gid>{0, 24, 1, 2}));
    }
}

TEST_F(TileMaps, TilesAreReadAndReplacedWithTheirFlipBitsMasked)
{
    const TileMap* map = load(floor("encoding='csv'>0,24,1,2"));
    TileLayer& layer = *map->layer("Floor");
    EXPECT_EQ(map->layer("Stuff"), nullptr);
    // The layer mixes both sets; the answer is the start of the one that 24 falls in.
    EXPECT_EQ(layer.firstGid(), 20u);
    EXPECT_EQ(map->tileProperties(24 | FlippedDiagonally)->value("Block"), "1");
    // A missing property reads as an empty string, whereas a tile without any properties gives
    // null.
    EXPECT_EQ(map->tileProperties(24)->value("North"), "");
    EXPECT_EQ(map->tileProperties(23), nullptr);
    EXPECT_EQ(layer.makeSprite(1, 0)->contentSize(), (Size{32, 32}));

    // With its flip bits masked off, this number is 0, an empty cell, for which no sprite is made.
    layer.setGid(1, 0, FlipBits);
    // Column 2 is outside the map. In row order its index would be that of (0, 1), so that cell is
    // checked to be still 1.
    layer.setGid(2, 0, 5);
    EXPECT_EQ(layer.makeSprite(1, 0), nullptr);
    EXPECT_EQ(layer.gidAt(0, 1), 1u);
    EXPECT_EQ(layer.gidAt(-1, 9), 0u);
}

TEST_F(TileMaps, ObjectsKeepTheirOrderAndAreMeasuredFromTheBottom)
{
    const TileMap* map = load(R"(<objectgroup name="Object">
        <object x="0" y="0" width="64" height="32"><properties><property name="Slot" value="3"/></properties></object>
        <object x="32" y="32" width="32" height="32"/></objectgroup>)");
    const std::vector<MapObject>& objects = map->objects("Object");
    ASSERT_EQ(objects.size(), 2u);
    // The map is 2 * 32 = 64 high and the file measures y from the top, so the lower edge is 64 -
    // 0 - 32 = 32. The second object gives 64 - 32 - 32 = 0.
    EXPECT_EQ(objects[0].rect, (Rect{{0, 32}, {64, 32}}));
    EXPECT_EQ(objects[0].properties.value("Slot"), "3");
    EXPECT_EQ(objects[1].rect.origin, (Point{32, 0}));
    EXPECT_TRUE(map->objects("Other").empty());
}

TEST_F(TileMaps, AnUnsoundFileGivesNoMapAndOneError)
{
    int errors = 0;
    const LogSink sink = setLogSink([&errors](LogLevel, std::string_view) { ++errors; });
    // In turn: too few cells, a cell that is no number, an unclosed element, data that does not
    // unpack, an unknown compression, an absent external set and tiles of no size.
    for (const std::string& body :
         {floor("encoding='csv'>1,2,3"), floor("encoding='csv'>1,2,x,4"), std::string("<layer>"),
          floor("encoding='base64' compression='zlib'>AAAA"), floor("encoding='base64' compression='zstd'>AAAA"),
          std::string("<tileset source='absent.tsx'/>"),
          std::string("<tileset tilewidth='0' tileheight='0'><image source='tiles.png'/></tileset>")})
    {
        EXPECT_EQ(load(body), nullptr) << body;
        // Reading the count also resets it, so each body is held to exactly one error of its own.
        EXPECT_EQ(std::exchange(errors, 0), 1) << body;
    }
    EXPECT_EQ(TileMap::load("absent.tmx"), nullptr);
    // The counting sink refers to a local variable, so it must be replaced before the test
    // returns.
    setLogSink(sink);
}
