/*
 * Rewrites a markup tree until pieces, repetitions, conditions and styles are gone, working on
 * copies so that the source stays unchanged. expand fills in parameters and deals with conditions,
 * content and repetitions; any other element gets its children expanded and goes to resolve, which
 * swaps a piece for its body and finally applies styles. The Scope passed down carries the
 * parameters, the caller's content and the piece depth. Children given to a piece are expanded in
 * the caller's scope before the piece receives them.
 */
#include "Engine/Layout/Format/Expansion.h"

#include <algorithm>

namespace engine
{
namespace
{

constexpr int MaxDepth = 64;
// Limits "from" and "columns" as well as "count", since wholeNumber reads all three.
constexpr int MaxRepetitions = 1000;

using Elements = std::vector<Markup>;

/// What "{name}" and <content/> stand for at one place of a file.
struct Scope
{
    std::map<std::string, std::string> variables;
    // Null outside a piece. Otherwise it points at the children of the element that uses the
    // piece, which must outlive the scope.
    const Elements* content = nullptr;
    // Counts the pieces entered, not the nesting of elements.
    int depth = 0;
};

void append(Elements& elements, const Elements& more)
{
    elements.insert(elements.end(), more.begin(), more.end());
}

std::string substitute(std::string text, const Scope& scope, const SourceLine& where)
{
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open))
    {
        const auto close = text.find('}', open);
        // Without a closing brace the name runs to the end of the text, and the check below throws
        // before anything is replaced.
        const std::string name = text.substr(open + 1, close - open - 1);
        const auto variable = scope.variables.find(name);
        if (close == text.npos || variable == scope.variables.end())
            throw LayoutError(where, "unknown parameter {" + name + "}");
        text.replace(open, close - open + 1, variable->second);
        // The search goes on behind the inserted value, so braces inside it stay text. With i as
        // 12, "row{i}" becomes "row12".
        open += variable->second.size();
    }
    return text;
}

/// The element without its children, and with its parameters filled in.
Markup instantiate(const Markup& source, const Scope& scope)
{
    Markup element{source.name, {}, {}, source.where, {}};
    for (const auto& [key, value] : source.attributes)
        element.attributes[key] = substitute(value, scope, source.where);
    return element;
}

// Removes "if", so that later checks do not meet it. An absent condition keeps the element, an
// empty one or "false" drops it. It is read after substitution, so a condition of "{icon}" drops
// the element when that parameter is empty.
bool takeCondition(Markup& element)
{
    const auto condition = element.attributes.extract("if");
    return !condition || (!condition.mapped().empty() && condition.mapped() != "false");
}

// Searches the unexpanded body, so slot names are compared as written, before parameters are
// filled in.
bool hasContentSlot(const Markup& markup, const std::string& name)
{
    return (markup.name == "content" && markup.attribute("name") == name) ||
           std::ranges::any_of(markup.children, [&](const Markup& child) { return hasContentSlot(child, name); });
}

// Elements without a "slot" go to the content element without a name. They are copied, so several
// places can show the same content.
Elements contentFor(const Markup& slot, const Elements& content)
{
    Elements chosen;
    for (const Markup& element : content)
    {
        if (element.attribute("slot") == slot.attribute("name"))
            chosen.emplace_back(element).attributes.erase("slot");
    }
    return chosen;
}

// An empty text gives the fallback, and fractions are cut off: "2.9" gives 2.
int wholeNumber(const Markup& element, const std::string& key, int fallback)
{
    const std::string text = element.attribute(key);
    const auto value = text.empty() ? static_cast<float>(fallback) : values::number(text);
    if (!value || *value < 0 || *value > MaxRepetitions)
        throw LayoutError(element.where, "\"" + text + "\" is no value for \"" + key + "\"");
    return static_cast<int>(*value);
}

/// Expands the elements of one file.
class Expander
{
public:
    explicit Expander(const Definitions& definitions) : _definitions(definitions) {}

    // Returns a list because one element can become none, one or many.
    Elements expand(const Markup& source, const Scope& scope) const
    {
        if (scope.depth > MaxDepth)
            throw LayoutError(source.where, "a piece contains itself");
        Markup element = instantiate(source, scope);
        if (!takeCondition(element))
            return {};
        // This content was expanded in the caller's scope already, so it goes in as it stands.
        if (element.name == "content")
            return scope.content ? contentFor(element, *scope.content) : Elements();
        if (element.name == "repeat")
            return repeat(element, source, scope);

        element.children = expandChildren(source, scope);
        return {resolve(std::move(element), scope.depth)};
    }

private:
    Elements expandChildren(const Markup& source, const Scope& scope) const
    {
        Elements children;
        for (const Markup& child : source.children)
            append(children, expand(child, scope));
        return children;
    }

