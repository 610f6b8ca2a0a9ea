/*
 * Builds message dialogs that are answered by a button or by a timer. Both Create functions load
 * the layout, choose the visible buttons and store the callbacks; nothing is on screen until Show.
 * Clicks and the timer all end in Answer, where the callback's result decides whether the dialog
 * closes.
 */
#include "Classes/Misc/DialogBox/DialogBox.h"

#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/TextKeys.h"
#include "Classes/Misc/Timer/Timer.h"
#include "Library/QVLib/Singleton.h"

std::shared_ptr<cDialogBox> cDialogBox::Create(const QVLib::cBasicString& text, eDialogBoxButtonType leftType,
                                               Callback onLeft, eDialogBoxButtonType rightType, Callback onRight)
{
    // A dialog without a left button is refused before any layout is loaded, even if a right
    // button is given.
    const auto dialog = leftType == eDialogBoxButtonType::None ? nullptr : Load();
    if (!dialog)
        return nullptr;
    dialog->SetUpButtons(leftType, rightType);
    dialog->SetLabelString(text);
    dialog->_LeftCallback = std::move(onLeft);
    dialog->_RightCallback = std::move(onRight);
    return dialog;
}

std::shared_ptr<cDialogBox> cDialogBox::Create(const QVLib::cBasicString& text, float closeDelay, Callback onTimeout)
{
    const auto dialog = Load();
    if (!dialog)
        return nullptr;
    dialog->SetUpButtons(eDialogBoxButtonType::None, eDialogBoxButtonType::None);
    dialog->SetLabelString(text);
    // The timeout borrows the left callback, which no button can trigger here because all three
    // are hidden.
    dialog->_LeftCallback = std::move(onTimeout);
    dialog->_CloseDelay = closeDelay;
    return dialog;
}

QVLib::cBasicString cDialogBox::GetButtonTitle(eDialogBoxButtonType type)
{
    const auto& language = QVLib::cSingleton<cLanguageManager>::Instance();
    switch (type)
    {
    case eDialogBoxButtonType::OK:
        return language->GetText(SYSTEM_OK);
    case eDialogBoxButtonType::Cancel:
        return language->GetText(SYSTEM_CANCEL);
    case eDialogBoxButtonType::Back:
        return language->GetText(SYSTEM_BACK);
    // None ends up here, so a button that is not in use gets an empty title.
    default:
        return {};
    }
}

void cDialogBox::Show()
{
    // The default of -1 means no timer, while a delay of 0 still sets one. It starts here and not
    // in Create, so the delay counts from the showing.
    if (_CloseDelay >= 0)
        cTimer::Once(WhileAlive([this] { Answer(_LeftCallback); }), _CloseDelay);
    cLayoutScreen::Show();
}

void cDialogBox::SetLabelString(const QVLib::cBasicString& text)
{
    _Label->setText(text);
}

void cDialogBox::Bind(cLayoutBinder& layout)
{
    layout.Member("_Label", _Label);
    layout.Member("_LeftButton", _LeftButton);
    layout.Member("_RightButton", _RightButton);
    layout.Member("_CenterButton", _CenterButton);
    layout.Button("OnLeftButtonClicked", this, &cDialogBox::OnLeftButtonClicked);
    layout.Button("OnRightButtonClicked", this, &cDialogBox::OnRightButtonClicked);
    // The centre button stands in for a lone left one, so it shares that handler and callback.
    layout.Button("OnCenterButtonClicked", this, &cDialogBox::OnLeftButtonClicked);
}

void cDialogBox::SetUpButtons(eDialogBoxButtonType leftType, eDialogBoxButtonType rightType)
{
    // OK with Cancel shows the two side buttons, OK with None only the centre one, and None with
    // None no button.
    const bool hasTwo = rightType != eDialogBoxButtonType::None;
    _LeftButton->setVisible(hasTwo);
    _RightButton->setVisible(hasTwo);
    _CenterButton->setVisible(!hasTwo && leftType != eDialogBoxButtonType::None);
    _LeftButton->setTitle(GetButtonTitle(leftType));
    _RightButton->setTitle(GetButtonTitle(rightType));
    _CenterButton->setTitle(GetButtonTitle(leftType));
}

void cDialogBox::OnLeftButtonClicked()
{
    Answer(_LeftCallback);
}

void cDialogBox::OnRightButtonClicked()
{
    Answer(_RightCallback);
}

void cDialogBox::Answer(const Callback& callback)
{
    // A callback that returns false keeps the dialog open, for instance for another answer.
    if (callback && callback())
        Close();
}
