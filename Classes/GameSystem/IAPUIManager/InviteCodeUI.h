#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Engine/Widget/TextField.h"

class cIAPUIManager;
class cInputTextField;

/// Takes a friend's invite code and, once that is confirmed, buys the chosen pack with it.
class cInviteCodeUI : public cLayoutScreen<cInviteCodeUI>, private engine::TextFieldDelegate
{
public:
    static constexpr auto CLASS_NAME = "cInviteCodeUI";
    /// Not the file named for the class.
    static constexpr auto INPUT_LAYOUT_FILE = "UI/CCB/InviteCodeInputUI.ccbi";

    static std::shared_ptr<cInviteCodeUI> Create(cIAPUIManager* manager, int productIndex);

    void Comfirm();

    void onEnter() override;
    void onExit() override;

private:
    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;
    void OnInputButtonClicked();
    void OnRightButtonClicked();
    void OnLeftButtonClicked();

    bool vetoesAttach(engine::TextField& field) override;
    bool vetoesInsert(engine::TextField& field, std::string_view text) override;

    cIAPUIManager* _Manager = nullptr;
    std::shared_ptr<engine::Label> _TextfieldSlot;
    std::shared_ptr<cInputTextField> _TextField;
    int _ProductIndex = -1;
};

using cInviteCodeUILoader = cLayoutLoader<cInviteCodeUI>;
