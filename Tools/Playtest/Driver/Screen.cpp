/*
 * Answers questions about the screen from a fresh walk of the node tree. nodes() lists the visible
 * nodes, the scene's before the overlay's and parents before their children; the searches filter
 * that list by name, and the text checks read its captions. As the order is kept throughout, the
 * last match is the front-most. Only class names are cached, so the node pointers handed out hold
 * good only as long as the game keeps those nodes.
 */
#include "Tools/Playtest/Driver/Screen.h"

#include "Engine/Scene/Director.h"
#include "Engine/Scene/Label.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Widget/ControlButton.h"

#include <charconv>
#include <cxxabi.h>
#include <iomanip>
#include <typeindex>

namespace playtest::screen
{

namespace
{

using engine::Node;
using Nodes = std::vector<Node*>;

constexpr std::string_view stepSeparator = " > ";

/// A button answers for its title itself.
bool isButtonTitle(const Node& node)
{
    // Without this, "OK" would match both the button and its label, which would upset indexes such
    // as "OK[1]" and list each title twice.
    const auto* button = dynamic_cast<const engine::ControlButton*>(node.parent());
    return button && &button->titleLabel() == &node;
}

// A hidden node takes its whole subtree with it, even children that are themselves marked visible.
void collectShown(Node& node, Nodes& shown)
{
    if (!node.isVisible() || isButtonTitle(node))
        return;
    shown.push_back(&node);
    for (Node* child : node.children())
        collectShown(*child, shown);
}

std::vector<std::string> namesOf(const Node& node)
{
    std::vector<std::string> names{classNameOf(node), node.name()};
    if (const auto* button = dynamic_cast<const engine::ControlButton*>(&node))
        names.push_back(button->selector());
    if (node.tag() != Node::NoTag)
        names.push_back('#' + std::to_string(node.tag()));
    // A node without a member name, or a button without a selector, has an empty string here.
    std::erase(names, "");
    return names;
}

// Names and captions must match in full; showsText is the one that looks for fragments.
bool isNamed(const Node& node, std::string_view name)
{
    const std::vector<std::string> names = namesOf(node);
    return std::ranges::find(names, name) != names.end() || captionOf(node) == name;
}

/// Cuts a closing "[n]" off the step.
std::optional<std::size_t> takeIndex(std::string_view& step)
{
    const std::size_t bracket = step.rfind('[');
    if (bracket == step.npos || !step.ends_with(']'))
        return std::nullopt;
    // The whole of what stands between the brackets must be a number. "[]" and "[2a]" leave the
    // step untouched, so a caption that ends in such brackets can still be named.
    std::size_t index = 0;
    const auto [stop, error] = std::from_chars(&step[bracket + 1], &step.back(), index);
    if (error != std::errc() || stop != &step.back())
        return std::nullopt;
    step = step.substr(0, bracket);
    return index;
}

// The index has to come off first, since the filter captures the step by value. It counts from 0
// over all matches together: "A > B[1]" is the second B inside any A, not the second in each. An
// index past the end matches nothing.
Nodes select(Nodes candidates, std::string_view step)
{
    const std::optional<std::size_t> index = takeIndex(step);
    std::erase_if(candidates, [step](const Node* node) { return !isNamed(*node, step); });
    if (!index)
        return candidates;
    return *index < candidates.size() ? Nodes{candidates[*index]} : Nodes{};
}

// Starts at the parent, so a container is not inside itself, and climbs to the root, so any depth
// counts.
bool isInsideAny(const Node& node, const Nodes& containers)
{
    const Node* parent = node.parent();
    return parent && (std::ranges::find(containers, parent) != containers.end() || isInsideAny(*parent, containers));
}

// "LEVEL_1_WIN" passes; "OK" does not, for want of an underscore. That test comes first and also
// rules out an empty text before front() is called.
bool looksLikeKey(const std::string& text)
{
    return text.find('_') != text.npos && std::isupper(static_cast<unsigned char>(text.front())) &&
           text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == text.npos;
}

/// A printf conversion such as "%d", "%-3s" or "%lld", or a numbered one such as "%1n" or "%2x", just after a "%".
/// A space is not taken for a flag, so that "20% more" reads as the text that it is.
bool beginsWithConversion(std::string_view rest)
{
    const auto skip = [&rest](std::string_view letters) {
        rest.remove_prefix(std::min(rest.find_first_not_of(letters), rest.size()));
    };
    // Flags, width and precision go first, then the length letters, and what follows must be a
    // conversion letter: "-3s" loses "-3" and leaves "s".
    skip("-+#0123456789.");
    skip("hlLjzt");
    return !rest.empty() && std::string_view("diouxXcsfFeEgGaAnmtz").find(rest.front()) != std::string_view::npos;
}

/// A choice between words, "{gem|gems}", that nothing chose from.
bool hasChoice(std::string_view text)
{
    // Tries each opening brace in turn, so "{a} {b|c}" is found by its second. A brace that never
    // closes is passed over.
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1))
    {
        const std::size_t close = text.find('}', open);
        if (close != text.npos && text.substr(open, close - open).find('|') != text.npos)
            return true;
    }
    return false;
}