    // The children come from the source, whose placeholders are still open, and are expanded anew
    // for each copy. The scope is taken by value, so the counter does not reach the elements after
    // the repetition.
    Elements repeat(const Markup& element, const Markup& source, Scope scope) const
    {
        element.allowOnly({"count", "from", "as", "step", "columns"});
        const int count = wholeNumber(element, "count", 0);
        const int first = wholeNumber(element, "from", 0);
        const int columns = wholeNumber(element, "columns", 0);
        const auto step = element.attributes.contains("step") ? values::numberPair(element.attribute("step")) : Point();
        if (!step)
            throw LayoutError(element.where, "\"step\" takes two numbers");
        const std::string counter = element.attributes.contains("as") ? element.attribute("as") : "i";

        Elements copies;
        for (int index = 0; index < count; ++index)
        {
            scope.variables[counter] = std::to_string(first + index);
            // With columns the copies fill rows: for 4 columns and a step of 30, 20, index 6 is
            // column 2 of row 1 and moves by 60, 20. Without columns both factors are the index,
            // and the copies run diagonally.
            const int column = columns > 0 ? index % columns : index;
            const int row = columns > 0 ? index / columns : index;
            for (Markup& copy : expandChildren(source, scope))
            {
                // Adds to the shift of an inner repetition. It has to follow the expansion,
                // because the new root of a piece starts without a shift.
                copy.shift = copy.shift + Point{step->x * column, step->y * row};
                copies.push_back(std::move(copy));
            }
        }
        return copies;
    }

    /// Takes an element whose children are expanded already.
    Markup resolve(Markup element, int depth) const
    {
        // expand stops a piece that recurs among its own children; this stops one that recurs as
        // its own root, a path that does not pass through expand.
        if (depth > MaxDepth)
            throw LayoutError(element.where, "a piece contains itself");
        const auto piece = _definitions.pieces.find(element.name);
        if (piece != _definitions.pieces.end())
            return resolve(usePiece(*piece->second, element, depth + 1), depth + 1);

        // An empty value counts as absent. It has to go before the styles come, since they do not
        // replace a key that exists.
        std::erase_if(element.attributes, [](const auto& attribute) { return attribute.second.empty(); });
        applyStyles(element);
        return element;
    }

    Markup usePiece(const Markup& piece, const Markup& use, int depth) const
    {
        // The attributes of the piece are its parameters, and their values the defaults. For a
        // piece with a width of 100, a use with width 80 and z 2 sets "{width}" to 80 and puts z
        // on the root, over the body's own z.
        Scope scope{piece.attributes, &use.children, depth};
        std::map<std::string, std::string> passedOn;
        for (const auto& [key, value] : use.attributes)
            (piece.attributes.contains(key) ? scope.variables : passedOn)[key] = value;

        // definePiece has made sure that there is exactly one child.
        const Markup& body = piece.children.front();
        Markup root = instantiate(body, scope);
        // Faults in the root are reported where the piece is used.
        root.where = use.where;
        for (const auto& [key, value] : passedOn)
            root.attributes[key] = value;
        root.children = expandChildren(body, scope);
        // Content without a matching place goes behind the body's children. It keeps its "slot",
        // so if the root is a piece in turn, that piece can still place it.
        for (const Markup& child : use.children)
        {
            if (!hasContentSlot(body, child.attribute("slot")))
                root.children.push_back(child);
        }
        return root;
    }

    /// A style fills in what the element leaves open, and may name a further style.
    void applyStyles(Markup& element) const
    {
        for (int depth = 0; element.attributes.contains("style"); ++depth)
        {
            const std::string name = element.attributes.extract("style").mapped();
            const auto style = _definitions.styles.find(name);
            if (style == _definitions.styles.end() || depth > MaxDepth)
                throw LayoutError(element.where, "unknown or circular style \"" + name + "\"");
            // insert keeps existing keys, so the element wins over its style, and a style over the
            // further one it names. A "style" that comes along keeps the loop going, while "name"
            // belongs to the style itself and is dropped.
            element.attributes.insert(style->second->attributes.begin(), style->second->attributes.end());
            element.attributes.erase("name");
        }
    }

    const Definitions& _definitions;
};

}

Markup expandMarkup(const Markup& root, const Definitions& definitions)
{
    // The scope starts empty, so a parameter used outside a piece or a repetition throws.
    Elements elements = Expander(definitions).expand(root, {});
    // A false condition leaves no element, and a repetition can leave several.
    if (elements.size() != 1)
        throw LayoutError(root.where, "a layout has exactly one root node");
    return std::move(elements.front());
}

}
