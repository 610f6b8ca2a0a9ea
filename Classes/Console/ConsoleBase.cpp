#include "Classes/Console/ConsoleBase.h"

#include "Classes/Misc/DialogBox/BlockingLayer.h"
#include "Classes/Misc/InputTextField/InputTextField.h"
#include "Engine/Widget/Menu.h"

namespace
{

constexpr float ROW_FONT_SIZE = 12;
constexpr float ROW_CAPTION_X = 20;

}

cConsoleBase::cConsoleBase()
{
    if (const auto blocker = cBlockingLayer::Create())
        addChild(blocker.get());
    addChild(engine::make<engine::ColorLayer>(engine::Black));
}

void cConsoleBase::Close()
{
    removeFromParent();
}

engine::Menu& cConsoleBase::AddMenu(engine::Point position, float fontSize, const std::vector<sItem>& items)
{
    auto* menu = engine::make<engine::Menu>();
    for (const sItem& item : items)
    {
        auto* caption = engine::make<engine::Label>(item.Caption, CONSOLE_FONT, fontSize);
        menu->addChild(
            engine::make<engine::MenuItem>(caption, [action = item.Action](engine::MenuItem&) { action(); }));
    }
    menu->alignVertically();
    menu->setPosition(position);
    addChild(menu);
    return *menu;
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
    auto* label = engine::make<engine::Label>(caption, CONSOLE_FONT, ROW_FONT_SIZE);
    label->setPosition({ROW_CAPTION_X, fieldPosition.y});
    addChild(label);
    return AddField("", ROW_FONT_SIZE, fieldPosition);
}