/// Blanks out every quotation of a typed text, so that what is left is the game's own. The longest go first, since
/// one typed text may begin another that was typed on from it.
std::string withoutTyped(std::string text, const std::set<std::string>& typed)
{
    // With "%d" and "%d%s" both typed, taking the shorter first would leave " %s" of the longer,
    // which would read as an unfilled marker.
    std::vector<std::string_view> longestFirst(typed.begin(), typed.end());
    std::ranges::stable_sort(longestFirst, std::ranges::greater(), &std::string_view::size);
    for (const std::string_view input : longestFirst)
    {
        // A space, not nothing, goes in, so that the text on either side cannot join into a marker
        // that was not there.
        for (std::size_t start = text.find(input); start != text.npos; start = text.find(input, start + 1))
            text.replace(start, input.size(), " ");
    }
    return text;
}

}

bool hasUnfilledMarker(std::string_view text)
{
    // Moving on by two passes over "%%" as a pair, so the "%d" in "100%%d" is not taken for a
    // marker. After a lone "%" the skipped character is no "%", so nothing is missed.
    for (std::size_t percent = text.find('%'); percent != text.npos; percent = text.find('%', percent + 2))
    {
        if (text.substr(percent + 1).starts_with('%'))
            continue;
        if (beginsWithConversion(text.substr(percent + 1)))
            return true;
    }
    return hasChoice(text);
}

std::vector<Node*> nodes()
{
    // Between scenes there may be none running; the overlay is still listed.
    Nodes shown;
    if (engine::Scene* scene = engine::director().runningScene())
        collectShown(*scene, shown);
    collectShown(engine::director().overlay(), shown);
    return shown;
}

// Splits at the last separator and resolves the left side by recursion: for "A > B > C", the
// matches of "A > B" become the containers in which C is sought.
std::vector<Node*> findAll(std::string_view target)
{
    Nodes candidates = nodes();
    const std::size_t separator = target.rfind(stepSeparator);
    if (separator == target.npos)
        return select(std::move(candidates), target);
    const Nodes containers = findAll(target.substr(0, separator));
    std::erase_if(candidates, [&](const Node* node) { return !isInsideAny(*node, containers); });
    return select(std::move(candidates), target.substr(separator + stepSeparator.size()));
}

Node* find(std::string_view target)
{
    const Nodes matches = findAll(target);
    return matches.empty() ? nullptr : matches.back();
}

bool shows(std::string_view target)
{
    return find(target) != nullptr;
}

// Walks the nodes once from the front for all names together, and compares no captions or
// selectors. The view returned is the caller's own from the set, so it does not depend on the node
// found.
std::string_view frontMostOf(const std::set<std::string_view>& names)
{
    const Nodes shown = nodes();
    for (auto node = shown.rbegin(); node != shown.rend(); ++node)
    {
        if (const auto byMember = names.find((*node)->name()); byMember != names.end())
            return *byMember;
        if (const auto byClass = names.find(classNameOf(**node)); byClass != names.end())
            return *byClass;
    }
    return {};
}

const std::string& classNameOf(const Node& node)
{
    // Demangling is done once for each type. References into the map stay valid as it grows, so
    // one can be returned.
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[typeid(node)];
    if (name.empty())
    {
        // __cxa_demangle allocates with malloc, hence std::free.
        const std::unique_ptr<char, void (*)(void*)> readable(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        name = readable.get();
        // Looks for the last colon before any "<", so that namespaces among template arguments do
        // not count: "engine::Label" becomes "Label". With no colon, npos + 1 is 0 and nothing is
        // erased.
        name.erase(0, name.rfind(':', name.find('<')) + 1);
    }
    return name;
}

std::string captionOf(const Node& node)
{
    if (const auto* label = dynamic_cast<const engine::Label*>(&node))
        return label->text();
    // The title for the button's present state, which may differ when it is disabled or pressed.
    if (const auto* button = dynamic_cast<const engine::ControlButton*>(&node))
        return button->title(button->state());
    return {};
}

engine::Point centreOf(const Node& node)
{
    return node.toWorld(node.contentSize().centre());
}

std::vector<std::string> texts()
{
    std::vector<std::string> captions;
    for (const Node* node : nodes())
        captions.push_back(captionOf(*node));
    std::erase(captions, "");
    return captions;
}

bool showsText(std::string_view fragment)
{
    return std::ranges::any_of(texts(),
                               [fragment](const std::string& text) { return text.find(fragment) != text.npos; });
}

std::vector<std::string> rawTextKeys()
{
    std::vector<std::string> keys = texts();
    std::erase_if(keys, std::not_fn(looksLikeKey));
    return keys;
}

std::vector<std::string> unfilledTexts(const std::set<std::string>& typed)
{
    std::vector<std::string> unfilled = texts();
    // Only the check sees the text with typed input blanked out; the list returned holds the texts
    // as shown.
    std::erase_if(unfilled, [&](const std::string& text) { return !hasUnfilledMarker(withoutTyped(text, typed)); });
    return unfilled;
}

std::string describeTree()
{
    std::ostringstream tree;
    for (const Node* node : nodes())
    {
        // Indents by two spaces for each ancestor.
        for (const Node* ancestor = node->parent(); ancestor; ancestor = ancestor->parent())
            tree << "  ";
        for (const std::string& name : namesOf(*node))
            tree << name << ' ';
        if (const std::string caption = captionOf(*node); !caption.empty())
            tree << std::quoted(caption) << ' ';
        const engine::Point centre = centreOf(*node);
        tree << '(' << std::lround(centre.x) << ", " << std::lround(centre.y) << ")\n";
    }
    return tree.str();
}

}
