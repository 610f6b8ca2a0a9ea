#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Layout/Format/CustomProperty.h"

#include <functional>
#include <map>
#include <memory>

namespace engine
{

class Node;

/// Makes the nodes of one custom class for the layout reader.
class NodeLoader
{
public:
    virtual ~NodeLoader() = default;

    /// The node lives to the end of the frame unless something takes a reference to it.
    virtual Node* createNode() const = 0;
    /// False when the class has no such property.
    virtual bool setProperty(Node&, const CustomProperty&) const { return false; }
};

/// What one reading of a layout draws on: the custom classes by name, the theme and the translation of text keys.
class LoaderLibrary : public Object
{
public:
    using Translator = std::function<std::string(const std::string& key)>;

    void add(const std::string& className, std::unique_ptr<NodeLoader> loader);
    const NodeLoader* find(const std::string& className) const;

    /// The file whose colours, styles and pieces every layout may use; none when empty.
    const std::string& theme() const { return _theme; }
    void setTheme(std::string path) { _theme = std::move(path); }
    /// Without a translator a key stands for itself.
    std::string translate(const std::string& key) const;
    void setTranslator(Translator translator) { _translator = std::move(translator); }

private:
    std::map<std::string, std::unique_ptr<NodeLoader>> _loaders;
    std::string _theme;
    Translator _translator;
};

}
