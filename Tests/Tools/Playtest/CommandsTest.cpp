/*
 * Runs the built playtest program as a process and judges it by its exit code, its output and the
 * pictures it writes. The map command is compared pixel by pixel with tmxrasterizer, the renderer
 * that comes with Tiled; the script command is checked for what it prints and whether it fails at
 * the right line. The tests prepare files in the fixture's temporary folder and leave the running
 * to its two helpers. Without tmxrasterizer on the search path the drawing tests fail.
 */
#include "Shell/Host/Installation.h"
#include "Tests/Support/Program.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/Playtest/Driver/Picture.h"

#include <gmock/gmock.h>

using playtest::Picture;
using testing::EndsWith;
using testing::HasSubstr;

namespace
{

/// The reference leaves empty places transparent, where the game's picture is black.
bool looksTheSame(engine::Color drawn, engine::Color reference)
{
    constexpr int roundingTolerance = 3;
    // Lays the reference on black before comparing. A channel of 200 with an alpha of 128 becomes
    // 200 * 128 / 255 = 100, so 97 to 103 pass; where the alpha is 0, the drawn channel may be 3
    // at most.
    const auto isClose = [&](int a, int b) { return std::abs(a - b * reference.a / 255) <= roundingTolerance; };
    return isClose(drawn.r, reference.r) && isClose(drawn.g, reference.g) && isClose(drawn.b, reference.b);
}

/// Eight cells that show the tile in each combination of the three flip bits.
std::string layerOfEveryFlip(unsigned tile)
{
    // The flip flags are the three highest bits of a 32-bit cell, above the tile's number. For
    // tile 2, flips 1 gives 536870914 and flips 7 gives 3758096386, which fits only because the
    // arithmetic is unsigned.
    constexpr unsigned firstFlipBit = 29;
    std::string cells;
    for (unsigned flips = 0; flips < 8; ++flips)
        cells += (flips ? "," : "") + std::to_string(flips << firstFlipBit | tile);
    return "<layer name='" + std::to_string(tile) + "' width='4' height='2'><data encoding='csv'>" + cells +
           "</data></layer>";
}

class Playtest : public testing::Test
{
protected:
    // A failed ASSERT leaves this function but not the test that called it, so the call should
    // stay the last step of a test.
    void expectDrawnAsTiledDrawsIt(const std::string& map) const
    {
        const sProgramResult ours = RunProgram({BuiltProgram("playtest"), "map", map, folder.PathOf("ours.png")});
        ASSERT_EQ(ours.ExitCode, 0) << ours.Output;
        // The offscreen platform lets the Qt program run without a display. The layer Marks is
        // hidden because Tiled would draw its objects, while the game's picture must not show
        // them.
        const sProgramResult theirs = RunProgram({"env", "QT_QPA_PLATFORM=offscreen", "tmxrasterizer", "--hide-layer",
                                                  "Marks", map, folder.PathOf("theirs.png")});
        ASSERT_EQ(theirs.ExitCode, 0) << theirs.Output;

        const Picture drawn = Picture::load(folder.PathOf("ours.png"));
        const Picture reference = Picture::load(folder.PathOf("theirs.png"));
        // The loops read both pictures at the same places, so they need equal sizes.
        ASSERT_EQ(drawn.size(), reference.size());
        int wrongPixels = 0;
        for (int y = 0; y < drawn.size().height; ++y)
        {
            for (int x = 0; x < drawn.size().width; ++x)
                wrongPixels += !looksTheSame(drawn.at(x, y), reference.at(x, y));
        }
        EXPECT_EQ(wrongPixels, 0);
    }

    sProgramResult runScript(const std::string& lines) const
    {
        return RunProgram({BuiltProgram("playtest"), "script", folder.Write("script.txt", lines), "--size", "568x384"});
    }

    cTemporaryFolder folder;
};

}

TEST_F(Playtest, DrawsATilesetOfItsOwnFileWithMarginAndSpacingAndAPackedLayerAsTiledDoes)
{
    // Nine tiles of 32 points, cut with a margin and spacing of one from a picture of 112 x 112.
    std::filesystem::copy(shell::resourceFolder() / "HD/Shell/activity_circle.png", folder.PathOf("spaced.png"));
    // Three tiles take 1 + 3 * 32 + 2 * 1 = 99 of the 112 points, and the rest is left over. The
    // middle tile begins at 1 + 33 = 34 both across and down, so a margin or spacing left out
    // would shift the picture.
    folder.Write("spaced.tsx", "<tileset name='Spaced' tilewidth='32' tileheight='32' spacing='1' margin='1' "
                               "tilecount='9' columns='3'><image source='spaced.png' width='112' height='112'/>"
                               "</tileset>");
    // The cells 0, 7, 4, 1, 8, 5, 2, 9, 6, 3 and again, so that every tile and an empty place show.
    expectDrawnAsTiledDrawsIt(folder.Write(
        "packed.tmx", "<map orientation='orthogonal' width='6' height='4' tilewidth='32' tileheight='32'>"
                      "<tileset firstgid='1' source='spaced.tsx'/><layer name='Ground' width='6' height='4'>"
                      "<data encoding='base64' compression='zlib'>eJxjYGBgYAdiFiBmBGIOIGYFYiYg5gRiNiBmZoAActQBABSIAGc="
                      "</data></layer></map>"));
}

TEST_F(Playtest, DrawsLayersAndEveryFlipAsTiledDoesButNoObjects)
{
    std::filesystem::copy(shell::resourceFolder() / "HD/Shell/activity_circle.png", folder.PathOf("tiles.png"));
    // The picture is cut into four quarters, of which tile 2 is the upper right and tile 4 the
    // lower right. The layer of tile 4 covers the same cells as that of tile 2, so the order of
    // the layers counts too.
    expectDrawnAsTiledDrawsIt(folder.Write(
        "flips.tmx",
        "<map orientation='orthogonal' width='4' height='2' tilewidth='56' tileheight='56'>"
        "<tileset firstgid='1' name='Quarters' tilewidth='56' tileheight='56'><image source='tiles.png' width='112' "
        "height='112'/></tileset>" +
            layerOfEveryFlip(2) + layerOfEveryFlip(4) +
            "<objectgroup name='Marks'><object x='10' y='10' width='60' height='60'/></objectgroup></map>"));
}

TEST_F(Playtest, AScriptThatHoldsPrintsItsFigureLast)
{
    // The script's comment and empty line must be passed over without an error.
    const sProgramResult result = runScript("# Through the splash screen\n\nwait cLoadingUI\ntree\npicture " +
                                            folder.PathOf("loading.png") + "\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_THAT(result.Output, HasSubstr("cLoadingUI"));
    EXPECT_THAT(result.Output, EndsWith(" frames\n"));
    EXPECT_TRUE(folder.Has("loading.png"));
}

TEST_F(Playtest, AScriptFailsAtTheLineThatDoesNotHold)
{
    for (const std::string line : {"tap _Absent", "jump", "tap-point 1", "tap-cell 900 900"})
    {
        const sProgramResult result = runScript("frames 1\n" + line + "\n");
        EXPECT_EQ(result.ExitCode, 1) << line;
        EXPECT_THAT(result.Output, HasSubstr("script.txt:2: "));
    }
}
