#pragma once

#include "Engine/Layout/LoaderLibrary.h"
#include "Engine/Scene/Node.h"

#include <memory>
#include <string>

using NodeLibraryPtr = std::shared_ptr<engine::LoaderLibrary>;

/// What the percentages of a layout's root refer to.
enum class eLayoutArea
{
    Window,
    Visible
};

/// A fresh library with the game's theme and texts, the sound button and the stroke label.
NodeLibraryPtr CreateNodeLoaderLibrary();

/// Reads a layout file, which may always nest the blocking layer. Empty, with the reason logged, when it is bad.
std::shared_ptr<engine::Node> ReadLayoutFile(const std::string& path, const NodeLibraryPtr& library,
                                             eLayoutArea area = eLayoutArea::Window);

/// The first of the file and the files that it nests that cannot be read as a layout of the game's theme, or else the
/// first picture that they name that cannot be decoded (as "HD/UI/Menu/home_sky.png"), without building it; empty when
/// all can. Logs why it cannot.
std::string FindUnreadableLayoutFile(const std::string& path);

/// Makes a T where a layout file names its class.
template <class T>
class cLayoutLoader : public engine::NodeLoader
{
public:
    engine::Node* createNode() const override { return engine::make<T>(); }
};

/// Lets the files that are read with the library nest the given classes.
template <class... Classes>
void RegisterClasses(const NodeLibraryPtr& library)
{
    (Classes::RegisterNodeLibrary(library), ...);
}
