/*
 * Gives the console pages their common backdrop, placing and building blocks. The base constructor
 * lays down the blocker and the black layer before a derived constructor adds its fields and menu.
 * Derived pages work out positions with Scale and FromLowerRight and hand the results to AddMenu,
 * AddField and AddRow, which take them as screen lengths and do not scale them again.
 */
#include "Classes/Console/ConsoleBase.h"

#include "Classes/Misc/DialogBox/BlockingLayer.h"
#include "Classes/Misc/InputTextField/InputTextField.h"
#include "Engine/Scene/Director.h"
#include "Engine/Widget/Menu.h"

#include <algorithm>

namespace
{

constexpr float ROW_FONT_SIZE = 12;
constexpr float ROW_CAPTION_X = 20;
constexpr engine::Point LEFT_MIDDLE{0, 0.5f};

/// How far the menu must move to stay within the page; a long menu on the small screen would run off it.
engine::Point OverhangOf(const engine::Menu& menu, engine::Point position, engine::Size page)
{
    // Starting from the page's own edges means that a menu which fits, or has no items, yields a
    // shift of zero.
    float left = 0, bottom = 0, right = page.width, top = page.height;
    for (const auto& item : menu.children())
    {
        // The items' boxes are relative to the menu, so the menu's intended position is added to
        // each edge.
        const engine::Rect box = item->boundingBox();
        left = std::min(left, position.x + box.left());
        bottom = std::min(bottom, position.y + box.bottom());
        right = std::max(right, position.x + box.right());
        top = std::max(top, position.y + box.top());
    }
    // On a page 480 wide, a menu reaching to 500 moves by -20, and one starting at -10 moves by
    // +10.
    return {-left - (right - page.width), -bottom - (top - page.height)};
}

}

cConsoleBase::cConsoleBase()
{
    if (const auto blocker = cBlockingLayer::Create())
        addChild(blocker.get());
    addChild(engine::make<engine::ColorLayer>(engine::Black));
}

// Leaves the page without a parent, which is what cConsoleManager::OnItemClicked checks before it
// shows the page again.
void cConsoleBase::Close()
{
    removeFromParent();
}

float cConsoleBase::Scale()
{
    return engine::director().resourceScale();
}

engine::Point cConsoleBase::FromLowerRight(engine::Point offset) const
{
    // With a scale of 2 and a page 960 wide, an offset of (50, 40) gives (860, 80).
    return {contentSize().width - offset.x * Scale(), offset.y * Scale()};
}

void cConsoleBase::AddMenu(engine::Point position, float fontSize, const std::vector<sItem>& items, eMenuLine line)
{
    auto* menu = engine::make<engine::Menu>();
    for (const sItem& item : items)
    {
        auto* caption = engine::make<engine::Label>(item.Caption, CONSOLE_FONT, fontSize);
        // The action is copied into the handler because the caller's list may be a temporary that
        // is gone before the first click.
        menu->addChild(
            engine::make<engine::MenuItem>(caption, [action = item.Action](engine::MenuItem&) { action(); }));
    }
    if (line == eMenuLine::Down)
        menu->alignVertically();
    else
        menu->alignHorizontally();
    // Must follow the alignment, which gives the items the places that OverhangOf measures.
    menu->setPosition(position + OverhangOf(*menu, position, contentSize()));
    addChild(menu);
}

std::shared_ptr<cInputTextField> cConsoleBase::AddField(const std::string& placeholder, float fontSize,
                                                        engine::Point position)
{
    auto field = cInputTextField::create(placeholder, CONSOLE_FONT, fontSize);
    field->setPosition(position);
    addChild(field.get());
    return field;
}

std::shared_ptr<cInputTextField> cConsoleBase::AddRow(const std::string& caption, engine::Point fieldPosition)
{
    // A long caption centred on its place would run off the page's left edge.
    auto* label = engine::make<engine::Label>(caption, CONSOLE_FONT, ROW_FONT_SIZE);
    StartAtPlace(*label);
    label->setPosition({ROW_CAPTION_X * Scale(), fieldPosition.y});
    addChild(label);
    return AddField("", ROW_FONT_SIZE, fieldPosition);
}

void cConsoleBase::StartAtPlace(engine::Node& node)
{
    node.setAnchor(LEFT_MIDDLE);
}
