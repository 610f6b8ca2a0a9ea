/*
 * Holds the managers of the screens between battles and hands them out, so that one manager can
 * reach another through their common owner. SetUp must run first, since the pointers are null
 * until then. Screens are shown by adding them to the shared container layer.
 */
#pragma once

#include <memory>

namespace engine
{
class Layer;
}

// Forward declarations are enough here, because a shared pointer fixes how its object is deleted
// where the object is made. Code that calls a manager has to include that manager's own header.
class cBarrackCharacterListManager;
class cBatchDeleteCharacterManager;
class cCheckInviteCodeManager;
class cLoginRewardManager;
class cMainMenuManager;
class cMysteryManager;
class cSettingManager;
class cSkillEditorManager;
class cTavernManager;
class cWeaponEditorUIManager;

/// Owns everything that is on screen between battles: one container layer, and a manager for each family of screens.
class cMainMenuSystem
{
public:
    /// Builds the managers; the main menu appears on the next tick.
    bool SetUp();

    // The getters return references to the members, not new owners. A caller that needs a manager
    // beyond this system's life must copy the shared pointer.
    const std::shared_ptr<engine::Layer>& GetContainerLayer() const { return _ContainerLayer; }
    const std::shared_ptr<cBarrackCharacterListManager>& GetBarrackCharacterListManager() const
    {
        return _BarrackCharacterListManager;
    }
    const std::shared_ptr<cBatchDeleteCharacterManager>& GetBatchDeleteCharacterManager() const
    {
        return _BatchDeleteCharacterManager;
    }
    const std::shared_ptr<cCheckInviteCodeManager>& GetCheckInviteCodeManager() const
    {
        return _CheckInviteCodeManager;
    }
    const std::shared_ptr<cLoginRewardManager>& GetLoginRewardManager() const { return _LoginRewardManager; }
    const std::shared_ptr<cMainMenuManager>& GetMainMenuManager() const { return _MainMenuManager; }
    const std::shared_ptr<cMysteryManager>& GetMysteryManager() const { return _MysteryManager; }
    const std::shared_ptr<cWeaponEditorUIManager>& GetWeaponEditorUIManager() const { return _WeaponEditorUIManager; }
    const std::shared_ptr<cSkillEditorManager>& GetSkillEditorManager() const { return _SkillEditorManager; }
    const std::shared_ptr<cSettingManager>& GetSettingManager() const { return _SettingManager; }
    const std::shared_ptr<cTavernManager>& GetTavernManager() const { return _TavernManager; }
    bool GetIsDebugLevel() const { return _IsDebugLevel; }

private:
    std::shared_ptr<cBarrackCharacterListManager> _BarrackCharacterListManager;
    std::shared_ptr<cBatchDeleteCharacterManager> _BatchDeleteCharacterManager;
    std::shared_ptr<cCheckInviteCodeManager> _CheckInviteCodeManager;
    std::shared_ptr<cLoginRewardManager> _LoginRewardManager;
    // Members are released in reverse order of declaration, so the managers below let go before
    // the layer does, and those above after it. Moving this line changes which managers can still
    // count on the layer in their destructors.
    std::shared_ptr<engine::Layer> _ContainerLayer;
    std::shared_ptr<cMainMenuManager> _MainMenuManager;
    std::shared_ptr<cMysteryManager> _MysteryManager;
    std::shared_ptr<cWeaponEditorUIManager> _WeaponEditorUIManager;
    std::shared_ptr<cSkillEditorManager> _SkillEditorManager;
    std::shared_ptr<cSettingManager> _SettingManager;
    std::shared_ptr<cTavernManager> _TavernManager;
    bool _IsDebugLevel = false;
};
