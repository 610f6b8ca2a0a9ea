#pragma once

#include "Engine/Input/Keyboard.h"
#include "Engine/Scene/Label.h"

namespace engine
{

class TextField;

/// Is asked before a text field acts. An answer of true vetoes the action.
class TextFieldDelegate
{
public:
    virtual ~TextFieldDelegate() = default;

    virtual bool vetoesAttach(TextField&) { return false; }
    virtual bool vetoesDetach(TextField&) { return false; }
    /// The enter key comes by itself, as "\n"; unless vetoed, it closes the keyboard.
    virtual bool vetoesInsert(TextField&, std::string_view) { return false; }
    virtual bool vetoesDelete(TextField&) { return false; }
};

/// A label that shows one line of typed input, or a grey placeholder while there is none.
class TextField : public Label, public TextReceiver
{
public:
    explicit TextField(std::string placeholder = {}, TextStyle style = {});

    /// What has been typed; text() is what is shown.
    const std::string& input() const { return _input; }
    void setInput(std::string input);
    void setDelegate(TextFieldDelegate* delegate) { _delegate = delegate; }

    /// False when the delegate vetoed it.
    bool attachKeyboard();
    bool detachKeyboard();
    bool hasKeyboard() const;

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void onExit() override;

protected:
    void draw(Canvas& canvas) override;

private:
    void showInput();

    std::string _input;
    std::string _placeholder;
    TextFieldDelegate* _delegate = nullptr;
};

}
