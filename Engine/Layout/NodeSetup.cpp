/*
 * Turns one layout element into one node, without its children. The kind of the element chooses a
 * maker, which creates either the engine's own node or one from the registered class and sets what
 * is special to that kind. Appearance, custom properties and position, which are common to the
 * kinds, follow in that order. Lengths in the file are authored points and are multiplied by the
 * layout unit on the way in. Whatever cannot be satisfied, such as a missing image or an unknown
 * class, ends in a LayoutError that carries the element's place in the file.
 */
#include "Engine/Layout/NodeSetup.h"

#include "Engine/Layout/Format/LayoutDocument.h"
#include "Engine/Layout/LayoutReader.h"
#include "Engine/Layout/LoaderLibrary.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Label.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/ControlButton.h"
#include "Engine/Widget/NineSlice.h"
#include "Engine/Widget/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

// In authored points; textStyle multiplies it by the unit.
constexpr float DefaultFontSize = 24;

/// Turns one element into a node.
class NodeSetup
{
public:
    NodeSetup(const LayoutElement& element, const LoaderLibrary& library, Size parentSize)
        : _element(element), _library(library), _parentSize(parentSize), _unit(layoutUnit())
    {
    }

    // The order matters: place reads the anchor, size and scale of the node, so it has to follow
    // the steps that may change them. A custom property that resizes the node is thus taken into
    // account.
    Node& make() const
    {
        Node& node = makeOfKind();
        applyAppearance(node);
        applyProperties(node);
        place(node);
        return node;
    }

private:
    Node& makeOfKind() const
    {
        switch (_element.kind)
        {
        case ElementKind::Layer:
            return setUpLayer(create<Layer>(), _parentSize);
        case ElementKind::Fill:
            return setUpLayer(create<ColorLayer>(), _parentSize);
        case ElementKind::Clip:
            return setUpLayer(create<ClipLayer>(), _parentSize);
        case ElementKind::Sprite:
            return makeSprite();
        case ElementKind::NineSlice:
            return makeNineSlice();
        case ElementKind::Label:
            return makeLabel();
        case ElementKind::Button:
            return makeButton();
        case ElementKind::Scroll:
            return makeScrollView();
        default:
            Node& node = create<Node>();
            // Without a size attribute such a node gets an empty size, where layers take the
            // parent's.
            node.setContentSize(size({}));
            return node;
        }
    }

    // Null means that the element names no class. A name that is not registered throws, so that a
    // forgotten registration does not quietly yield a plain node.
    const NodeLoader* loader() const
    {
        const auto* className = _element.find<std::string>("class");
        const NodeLoader* loader = className ? _library.find(*className) : nullptr;
        if (className && !loader)
            throw LayoutError(_element.where, "the class " + *className + " is not registered");
        return loader;
    }

    // A registered class must make a node that is a Kind or derives from it, because the makers go
    // on to call the methods of Kind. The cast gives null for another type, which becomes an error
    // with the element's place.
    template <class Kind>
    Kind& create() const
    {
        Kind* node = loader() ? dynamic_cast<Kind*>(loader()->createNode()) : engine::make<Kind>();
        if (!node)
            throw LayoutError(_element.where, "the class is not of this element's kind");
        return *node;
    }

    Size measure(const LengthPair& lengths, Size whole) const
    {
        const Point sides = lengths.resolve(whole, _unit);
        return {sides.x, sides.y};
    }

    // The attribute holds either a named area or a pair of lengths, so it is looked up as both.
    // The fallback is already in scene points and is not scaled by the unit.
    Size size(Size fallback) const
    {
        if (const auto* area = _element.find<Area>("size"))
            return *area == Area::Window ? director().windowSize() : director().visibleSize();
        const auto* lengths = _element.find<LengthPair>("size");
        return lengths ? measure(*lengths, _parentSize) : fallback;
    }

    bool says(std::string_view attribute, std::string_view word) const
    {
        return _element.get<std::string>(attribute) == word;
    }

    Blend blend() const { return says("blend", "add") ? Blend::Additive : Blend::Normal; }

    // Null means only that the attribute is absent; an image that is named but cannot be loaded
    // throws.
    Texture* texture(std::string_view attribute) const
    {
        const auto* image = _element.find<ImagePath>(attribute);
        Texture* texture = image ? Texture::load(image->path) : nullptr;
        if (image && !texture)
            throw LayoutError(_element.where, "missing image \"" + image->path + "\"");
        return texture;
    }

