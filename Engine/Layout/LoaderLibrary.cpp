/*
 * Keeps loaders by class name, where adding a name again replaces the earlier loader, and lends
 * them out as pointers, null for an unknown name.
 */
#include "Engine/Layout/LoaderLibrary.h"

namespace engine
{

void LoaderLibrary::add(const std::string& className, std::unique_ptr<NodeLoader> loader)
{
    _loaders[className] = std::move(loader);
}

const NodeLoader* LoaderLibrary::find(const std::string& className) const
{
    const auto found = _loaders.find(className);
    return found == _loaders.end() ? nullptr : found->second.get();
}

std::string LoaderLibrary::translate(const std::string& key) const
{
    return _translator ? _translator(key) : key;
}

}
