#pragma once

#include "Engine/Scene/Layer.h"
#include "Library/QVLib/String.h"

#include <functional>
#include <memory>

namespace engine
{
class Menu;
}

class cInputTextField;

inline constexpr char CONSOLE_FONT[] = "Arial";

/// A page of the development console: black, and covering what lies below until it is closed.
class cConsoleBase : public engine::Layer
{
public:
    virtual QVLib::cBasicString GetName() const = 0;

    void Close();

protected:
    /// A line of a page's menu.
    struct sItem
    {
        std::string Caption;
        std::function<void()> Action;
    };

    cConsoleBase();

    /// The menu is lined up from top to bottom.
    engine::Menu& AddMenu(engine::Point position, float fontSize, const std::vector<sItem>& items);
    std::shared_ptr<cInputTextField> AddField(const std::string& placeholder, float fontSize, engine::Point position);
    /// An empty field, with its caption at the left edge of the page.
    std::shared_ptr<cInputTextField> AddRow(const std::string& caption, engine::Point fieldPosition);
};