    // Touch settings are passed on only where the file gives them, so a custom class otherwise
    // keeps its own.
    Layer& setUpLayer(Layer& layer, Size defaultSize) const
    {
        layer.setContentSize(size(defaultSize));
        if (const auto* priority = _element.find<float>("touch-priority"))
            layer.setTouchPriority(static_cast<int>(*priority));
        if (const auto* touch = _element.find<bool>("touch"))
            layer.setTouchEnabled(*touch);
        return layer;
    }

    Node& makeSprite() const
    {
        Sprite& sprite = create<Sprite>();
        sprite.setBlend(blend());
        Texture* picture = texture("image");
        if (!picture)
        {
            sprite.setContentSize(size({}));
            return sprite;
        }
        sprite.setTexture(picture);
        // The size is a box that the picture is fitted into by scaling, keeping its proportions: a
        // picture of 200 by 100 in a box of 100 by 100 gets min(0.5, 1) = 0.5 and appears as 100
        // by 50. Without a size the box equals the picture and the scale is 1.
        const Size box = size(picture->size());
        sprite.setScale(std::min(box.width / picture->size().width, box.height / picture->size().height));
        return sprite;
    }

    NineSlice& cut(NineSlice& slice, Texture* picture) const
    {
        slice.setTexture(picture);
        if (const auto* insets = _element.find<FourNumbers>("insets"))
        {
            // The file gives the insets in the order left, top, right, bottom.
            const auto [left, top, right, bottom] = *insets;
            slice.setInsets({left * _unit, top * _unit, right * _unit, bottom * _unit});
        }
        return slice;
    }

    Node& makeNineSlice() const
    {
        NineSlice& slice = cut(create<NineSlice>(), texture("image"));
        slice.setContentSize(size(slice.imageSize()));
        slice.setBlend(blend());
        return slice;
    }

    std::string text() const
    {
        const auto* key = _element.find<TextKey>("text");
        return key ? _library.translate(key->key) : _element.get<std::string>("literal");
    }

    // Starts from the label's present style. The outline colour and the alignments stay as they
    // are when the file is silent, but font, size, shrinking and outline width are overwritten
    // even then, also for a custom class.
    TextStyle textStyle(TextStyle style) const
    {
        style.font = _element.get<std::string>("font");
        style.size = _element.get("font-size", DefaultFontSize) * _unit;
        style.shrinksToFit = _element.get("shrink", true);
        style.outlineWidth = _element.get<float>("outline") * _unit;
        style.outlineColor = _element.get("outline-color", style.outlineColor);
        if (says("align", "left") || says("align", "right"))
            style.horizontal = says("align", "left") ? HorizontalAlignment::Left : HorizontalAlignment::Right;
        if (says("valign", "top") || says("valign", "bottom"))
            style.vertical = says("valign", "top") ? VerticalAlignment::Top : VerticalAlignment::Bottom;
        return style;
    }

    Node& makeLabel() const
    {
        Label& label = create<Label>();
        TextStyle style = textStyle(label.style());
        style.box = size({});
        label.setStyle(style);
        label.setText(text());
        return label;
    }

    Node& makeButton() const
    {
        static constexpr std::pair<std::string_view, ControlState> Images[] = {
            {"image", ControlState::Normal},
            {"pressed-image", ControlState::Highlighted},
            {"disabled-image", ControlState::Disabled},
            {"selected-image", ControlState::Selected}};

        ControlButton& button = create<ControlButton>();
        for (const auto& [attribute, state] : Images)
        {
            // Each state has a nine-slice of its own, all cut with the same insets from the
            // element.
            if (Texture* picture = texture(attribute))
                button.setBackground(&cut(*engine::make<NineSlice>(), picture), state);
        }
        // Comes after the backgrounds, because without a size attribute the button takes the size
        // of its background image, or the parent's if it has none.
        setUpLayer(button, button.background() ? button.background()->imageSize() : _parentSize);

        Label& title = button.titleLabel();
        title.setStyle(textStyle(title.style()));
        title.setColor(_element.get("text-color", White));
        const Point margins = _element.get<Point>("text-margins") * _unit;
        button.setTitleMargins(margins.x, margins.y);
        button.setTitle(text());
        button.setEnabled(_element.get("enabled", true));
        // FileBuilder::bind reads this selector back to ask the owner for the handler.
        button.setSelector(_element.get<std::string>("on-click"));
        return button;
    }

