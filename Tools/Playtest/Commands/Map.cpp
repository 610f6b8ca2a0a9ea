/*
 * Draws a tile map into a picture with the bare engine, without launching the game. The map is
 * loaded first because its content size, cut to whole pixels, becomes the size in the Driver's
 * options.
 */
#include "Engine/Core/Files.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/View.h"
#include "Engine/TileMap/TileMap.h"
#include "Shell/Host/Installation.h"
#include "Tools/Playtest/Command.h"

namespace playtest
{

namespace
{

std::string runMap(shell::Arguments& arguments, const Options& common)
{
    const std::filesystem::path file = std::filesystem::absolute(arguments.takeWord("the map"));
    const std::filesystem::path picture = arguments.takeWord("the picture");
    arguments.finish();

    engine::files::setResourceRoot(shell::resourceFolder());
    // The map must be loaded under this path: startEngine() later sets its own, which is "SD" for
    // a map lower than 720 pixels.
    engine::files::setSearchPaths({"HD"});
    const engine::Ref<engine::TileMap> map = engine::TileMap::load(file.string());
    if (!map)
        throw Failure("cannot read " + file.string());

    const engine::Size size = map->contentSize();
    Options options = common;
    options.size = {static_cast<int>(size.width), static_cast<int>(size.height)};
    Driver driver(options);
    driver.startEngine();
    // Replaces the fixed design size from startEngine(), so that one unit of the map is one pixel.
    engine::director().view().setDesignSize(size);
    engine::director().runningScene()->addChild(map);
    driver.savePicture(picture);
    driver.expectNoProblems();
    return std::to_string(options.size.width) + " x " + std::to_string(options.size.height) + " pixels";
}

const RegisteredCommand map("map", {"FILE.tmx OUT.png", "draws a map at its own size", runMap});

}

}
