#include "Classes/Misc/DialogBox/DialogBox.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Tools/Playtest/Gallery.h"

namespace playtest
{

namespace
{

void showLayout(const std::string& path)
{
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

}

}
