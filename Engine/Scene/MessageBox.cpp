/*
 * Shows a message over the game until it is tapped away. showMessageBox() logs it, skips it if the
 * same message is already up, and adds a box to the director's overlay. The box takes its look
 * from the registered face or builds a plain panel out of plates and labels. Plain layout is
 * reckoned in units from the middle of the screen and turned into pixels only as nodes are made
 * and placed.
 */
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
#include <cctype>
#include <functional>
#include <limits>

namespace engine
{
namespace
{

constexpr Color Shade{0x10, 0x0c, 0x16, 170};
constexpr Color Clear{0, 0, 0, 0};
constexpr Color Ink{0x23, 0x1c, 0x2b};
constexpr Color Slate{0x33, 0x30, 0x4d};
constexpr Color Parchment{0xf3, 0xe7, 0xcd};
constexpr Color Gold{0xe3, 0xb0, 0x4b};
constexpr Color Cream{0xff, 0xfa, 0xf0};
constexpr Color Wine{0x8f, 0x2f, 0x2c};

// Lengths are in units, of which the design area is this many high.
constexpr float DesignHeight = 768;
constexpr float PanelWidth = 640;
constexpr float Margin = 32;
constexpr float Border = 3;
constexpr float NoticeRim = 6;
constexpr float CornerRadius = 18;
constexpr float TitleHeight = 76;
constexpr float OrnamentHeight = 56;
constexpr float TitleSize = 34;
// Bounds the panel: a titled notice is at most 132 + 340 + 64 + 64 = 600 units high, 618 with rim
// and border, which stays within the design height.
constexpr float MaxTextHeight = 340;
constexpr Size ButtonSize{200, 64};
constexpr Size DividerSize{210, 3};
constexpr float DiamondSide = 13;
constexpr char ErrorWord[] = "error";

/// The plain look, for a program without a face of its own or before it can draw one: a notice is gold-rimmed
/// parchment, dark ink and an ornament on top. An error, whose title says so, keeps a dark panel, so that no one
/// takes a fault of the program for a message of the game.
struct sLook
{
    Color face;
    Color text;
    Color title;
    const char* font;
    // Serves the message and the button's caption alike.
    float textSize;
    const char* buttonFont;
    Color buttonText;
    float buttonOutline;
};

constexpr sLook NoticeLook{Parchment, Ink, Wine, "Lato-Bold", 28, "Lato-Black", Cream, 2};
constexpr sLook ErrorLook{Slate, Parchment, Gold, "", 24, "", Ink, 0};

bool isError(std::string title)
{
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF, which a plain char from UTF-8 may hold.
    std::ranges::transform(title, title.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return title.find(ErrorWord) != std::string::npos;
}

Image roundedRectangle(Size size, float radius)
{
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    const Point middle = image.size().centre();
    for (int y = 0; y < image.height; ++y)
    {
        for (int x = 0; x < image.width; ++x)
        {
            // How far the pixel's centre reaches into the corner zone, and zero outside it. In a
            // width of 100 with radius 18, the first column gives 49.5 - 50 + 18 = 17.5.
            const Point intoCorner{
                std::max(std::abs(static_cast<float>(x) + 0.5f - middle.x) - middle.x + radius, 0.f),
                std::max(std::abs(static_cast<float>(y) + 0.5f - middle.y) - middle.y + radius, 0.f)};
            // Fades over one pixel round the arc. That 17.5 alone gives full coverage, so straight
            // edges stay sharp; with 17.5 on both axes the length is about 24.7 and the pixel is
            // clear.
            const float coverage = std::clamp(radius + 0.5f - intoCorner.length(), 0.f, 1.f);
            const auto level = static_cast<std::uint8_t>(coverage * 255);
            // Equal channels make premultiplied white, which the plate's colour then tints.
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
        // Made once, at the first draw; a later change of the content size would only stretch it.
        if (!_shape)
            _shape = make<Texture>(roundedRectangle(contentSize(), _radius));
        canvas.drawQuad({{}, contentSize()}, {{}, _shape->size()}, {_shape, drawColor()});
    }

private:
    float _radius;
    Ref<Texture> _shape;
};

MessageBoxFace& programFace()
{
    // A local static exists from its first use, so a face can be set even while other statics are
    // being initialised.
    static MessageBoxFace face;
    return face;
}

/// Dims the game and shows a panel with a message until the next tap: the program's face, or else a plain one.
class MessageBox : public ColorLayer
{
public:
    // A design height of 1536 makes a unit 2 pixels; below 384 it stays at 0.5. _look depends on
    // _isError, so the members must keep their order. A given face gets no shade behind it and is
    // added at the position it already has.
    MessageBox(const std::string& title, const std::string& text, Node* face)
        : ColorLayer(face ? Clear : Shade), _unit(std::max(director().windowSize().height / DesignHeight, 0.5f)),
          _isError(isError(title)), _look(_isError ? ErrorLook : NoticeLook)
    {
        setTouchBarrier(true);
        // Only sets the flag, as the box is not in the scene yet. Registration follows in
        // onEnter(), by which time the override below is in force.
        setTouchEnabled(true);
        if (face)
            addChild(face);
        else
            drawPlainFace(title, text);
    }

    bool onTouchBegan(const Touch&) override { return true; }
    // Any tap closes the box, wherever it lands; the button is only drawn.
    void onTouchEnded(const Touch&) override
    {
        // Taken first, since the box may die as it leaves the overlay.
        const std::function<void()> closed = std::move(_onClosed);
        removeFromParent();
        // Called last, when the box has left the overlay, so the callback can show the same
        // message again without its being taken for a duplicate. No member may be used from here
        // on.
        if (closed)
            closed();
    }

    void setOnClosed(std::function<void()> closed) { _onClosed = std::move(closed); }

protected:
    void registerForTouches() override
    {
        // Takes the lowest priority number there is and swallows touches, whatever
        // setTouchPriority() was given.
        director().touchDispatcher().add(*this, std::numeric_limits<int>::min(), true);
    }

private:
    void drawPlainFace(const std::string& title, const std::string& text)
    {
        const float textWidth = PanelWidth - 2 * Margin;
        // Set first without a height limit, to learn how tall the text is at full size. Only a
        // text that is too tall is set again in a limited box, where it shrinks.
        Label* body = makeText(text, {.font = _look.font, .size = _look.textSize, .box = {textWidth, 0}}, _look.text);
        if (body->contentSize().height > MaxTextHeight * _unit)
            body = makeText(text, {.font = _look.font, .size = _look.textSize, .box = {textWidth, MaxTextHeight}},
                            _look.text);
        const float bodyHeight = body->contentSize().height / _unit;
        const float titleHeight = title.empty() ? 0 : TitleHeight;
        const float headHeight = titleHeight + (_isError ? 0 : OrnamentHeight);
        // Half the panel's height. A titled notice with a body of 100 has a head of 132, so top is
        // (132 + 100 + 64 + 64) / 2 = 180. The button's middle is then at -116 and the body's at
        // -2, which leaves one margin between them and one below the button.
        const float top = (headHeight + bodyHeight + ButtonSize.height + 2 * Margin) / 2;
        const float buttonLevel = Margin + ButtonSize.height / 2 - top;

        // The plates go in before the texts, from the outermost inwards, so that each lies over
        // the one before.
        if (!_isError)
            addPlate({PanelWidth + 2 * NoticeRim, 2 * top + 2 * NoticeRim}, 0, Ink, Gold);
        addPlate({PanelWidth, 2 * top}, 0, Gold, _look.face);
        if (!title.empty())
            add(makeText(title, {.font = "Vollkorn-Bold", .size = TitleSize, .box = {textWidth, TitleHeight}},
                         _look.title),
                top - TitleHeight / 2);
        if (!_isError)
            addOrnament(top - titleHeight - OrnamentHeight / 2);
        add(body, top - headHeight - bodyHeight / 2);

        addPlate(ButtonSize, buttonLevel, Ink, Gold);
        const TextStyle buttonStyle{.font = _look.buttonFont,
                                    .size = _look.textSize,
                                    .box = ButtonSize,
                                    .outlineWidth = _look.buttonOutline,
                                    .outlineColor = Ink};
        add(makeText("OK", buttonStyle, _look.buttonText), buttonLevel);
    }

    /// The style's lengths are in units; the label's are in pixels.
    Label* makeText(const std::string& text, TextStyle style, Color color) const
    {
        // The style is a copy, so the caller's units stay as they are. A size of 28 becomes 56
        // pixels where a unit is 2.
        style.size *= _unit;
        style.box = style.box * _unit;
        style.outlineWidth *= _unit;
        style.shrinksToFit = true;
        auto* label = make<Label>(text, style);
        label->setColor(color);
        return label;
    }

    void addPlate(Size size, float level, Color border, Color face)
    {
        // The border is a larger plate behind the face. Its radius grows by the same amount, which
        // keeps the visible edge equally wide round the corners.
        const Size outer{size.width + 2 * Border, size.height + 2 * Border};
        add(make<Plate>(outer * _unit, (CornerRadius + Border) * _unit, border), level);
        add(make<Plate>(size * _unit, CornerRadius * _unit, face), level);
    }

    /// A gold rule with a diamond on it, as the dialogs have under their top edge.
    void addOrnament(float level)
    {
        add(make<Plate>(DividerSize * _unit, DividerSize.height / 2 * _unit, Gold), level);
        // The larger dark diamond goes first, so that 3 units of it show round the gold one.
        for (const auto& [side, color] : {std::pair{DiamondSide + 2 * Border, Ink}, std::pair{DiamondSide, Gold}})
        {
            auto* diamond = make<Plate>(Size{side, side} * _unit, 2 * _unit, color);
            diamond->setRotation(45);
            add(diamond, level);
        }
    }

    /// The level is measured up from the middle of the screen.
    void add(Node* node, float level)
    {
        node->setPosition(contentSize().centre() + Point{0, level * _unit});
        addChild(node);
    }

    float _unit;
    bool _isError;
    sLook _look;
    std::function<void()> _onClosed;
};

}

void setMessageBoxFace(MessageBoxFace face)
{
    programFace() = std::move(face);
}

void showMessageBox(const std::string& title, const std::string& text, std::function<void()> onClosed)
{
    // Doubles as the box's name, by which a repeated message is recognised.
    const std::string message = title + ": " + text;
    if (isError(title))
        logError(message);
    else
        log(message);

    Node& overlay = director().overlay();
    // A repeat is still logged, but its onClosed is dropped and never called.
    if (std::ranges::any_of(overlay.children(), [&](const Ref<Node>& shown) { return shown->name() == message; }))
        return;
    // Stays null when no face is registered or the registered one returns null, and the box then
    // draws the plain look.
    Node* face = nullptr;
    if (const MessageBoxFace& makeFace = programFace())
        face = makeFace(title, text, isError(title));
    auto* box = make<MessageBox>(title, text, face);
    box->setName(message);
    box->setOnClosed(std::move(onClosed));
    overlay.addChild(box);
}

}