    Node& makeScrollView() const
    {
        ScrollView& view = create<ScrollView>();
        setUpLayer(view, _parentSize);
        if (says("direction", "horizontal"))
            view.setDirection(ScrollDirection::Horizontal);
        else
            view.setDirection(says("direction", "both") ? ScrollDirection::Both : ScrollDirection::Vertical);
        const auto* content = _element.find<LengthPair>("content");
        // Needs the view's own size to be set first, since shares of the content are measured
        // against it: "100%, 200%" in a view of 300 by 400 gives a container of 300 by 800.
        view.setContainerSize(content ? measure(*content, view.viewSize()) : view.viewSize());
        return view;
    }

    // Where the node's present value is the default, as for colour, touch barrier and fading, a
    // custom class keeps its own choice. Name, tag, order, visibility and rotation are set even
    // when the file does not mention them.
    void applyAppearance(Node& node) const
    {
        node.setName(_element.get<std::string>("member"));
        node.setTag(static_cast<int>(_element.get<float>("tag", Node::NoTag)));
        node.setZOrder(static_cast<int>(_element.get<float>("z")));
        node.setVisible(_element.get("visible", true));
        node.setTouchBarrier(_element.get("barrier", node.isTouchBarrier()));
        node.setColor(_element.get("color", node.color()));
        node.setRotation(_element.get<float>("rotation"));

        const Point scale = _element.get("scale", Point{1, 1});
        // Multiplied rather than set, because makeSprite has already used the scale to fit the
        // picture into its box.
        node.setScaleX(node.scaleX() * scale.x);
        node.setScaleY(node.scaleY() * scale.y);

        // An opacity of 0.5 becomes 127.5 and is rounded to 128. Clamping comes first, as the cast
        // to a byte would wrap larger values.
        if (const auto* opacity = _element.find<float>("opacity"))
            node.setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(*opacity, 0.0f, 1.0f) * 255)));
        node.setFadesChildren(_element.get("fade-children", node.fadesChildren()));
    }

    void applyProperties(Node& node) const
    {
        for (const CustomProperty& property : _element.properties)
        {
            // Properties need a class whose loader accepts them, so one on an element without a
            // class is an error as well.
            if (!loader() || !loader()->setProperty(node, property))
                throw LayoutError(_element.where, "the node's class does not take this \"" + property.name + "\"");
        }
    }

    /// The handle is the spot of the node that "at" places. A layer's position stays that of its corner.
    void place(Node& node) const
    {
        const Point dock = _element.get<Point>("dock");
        // Has to be read before setAnchor below replaces the node's anchor.
        const Point ownHandle = node.ignoresAnchor() ? Point() : node.anchor();
        // Without an anchor of its own a docked node is held by the same spot that it docks to, so
        // docking to the right puts its right edge on the parent's right edge.
        const Point handle = _element.get("anchor", _element.get("dock", ownHandle));
        const Point defaultPivot = node.ignoresAnchor() ? _element.get("anchor", Point{0.5f, 0.5f}) : handle;
        node.setAnchor(_element.get("pivot", defaultPivot));

        // In a parent 400 wide, docking to the right with "-10, 0" and a unit of 1 gives x = 400 -
        // 10 = 390.
        const Point spot = Point{dock.x * _parentSize.width, dock.y * _parentSize.height} +
                           _element.get<LengthPair>("at").resolve(_parentSize, _unit) + _element.shift * _unit;
        const Size own = node.contentSize();
        // The way from handle to pivot, in fractions of the node. With the handle at the right
        // edge, a centred pivot, a width of 100 and a scale of 2, it is -0.5 and moves x from 390
        // to 290; the scaled right edge still lies at 390.
        const Point lever = node.anchor() - handle;
        if (node.ignoresAnchor())
            node.setPosition(spot - Point{handle.x * own.width, handle.y * own.height});
        else
            node.setPosition(spot + Point{lever.x * own.width * node.scaleX(), lever.y * own.height * node.scaleY()});
    }

    const LayoutElement& _element;
    const LoaderLibrary& _library;
    Size _parentSize;
    float _unit;
};

}

Node& makeLayoutNode(const LayoutElement& element, const LoaderLibrary& library, Size parentSize)
{
    return NodeSetup(element, library, parentSize).make();
}

}
