/*
 * Turns a layout file into a tree of nodes, and can check without building whether a layout and
 * what it names can be read. For each file a FileBuilder parses the document, makes the nodes from
 * the root down and notes members, buttons and tracks on the way. Once the tree stands, it
 * attaches the timelines, binds handlers and members to the root and tells the root last. Nested
 * files go through the same steps with their own builder before the outer file is bound. A
 * LayoutError travels up to readLayout, which logs it and gives null.
 */
#include "Engine/Layout/LayoutReader.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Layout/Format/LayoutParser.h"
#include "Engine/Layout/LayoutOwner.h"
#include "Engine/Layout/LoaderLibrary.h"
#include "Engine/Layout/NodeSetup.h"
#include "Engine/Layout/Timelines.h"
#include "Engine/Render/Image.h"
#include "Engine/Scene/Director.h"
#include "Engine/Widget/ScrollView.h"

#include <deque>
#include <set>

namespace engine
{
namespace
{

constexpr float AuthoredResourceScale = 2;
constexpr int MaxNesting = 16;

std::shared_ptr<const LayoutDocument> loadDocument(const std::string& path, const LoaderLibrary& library)
{
    static LayoutParser parser([](const std::string& wanted) { return files::find(wanted); });
    auto document = parser.parse(path, library.theme());
    if (!document)
        throw LayoutError({path, 1}, "the file has no root node");
    return document;
}

void tellLoaded(Node& node)
{
    if (auto* owner = dynamic_cast<LayoutOwner*>(&node))
        owner->onLayoutLoaded();
}

/// Builds the nodes of one file and binds them to its root; each nested file has a builder of its own.
class FileBuilder
{
public:
    FileBuilder(const std::string& path, const LoaderLibrary& library, int nesting)
        : _document(loadDocument(path, library)), _library(library), _nesting(nesting),
          _timelines(make<Timelines>(_document))
    {
    }

    /// The element that nests the file, if any, overrides the attributes of its root.
    Node& build(Size parentSize, const LayoutElement* nest = nullptr)
    {
        const LayoutElement& element = _document->root;
        Node& root = makeLayoutNode(nest ? overridden(element, *nest) : element, _library, parentSize);
        // Set before note runs, which compares nodes with it to recognise the root.
        _root = &root;
        // The file's own element is used from here on, not the merged one: a member, click or
        // track that the nest names is noted by the outer builder and bound to the outer root.
        note(element, root);
        fill(element, root);
        attachTimelines();
        bind();
        tellLoaded(root);
        return root;
    }

private:
    // Starts from the nest's attributes and adds the root's; insert leaves names alone that are
    // already there, so the nest wins. Properties are applied in order, so the nest's come last
    // for the same reason. Children and tracks stay empty because fill and note take them from the
    // file's own root element.
    static LayoutElement overridden(const LayoutElement& root, const LayoutElement& nest)
    {
        LayoutElement merged{root.kind, nest.attributes, root.properties, {}, {}, nest.shift, root.where};
        merged.attributes.insert(root.attributes.begin(), root.attributes.end());
        merged.properties.insert(merged.properties.end(), nest.properties.begin(), nest.properties.end());
        return merged;
    }

    Node& buildNested(const LayoutPath& file, Size parentSize, const LayoutElement& at, bool overrides) const
    {
        // The depth stands in for a search for cycles: builders run at depths 0 to 16, and the one
        // at 16 may nest nothing more. A file that nests itself therefore ends in an error here
        // instead of endless recursion.
        if (_nesting >= MaxNesting)
            throw LayoutError(at.where, "\"" + file.path + "\" nests itself");
        return FileBuilder(file.path, _library, _nesting + 1).build(parentSize, overrides ? &at : nullptr);
    }

    Node& buildChild(const LayoutElement& element, Size parentSize)
    {
        const bool nests = element.kind == ElementKind::Nest;
        Node& node = nests ? buildNested(element.get<LayoutPath>("file"), parentSize, element, true)
                           : makeLayoutNode(element, _library, parentSize);
        note(element, node);
        fill(element, node);
        // A nested root has already been told, by the builder of its own file.
        if (!nests)
            tellLoaded(node);
        return node;
    }

    void fill(const LayoutElement& element, Node& node)
    {
        auto* view = element.kind == ElementKind::Scroll ? static_cast<ScrollView*>(&node) : nullptr;
        if (const auto* container = element.find<LayoutPath>("container"))
            view->setContainer(&buildNested(*container, view->viewSize(), element, false));

        // Read after the container is set, because children of a scroll view are measured against
        // the container and its size may differ by then.
        const Size room = view ? view->containerSize() : node.contentSize();
        for (const LayoutElement& child : element.children)
            node.addChild(&buildChild(child, room));
        if (view)
            view->scrollToTop();
    }

