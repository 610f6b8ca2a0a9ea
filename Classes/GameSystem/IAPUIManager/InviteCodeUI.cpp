/*
 * Asks for an invite code for one chosen pack. OnLoaded puts a text field in place of the layout's
 * slot, and the screen acts as its delegate while on stage. The left button or the enter key leads
 * to Comfirm, whose question either buys through the manager or gives up; both answers close the
 * screen.
 */
#include "Classes/GameSystem/IAPUIManager/InviteCodeUI.h"

#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/DialogBoxCommand.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/GameSystem/IAPUIManager/IAPUIManager.h"
#include "Classes/GameSystem/Network/ServerReplies.h"
#include "Classes/Misc/DialogBox/DialogBox.h"
#include "Classes/Misc/InputTextField/InputTextField.h"

std::shared_ptr<cInviteCodeUI> cInviteCodeUI::Create(cIAPUIManager* manager, int productIndex)
{
    auto screen = Load(INPUT_LAYOUT_FILE);
    if (!screen || !screen->_TextField)
        return nullptr;
    screen->_Manager = manager;
    screen->_ProductIndex = productIndex;
    return screen;
}

void cInviteCodeUI::Comfirm()
{
    if (_ProductIndex < 0)
        return;
    // Copies what it needs and not this, so the answer still works if the screen is gone by then.
    // The code is read from the field when OK is pressed.
    const auto buy = [manager = _Manager, index = _ProductIndex, field = _TextField] {
        manager->InternalBuy(index, field->input());
        manager->CloseInviteCodeUI();
        return true;
    };
    const auto giveUp = [manager = _Manager] {
        manager->CloseInviteCodeUI();
        return true;
    };
    const auto question = cLanguageManager::Instance()->GetConfirmInviteCodeMsg(_TextField->input());
    PushCommand<cDialogBoxCommand>(
        cDialogBox::Create(question, eDialogBoxButtonType::OK, buy, eDialogBoxButtonType::Cancel, giveUp));
}

void cInviteCodeUI::onEnter()
{
    cLayoutScreen::onEnter();
    _TextField->setDelegate(this);
    _TextField->attachKeyboard();
}

void cInviteCodeUI::onExit()
{
    // The field keeps a plain pointer to this screen, so it is cleared before the screen leaves.
    _TextField->setDelegate(nullptr);
    cLayoutScreen::onExit();
}

void cInviteCodeUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_TextfieldSlot", _TextfieldSlot);
    layout.Button("OnInputButtonClicked", this, &cInviteCodeUI::OnInputButtonClicked);
    layout.Button("OnRightButtonClicked", this, &cInviteCodeUI::OnRightButtonClicked);
    layout.Button("OnLeftButtonClicked", this, &cInviteCodeUI::OnLeftButtonClicked);
}

void cInviteCodeUI::OnLoaded()
{
    if (!_TextfieldSlot)
        return;
    // The slot only shows where the field goes and how it looks. Its font, size, position and
    // parent are taken over before it is removed.
    _TextField = cInputTextField::create("", _TextfieldSlot->style().font, _TextfieldSlot->style().size);
    _TextField->setPosition(_TextfieldSlot->position());
    _TextfieldSlot->parent()->addChild(_TextField.get());
    _TextfieldSlot->removeFromParent();
    _TextfieldSlot = nullptr;
}

void cInviteCodeUI::OnInputButtonClicked()
{
    _TextField->attachKeyboard();
}

void cInviteCodeUI::OnRightButtonClicked()
{
    _Manager->CloseInviteCodeUI();
}

void cInviteCodeUI::OnLeftButtonClicked()
{
    // A keyboard left open would go on typing, and its enter key confirm again, behind the question.
    _TextField->detachKeyboard();
    Comfirm();
}

bool cInviteCodeUI::vetoesAttach(engine::TextField& field)
{
    // Empties the field whenever the keyboard opens, so a tap on the input button starts the code
    // afresh. False lets the keyboard open.
    field.setInput("");
    return false;
}

bool cInviteCodeUI::vetoesInsert(engine::TextField& field, std::string_view text)
{
    if (text == "\n")
    {
        Comfirm();
        return false;
    }
    // A code is shown with a space in its middle, which is no part of it, so a code typed or pasted as shown fits.
    std::string code(text);
    std::erase(code, ' ');
    // Without spaces the text is taken or refused as a whole, never cut to fit the limit.
    if (code.size() == text.size())
        return field.input().size() + text.size() > INVITE_CODE_MAX_BYTES;
    if (!code.empty())
        field.insertText(code);
    return true;
}
