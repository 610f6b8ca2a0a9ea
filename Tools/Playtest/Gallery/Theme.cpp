/*
 * Pictures the theme's layout sheets, the game's dialog boxes and the engine's message box.
 * showSheet clears the scene and lays down the theme sheet; the other entries put their popup or
 * box on top of it, so each is seen against the same background.
 */
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/TextKeys.h"
#include "Classes/Misc/DialogBox/DialogBox.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/MessageBox.h"
#include "Engine/Scene/Scene.h"
#include "Tools/Playtest/Gallery.h"

#include <functional>
#include <string>

namespace playtest
{

namespace
{

void showLayout(const std::string& path)
{
    // Adds to the running scene without clearing it, which lets the popup sheet lie over the first
    // one. A null root adds nothing.
    if (const auto root = ReadLayoutFile(path, CreateNodeLoaderLibrary()))
        engine::director().runningScene()->addChild(root.get());
}

void showSheet(Driver& driver)
{
    driver.clearScene();
    showLayout("UI/CCB/Theme/Sheet.ccbi");
}

const GalleryEntry sheet("theme-sheet", showSheet);

const GalleryEntry popup("theme-popup", [](Driver& driver) {
    showSheet(driver);
    showLayout("UI/CCB/Theme/PopupSheet.ccbi");
});

const GalleryEntry question("dialog-question", [](Driver& driver) {
    showSheet(driver);
    cDialogBox::Create("Your general has fallen. Spend 5 gems to rise again and fight on?", eDialogBoxButtonType::OK,
                       nullptr, eDialogBoxButtonType::Cancel)
        ->Show();
});

const GalleryEntry timed("dialog-timed", [](Driver& driver) {
    showSheet(driver);
    cDialogBox::Create("Thank you for your purchase.", 2.0f, nullptr)->Show();
});

/// The engine's own box, as a notice and as an error, which the engine logs as a problem.
auto messageBox(const char* title, const std::function<std::string()>& text)
{
    // The text is a function so that it is called when the entry runs. A plain string would have
    // to be fetched from the language manager during static initialisation, when the entry is
    // built.
    return [title, text](Driver& driver) {
        showSheet(driver);
        engine::showMessageBox(title, text());
        // Takes away the problem that the box has just logged, so it isn't held against the entry.
        driver.takeProblems();
    };
}

/// The store's thank-you.
const GalleryEntry notice("dialog-notice",
                          messageBox("", [] { return cLanguageManager::Instance()->GetText(IAP_BUY_SUCCESS); }));
const GalleryEntry error("dialog-error",
                         messageBox("Assert error", [] { return "The layout's member _Label is of the wrong kind."; }));

}

}
