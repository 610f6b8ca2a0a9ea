/*
 * Puts the main console into the running scene and pictures it, either as it opens or after a tap
 * on one of its pages. The animation entry goes one step further and loads a figure's folder.
 */
#include "Classes/Console/Console.h"
#include "Classes/Console/ConsoleManager.h"
#include "Classes/Misc/InputTextField/InputTextField.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Tools/Playtest/Gallery.h"

namespace playtest
{

namespace
{

/// The game never shows the consoles; this puts the main one on screen and opens a page of it.
void showConsole(Driver& driver, const char* page = nullptr)
{
    driver.clearScene();
    const auto& console = QVLib::cSingleton<cConsoleManager>::Instance()->GetConsole();
    engine::director().runningScene()->addChild(console.get());
    // Without a page the console stays as it opens.
    if (page)
        driver.tap(page);
}

const GalleryEntry console("console", [](Driver& driver) { showConsole(driver); });

const GalleryEntry animation("console-animation", [](Driver& driver) {
    showConsole(driver, "Animation");
    // A cast to a reference throws std::bad_cast if the node found is no text field, so the entry
    // can't go on with a wrong one. The path must be in the field before Load is tapped.
    dynamic_cast<cInputTextField&>(driver.waitFor("cInputTextField[0]")).setInput("Character/knight/");
    driver.tap("Load");
});

const GalleryEntry equation("console-equation", [](Driver& driver) { showConsole(driver, "Equation"); });

const GalleryEntry gameInfo("console-game-info", [](Driver& driver) { showConsole(driver, "GameInfo"); });

const GalleryEntry purchases("console-iap", [](Driver& driver) { showConsole(driver, "IAP"); });

}

}
