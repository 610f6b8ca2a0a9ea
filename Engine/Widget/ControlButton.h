#pragma once

#include "Engine/Scene/Layer.h"

#include <array>
#include <functional>
#include <optional>

namespace engine
{

class ControlButton;
class Label;
class NineSlice;

enum class ControlState
{
    Normal,
    Highlighted,
    Disabled,
    Selected
};

enum class ControlEvent
{
    TouchDown = 1,
    TouchUpInside = 32,
    TouchUpOutside = 64,
    TouchCancel = 128
};

using ControlHandler = std::function<void(ControlButton& sender, ControlEvent event)>;

/// A button of its content size, placed by its centre, that swallows the touches which begin on it.
/// With its children it sinks while it is pressed, and fades while it is disabled: all but a disabled face of its own.
class ControlButton : public Layer
{
public:
    static constexpr int DefaultTouchPriority = 1;

    /// Takes the background's size; without one it is invisible, but still takes touches.
    explicit ControlButton(NineSlice* background = nullptr);
    ~ControlButton() override;

    ControlState state() const;
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isSelected() const { return _selected; }
    void setSelected(bool selected);

    /// A state without a title or background of its own shows that of the normal state.
    const std::string& title(ControlState state = ControlState::Normal) const;
    void setTitle(std::string title, ControlState state);
    /// For all four states.
    void setTitle(std::string title);
    /// Its box follows the button's size; the title shrinks to fit.
    Label& titleLabel() const;
    /// How far the title's box stays from the button's left and right edges.
    void setTitleMargins(float left, float right);
    NineSlice* background(ControlState state = ControlState::Normal) const;
    void setBackground(NineSlice* background, ControlState state = ControlState::Normal);

    void addHandler(ControlEvent event, ControlHandler handler);
    /// Runs the event's handlers, any of which may remove the button.
    virtual void sendEvent(ControlEvent event);
    /// The handler name that a layout gave the button.
    const std::string& selector() const { return _selector; }
    void setSelector(std::string selector) { _selector = std::move(selector); }

    void setContentSize(Size size) override;
    void onExit() override;
    void visit(Canvas& canvas) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void registerForTouches() override;

private:
    static constexpr std::size_t StateCount = 4;

    void setPressed(bool pressed);
    void showState();
    void layOutParts();

    std::array<std::optional<std::string>, StateCount> _titles;
    std::array<Ref<NineSlice>, StateCount> _backgrounds;
    Ref<Label> _titleLabel;
    float _titleLeft = 0;
    float _titleRight = 0;
    std::vector<std::pair<ControlEvent, ControlHandler>> _handlers;
    std::string _selector;
    bool _enabled = true;
    bool _selected = false;
    bool _pressed = false;
};

}
