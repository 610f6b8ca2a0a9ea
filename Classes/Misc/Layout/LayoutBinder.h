#pragma once

#include "Engine/Widget/ControlButton.h"
#include "Library/Extension/EngineObject.h"

#include <array>
#include <functional>
#include <map>
#include <string>

/// The place in the source from which a function was called, when it is used as a default argument.
struct sCallSite
{
    sCallSite(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
              int line = __builtin_LINE())
        : File(file), Function(function), Line(line)
    {
    }

    const char* File;
    const char* Function;
    int Line;
};

/// Collects which members and button handlers a screen takes from its layout file.
class cLayoutBinder
{
public:
    /// A node of another kind shows the "Assert error" box and leaves the member empty.
    template <class T>
    void Member(const std::string& name, std::shared_ptr<T>& member, sCallSite site = {})
    {
        _Members[name] = [&member, site](engine::Node& node) { member = Cast<T>(node, site); };
    }

    /// Hands the node to a function taking std::shared_ptr<T>, in file order; not when it is of another kind.
    template <class T, class Function>
    void OnMember(const std::string& name, Function take, sCallSite site = {})
    {
        _Members[name] = [take, site](engine::Node& node) {
            if (const auto member = Cast<T>(node, site))
                take(member);
        };
    }

    /// Numbered members: ("_Slot%d", _Slots, 1) fills the array from "_Slot1", "_Slot2" and so on.
    template <class T, std::size_t Count>
    void Members(const std::string& pattern, std::array<std::shared_ptr<T>, Count>& members, int firstNumber,
                 sCallSite site = {})
    {
        for (int number = firstNumber; auto& member : members)
            Member(Numbered(pattern, number++), member, site);
    }

    /// The handler takes nothing, the sending button, or the sending button and the event.
    template <class Function>
    void Button(const std::string& selector, Function handler)
    {
        _Handlers[selector] = [handler](engine::ControlButton& sender, engine::ControlEvent event) {
            Invoke(handler, sender, event);
        };
    }

    template <class Screen, class Method>
    void Button(const std::string& selector, Screen* screen, Method method)
    {
        Button(selector, std::bind_front(method, screen));
    }

    /// Numbered selectors: ("OnClick%d", 6, 1, handler) has "OnClick1" to "OnClick6" call it with 0 to 5.
    void Buttons(const std::string& pattern, int count, int firstNumber, const std::function<void(int)>& handler);

    bool Assign(const std::string& name, engine::Node& node) const;
    engine::ControlHandler FindHandler(const std::string& selector) const;

private:
    static std::string Numbered(const std::string& pattern, int number);
    static void ReportWrongKind(const sCallSite& site);

    template <class T>
    static std::shared_ptr<T> Cast(engine::Node& node, const sCallSite& site)
    {
        T* member = dynamic_cast<T*>(&node);
        if (!member)
            ReportWrongKind(site);
        return WrapEngineObject(member);
    }

    template <class Function>
    static void Invoke(const Function& handler, engine::ControlButton& sender, engine::ControlEvent event)
    {
        if constexpr (std::is_invocable_v<const Function&, engine::ControlButton&, engine::ControlEvent>)
            handler(sender, event);
        else if constexpr (std::is_invocable_v<const Function&, engine::ControlButton&>)
            handler(sender);
        else
            handler();
    }

    std::map<std::string, std::function<void(engine::Node&)>> _Members;
    std::map<std::string, engine::ControlHandler> _Handlers;
};
