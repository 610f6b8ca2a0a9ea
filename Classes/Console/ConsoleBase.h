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

    enum class eMenuLine
    {
        Down,
        Across
    };

    /// The pages' lengths are written in SD points, and these turn them into the screen's.
    static float Scale();
    /// In from the page's right edge and up from its bottom.
    engine::Point FromLowerRight(engine::Point offset) const;

    /// A menu around the position, moved in as far as it would stick out of the page.
    void AddMenu(engine::Point position, float fontSize, const std::vector<sItem>& items,
                 eMenuLine line = eMenuLine::Down);
    std::shared_ptr<cInputTextField> AddField(const std::string& placeholder, float fontSize, engine::Point position);
    /// An empty field centred on its place, with its caption starting near the left edge of the page.
    std::shared_ptr<cInputTextField> AddRow(const std::string& caption, engine::Point fieldPosition);
    /// Where a row's field starts at its place rather than being centred on it.
    static void StartAtPlace(engine::Node& node);
};
