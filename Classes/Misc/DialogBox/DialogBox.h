#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Library/QVLib/String.h"

enum class eDialogBoxButtonType
{
    None = -1,
    OK,
    Cancel,
    Back
};

/// The game's message dialog: a text with one button, two buttons or a timer.
class cDialogBox : public cLayoutScreen<cDialogBox>
{
public:
    static constexpr auto CLASS_NAME = "cDialogBox";

    /// Returns whether the dialog closes. An empty callback leaves it open.
    using Callback = std::function<bool()>;

    /// Without a right button the left one stands in the centre. Empty without a left button.
    static std::shared_ptr<cDialogBox> Create(const QVLib::cBasicString& text, eDialogBoxButtonType leftType,
                                              Callback onLeft,
                                              eDialogBoxButtonType rightType = eDialogBoxButtonType::None,
                                              Callback onRight = nullptr);
    /// Has no buttons, and runs the callback that many seconds after it is shown.
    static std::shared_ptr<cDialogBox> Create(const QVLib::cBasicString& text, float closeDelay, Callback onTimeout);

    static QVLib::cBasicString GetButtonTitle(eDialogBoxButtonType type);

    void Show();
    void SetLabelString(const QVLib::cBasicString& text);

private:
    void Bind(cLayoutBinder& layout) override;
    void SetUpButtons(eDialogBoxButtonType leftType, eDialogBoxButtonType rightType);

    void OnLeftButtonClicked();
    void OnRightButtonClicked();
    void Answer(const Callback& callback);

    std::shared_ptr<engine::Label> _Label;
    std::shared_ptr<engine::ControlButton> _LeftButton;
    std::shared_ptr<engine::ControlButton> _RightButton;
    std::shared_ptr<engine::ControlButton> _CenterButton;
    Callback _LeftCallback;
    Callback _RightCallback;
    float _CloseDelay = -1;
};

using cDialogBoxLoader = cLayoutLoader<cDialogBox>;
