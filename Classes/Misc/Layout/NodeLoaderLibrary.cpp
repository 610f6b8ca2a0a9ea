/*
 * Sets up the library that layout files are read with, and reads or checks a file under the game's
 * theme. Reading and checking share THEME_FILE, so a check judges a layout by the theme that
 * CreateNodeLoaderLibrary() sets.
 */
#include "Classes/Misc/Layout/NodeLoaderLibrary.h"

#include "Classes/Data/LanguageManager.h"
#include "Classes/Misc/DialogBox/BlockingLayer.h"
#include "Classes/Misc/Layout/SFXButton.h"
#include "Engine/Layout/LayoutReader.h"
#include "Engine/Scene/Director.h"
#include "Library/Extension/EngineObject.h"
#include "Library/Extension/StrokeLabel.h"
#include "Library/QVLib/Singleton.h"

namespace
{

constexpr auto THEME_FILE = "UI/CCB/Theme.ccbi";

std::string Translate(const std::string& key)
{
    return QVLib::cSingleton<cLanguageManager>::Instance()->GetText(key);
}

}

NodeLibraryPtr CreateNodeLoaderLibrary()
{
    auto library = MakeEngineObject<engine::LoaderLibrary>();
    library->setTheme(THEME_FILE);
    library->setTranslator(Translate);
    RegisterClasses<cSFXButton, cStrokeLabelLoader>(library);
    return library;
}

std::shared_ptr<engine::Node> ReadLayoutFile(const std::string& path, const NodeLibraryPtr& library, eLayoutArea area)
{
    // Adds to the caller's own library, so a screen need not register the blocking layer itself.
    cBlockingLayer::RegisterNodeLibrary(library);
    const engine::Director& director = engine::director();
    // With a window 1000 wide of which 800 is visible, a root width of 50% comes to 500 or 400.
    const engine::Size parentSize = area == eLayoutArea::Visible ? director.visibleSize() : director.windowSize();
    return WrapEngineObject(engine::readLayout(path, *library, parentSize));
}

std::string FindUnreadableLayoutFile(const std::string& path)
{
    return engine::findUnreadableLayout(path, THEME_FILE);
}
