#include "Engine/Scene/MessageBox.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Label.h"
#include "Engine/Scene/Layer.h"

#include <algorithm>
#include <limits>

namespace engine
{
namespace
{

constexpr Color Shade{0x10, 0x0c, 0x16, 170};
constexpr Color Ink{0x23, 0x1c, 0x2b};
constexpr Color Slate{0x33, 0x30, 0x4d};
constexpr Color Parchment{0xf3, 0xe7, 0xcd};
constexpr Color Gold{0xe3, 0xb0, 0x4b};

// Lengths are in units, of which the design area is this many high.
constexpr float DesignHeight = 768;
constexpr float PanelWidth = 640;
constexpr float Margin = 32;
constexpr float Border = 3;
constexpr float CornerRadius = 18;
constexpr float TitleHeight = 76;
constexpr float TitleSize = 34;
constexpr float TextSize = 24;
constexpr float MaxTextHeight = 340;
constexpr Size ButtonSize{200, 64};

Image roundedRectangle(Size size, float radius)
{
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    const Point middle = image.size().centre();
    for (int y = 0; y < image.height; ++y)
    {
        for (int x = 0; x < image.width; ++x)
        {
            const Point intoCorner{
                std::max(std::abs(static_cast<float>(x) + 0.5f - middle.x) - middle.x + radius, 0.f),
                std::max(std::abs(static_cast<float>(y) + 0.5f - middle.y) - middle.y + radius, 0.f)};
            const float coverage = std::clamp(radius + 0.5f - intoCorner.length(), 0.f, 1.f);
            const auto level = static_cast<std::uint8_t>(coverage * 255);
            image.at(x, y) = {level, level, level, level};
        }
    }
    return image;
}

/// A rounded rectangle in the node's colour, placed by its centre.
class Plate : public Node
{
public:
    Plate(Size size, float radius, Color color) : _radius(radius)
    {
        setAnchor({0.5f, 0.5f});
        Node::setContentSize(size);
        setColor(color);
    }

protected:
    void draw(Canvas& canvas) override
    {
        if (!_shape)
            _shape = make<Texture>(roundedRectangle(contentSize(), _radius));
        canvas.drawQuad({{}, contentSize()}, {{}, _shape->size()}, {_shape, drawColor()});
    }

private:
    float _radius;
    Ref<Texture> _shape;
};

/// Dims the game and shows a panel with a message until the next tap.
class MessageBox : public ColorLayer
{
public:
    MessageBox(const std::string& title, const std::string& text)
        : ColorLayer(Shade), _unit(std::max(director().windowSize().height / DesignHeight, 0.5f))
    {
        setTouchBarrier(true);
        setTouchEnabled(true);

        const float textWidth = PanelWidth - 2 * Margin;
        Label* body = makeText(text, "", TextSize, Parchment, {textWidth, 0});
        if (body->contentSize().height > MaxTextHeight * _unit)
            body = makeText(text, "", TextSize, Parchment, {textWidth, MaxTextHeight});
        const float bodyHeight = body->contentSize().height / _unit;
        const float top = (TitleHeight + bodyHeight + ButtonSize.height + 2 * Margin) / 2;
        const float buttonLevel = Margin + ButtonSize.height / 2 - top;

        addPlate({PanelWidth, 2 * top}, 0, Gold, Slate);
        addPlate(ButtonSize, buttonLevel, Ink, Gold);
        add(makeText(title, "Vollkorn-Bold", TitleSize, Gold, {textWidth, TitleHeight}), top - TitleHeight / 2);
        add(body, top - TitleHeight - bodyHeight / 2);
        add(makeText("OK", "", TextSize, Ink, ButtonSize), buttonLevel);
    }

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override { removeFromParent(); }

protected:
    void registerForTouches() override
    {
        director().touchDispatcher().add(*this, std::numeric_limits<int>::min(), true);
    }

private:
    Label* makeText(const std::string& text, const char* font, float size, Color color, Size box) const
    {
        auto* label =
            make<Label>(text, TextStyle{.font = font, .size = size * _unit, .box = box * _unit, .shrinksToFit = true});
        label->setColor(color);
        return label;
    }

    void addPlate(Size size, float level, Color border, Color face)
    {
        const Size outer{size.width + 2 * Border, size.height + 2 * Border};
        add(make<Plate>(outer * _unit, (CornerRadius + Border) * _unit, border), level);
        add(make<Plate>(size * _unit, CornerRadius * _unit, face), level);
    }

    /// The level is measured up from the middle of the screen.
    void add(Node* node, float level)
    {
        node->setPosition(contentSize().centre() + Point{0, level * _unit});
        addChild(node);
    }

    float _unit;
};

}

void showMessageBox(const std::string& title, const std::string& text)
{
    const std::string message = title + ": " + text;
    logError(message);

    Node& overlay = director().overlay();
    if (std::ranges::any_of(overlay.children(), [&](const Ref<Node>& shown) { return shown->name() == message; }))
        return;
    auto* box = make<MessageBox>(title, text);
    box->setName(message);
    overlay.addChild(box);
}

}
