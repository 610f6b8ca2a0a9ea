/*
 * Calls static Java methods of the game through JNI and checks what they do to the data folder or
 * the scene. The folder tests prepare their files or options before Game() and then ask
 * setUpDataPath for the path; the others call StartEngine() first and look at what appears on the
 * screen.
 */
#include "Engine/Jni/Jni.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/View.h"
#include "Shell/Host/Installation.h"
#include "Tests/Support/GameTest.h"

using engine::jni::callStatic;

namespace
{

constexpr const char* helperClass = "com/orbel/tarvo/ZEMHelper";

std::string setUpDataPath()
{
    return callStatic<std::string>(helperClass, "setUpDataPath", std::string("Data"));
}

using Device = cGameTest;

}

TEST_F(Device, StaleDatabasesAreReplacedAndTheSaveIsLeftAlone)
{
    _DataFolder.Write("Data/zem.dat", "an older build's database");
    _DataFolder.Write("Data/zem.dat-journal", "its journal");
    _DataFolder.Write("Data/data.dat", "the save");
    _DataFolder.Write("Data/data.dat-journal", "the save's journal");
    Game();

    EXPECT_EQ(setUpDataPath(), _DataFolder.PathOf("Data") + "/");
    // The shipped file's size tells the replacement from the short text planted above; the
    // contents are not compared.
    EXPECT_EQ(std::filesystem::file_size(_DataFolder.PathOf("Data/zem.dat")),
              std::filesystem::file_size(shell::resourceFolder() / "Data/zem.dat"));
    EXPECT_TRUE(_DataFolder.Has("Data/data.info"));
    // A journal belongs to the database it was written for, so the stale one has to go with its
    // file, while the save keeps its own.
    EXPECT_FALSE(_DataFolder.Has("Data/zem.dat-journal"));
    EXPECT_EQ(_DataFolder.Read("Data/data.dat"), "the save");
    EXPECT_EQ(_DataFolder.Read("Data/data.dat-journal"), "the save's journal");
}

TEST_F(Device, TheDataFolderMayHaveAnyName)
{
    _Options.dataFolder = _DataFolder.PathOf("Zoë's 存档");
    Game();
    // The name mixes an accent, a quote, a space and Chinese characters, so it comes back intact
    // only if the path survives the crossing from Java strings to C++ ones.
    EXPECT_EQ(setUpDataPath(), _DataFolder.PathOf("Zoë's 存档/Data") + "/");
    EXPECT_TRUE(_DataFolder.Has("Zoë's 存档/Data/zem.dat"));
}

TEST_F(Device, AFolderThatCannotBeMadeGivesNoPath)
{
    // No folder can be made under a name that a file already has; the failure arrives as an empty
    // path.
    _DataFolder.Write("Data", "a file in the way");
    Game();
    EXPECT_EQ(setUpDataPath(), "");
}

TEST_F(Device, ARippleAppearsAtItsPixelAndFades)
{
    _Options.size = {1280, 720};
    auto& game = StartEngine();
    callStatic<void>(helperClass, "showTapSignal", 200, 100, 2.0f);
    // The tap is given in window pixels but the node stands in design units, hence the conversion.
    EXPECT_EQ(game.waitFor("Ripple", 0).position(), engine::director().view().toDesign({200, 100}));
    game.waitUntilGone("Ripple", 1);
}

TEST_F(Device, OneHidingRemovesTheActivityCircle)
{
    StartEngine();
    callStatic<void>(helperClass, "showActivityCircle");
    // Shown twice and hidden once: showings must not be counted.
    callStatic<void>(helperClass, "showActivityCircle");
    EXPECT_TRUE(screen::shows("ActivityCircle"));
    callStatic<void>(helperClass, "hideActivityCircle");
    EXPECT_FALSE(screen::shows("ActivityCircle"));
}

TEST_F(Device, SaysSoWhenThereIsNoHelpDesk)
{
    auto& game = StartEngine();
    callStatic<void>("com/orbel/tarvo/Main", "openZendeskWebView");
    game.waitForText("no help desk");
    game.takeProblems();
}
