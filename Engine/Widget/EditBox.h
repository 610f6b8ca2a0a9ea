#pragma once

#include "Engine/Render/TextStyle.h"
#include "Engine/Widget/ControlButton.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

class EditBox;

/// A platform's own text entry behind an edit box: it shows the entry over the box and takes the typing.
class EditBoxBackEnd
{
public:
    virtual ~EditBoxBackEnd() = default;

    /// False when the platform cannot make an entry of this size.
    virtual bool initialize(Size size) = 0;
    virtual void setText(std::string_view text) = 0;
    /// None while the entry holds no text.
    virtual std::optional<std::string> text() const = 0;
    virtual void setPlaceholder(std::string_view placeholder) = 0;
    virtual void setStyle(const TextStyle& style, Color color) = 0;
    /// In bytes; 0 for no limit.
    virtual void setMaxLength(int length) = 0;
    virtual int maxLength() const = 0;
    virtual bool isEditing() const = 0;
    virtual void openKeyboard() = 0;
    virtual void closeKeyboard() = 0;
    /// Where the box is drawn, in screen points, so that the entry lies over it.
    virtual void place(const Rect& onScreen, bool isShown) = 0;
};

/// The back end of a box that has no entry: it keeps nothing and is never editing.
class EmptyEditBoxBackEnd final : public EditBoxBackEnd
{
public:
    bool initialize(Size) override { return false; }
    void setText(std::string_view) override {}
    std::optional<std::string> text() const override { return std::nullopt; }
    void setPlaceholder(std::string_view) override {}
    void setStyle(const TextStyle&, Color) override {}
    void setMaxLength(int) override {}
    int maxLength() const override { return 0; }
    bool isEditing() const override { return false; }
    void openKeyboard() override {}
    void closeKeyboard() override {}
    void place(const Rect&, bool) override {}
};

/// This platform's entry for the box, or none. The desktop has none, so text is typed into a TextField instead.
std::unique_ptr<EditBoxBackEnd> makePlatformEditBoxBackEnd(EditBox& box);

/// A box of the given size that a tap opens for typing in the platform's own text entry.
/// Where the platform gives no entry, the box takes no text.
class EditBox : public ControlButton
{
public:
    EditBox(Size size, NineSlice* background);
    ~EditBox() override;

    /// Empty while the entry holds none.
    std::string text() const;
    void setText(std::string_view text);
    void setPlaceholder(std::string_view placeholder);
    void setStyle(const TextStyle& style, Color color);
    void setMaxLength(int length);
    int maxLength() const;
    bool isEditing() const;
    void openKeyboard();
    void closeKeyboard();

    void onExit() override;
    void visit(Canvas& canvas) override;

private:
    std::unique_ptr<EditBoxBackEnd> _backEnd;
};

}