    /// Remembers what has to be tied to the root once the whole file is built.
    void note(const LayoutElement& element, Node& node)
    {
        if (const auto* member = element.find<std::string>("member"))
            _members.emplace_back(*member, &node);
        if (element.find<std::string>("on-click"))
            _buttons.emplace_back(static_cast<ControlButton*>(&node));
        for (const LayoutTrack& track : element.tracks)
            _timelines->addTrack(track, &node == _root ? nullptr : &node, node);
        _animates |= !element.tracks.empty();
    }

    void attachTimelines()
    {
        if (!_animates && _document->timelines.empty())
            return;
        // As the user object they can be found by Timelines::of; as a child they enter the stage
        // and are updated together with the root.
        _root->setUserObject(_timelines);
        // Not through the override, which would put it into a scroll view's container.
        _root->Node::addChild(_timelines, 0, Node::NoTag);
    }

    void bind()
    {
        // A root that is no LayoutOwner leaves the noted names unbound, which is not treated as an
        // error.
        auto* owner = dynamic_cast<LayoutOwner*>(_root);
        if (!owner)
            return;
        for (const auto& button : _buttons)
        {
            // The selector is read from the button and not from the element, so where a nest
            // overrides the root's, the overriding name is resolved. An empty handler is not
            // added.
            if (ControlHandler handler = owner->resolveHandler(button->selector()))
                button->addHandler(ControlEvent::TouchUpInside, std::move(handler));
        }
        for (const auto& [name, node] : _members)
            owner->assignMember(name, *node);
    }

    std::shared_ptr<const LayoutDocument> _document;
    const LoaderLibrary& _library;
    int _nesting;
    Ref<Timelines> _timelines;
    bool _animates = false;
    Node* _root = nullptr;
    // The references hold the nodes until binding ends, even if the owner takes one out of the
    // tree meanwhile.
    std::vector<std::pair<std::string, Ref<Node>>> _members;
    std::vector<Ref<ControlButton>> _buttons;
};

}

Node* readLayout(const std::string& path, const LoaderLibrary& library, Size parentSize)
{
    try
    {
        return &FileBuilder(path, library, 0).build(parentSize);
    }
    catch (const LayoutError& error)
    {
        logError(error.what());
        return nullptr;
    }
}

namespace
{

/// The layouts and pictures that building the element reads besides its own file, in the order that it reads them.
struct ReadFiles
{
    // A queue: findUnreadableLayout takes files from the front while addReadFiles appends the ones
    // that they nest.
    std::deque<std::string> layouts;
    std::vector<std::string> pictures;
};

void addReadFiles(const LayoutElement& element, ReadFiles& files)
{
    if (element.kind == ElementKind::Nest)
        files.layouts.push_back(element.get<LayoutPath>("file").path);
    if (const auto* container = element.find<LayoutPath>("container"))
        files.layouts.push_back(container->path);
    for (const auto& [name, value] : element.attributes)
    {
        if (const auto* picture = std::get_if<ImagePath>(&value))
            files.pictures.push_back(picture->path);
    }
    for (const LayoutElement& child : element.children)
        addReadFiles(child, files);
}

std::string findUnreadablePictureOf(const std::vector<std::string>& pictures)
{
    // Keeps a picture that several elements name from being checked more than once.
    std::set<std::string> checked;
    for (const std::string& picture : pictures)
    {
        if (!checked.insert(picture).second)
            continue;
        if (std::string damaged = findUnreadablePicture(picture); !damaged.empty())
            return damaged;
    }
    return {};
}

}

std::string findUnreadableLayout(const std::string& path, const std::string& theme)
{
    // A parser of its own keeps this check away from the static one that loadDocument uses.
    LayoutParser parser([](const std::string& wanted) { return files::find(wanted); });
    // Every layout is read with the theme, so a damaged theme is named as itself rather than as the first layout.
    if (!theme.empty())
    {
        try
        {
            // Only an exception counts here: the result is ignored, so a theme without a root node
            // passes.
            parser.parse(theme, {});
        }
        catch (const LayoutError& error)
        {
            logError(error.what());
            return theme;
        }
    }
    ReadFiles files{{path}, {}};
    std::set<std::string> read;
    for (; !files.layouts.empty(); files.layouts.pop_front())
    {
        const std::string file = files.layouts.front();
        // Skipping names seen before also ends the loop for files that nest each other.
        if (!read.insert(file).second)
            continue;
        try
        {
            const auto document = parser.parse(file, theme);
            if (!document)
            {
                logError(file + ": the file has no root node");
                return file;
            }
            addReadFiles(document->root, files);
        }
        catch (const LayoutError& error)
        {
            logError(error.what());
            return file;
        }
    }
    // Building the screen would fail at the first picture that it cannot read, or show a hole where it goes.
    return findUnreadablePictureOf(files.pictures);
}

float layoutUnit()
{
    // Resources at scale 2 give a unit of 1, and those at scale 4 a unit of 2.
    return director().resourceScale() / AuthoredResourceScale;
}

}
