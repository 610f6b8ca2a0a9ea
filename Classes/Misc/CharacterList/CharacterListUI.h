#pragma once

#include "Classes/Misc/CharacterList/CharacterInfoSlot.h"
#include "Classes/Misc/CharacterList/CharacterRoster.h"

/// The owner of a cCharacterListUI, which acts on the selected character.
class ICharacterListUIManager
{
public:
    virtual ~ICharacterListUIManager() = default;

    virtual void Cure() = 0;
    virtual void Fire() = 0;
};

/// The roster page of the battle information, which lists the units of one side.
class cCharacterListUI : public cLayoutScreen<cCharacterListUI, cCharacterRoster>
{
public:
    static constexpr auto CLASS_NAME = "cCharacterListUI";

    /// The header comes with the cure and dismiss buttons, and shortens the list.
    static std::shared_ptr<cCharacterListUI> Create(ICharacterListUIManager* manager, bool hasHeader,
                                                    engine::Size size);
    static void RegisterNestedClasses(const NodeLibraryPtr& library);

    /// Takes a share from 0 to 1.
    void SetHPPercentage(float share);

    std::shared_ptr<cCharacterInfoSlot> GetWeaponInfoSlot() const { return _WeaponInfoSlot; }
    std::shared_ptr<cCharacterInfoSlot> GetPSkillInfoSlot() const { return _PSkillInfoSlot; }
    std::shared_ptr<cCharacterInfoSlot> GetStatusInfoSlot() const { return _StatusInfoSlot; }
    std::shared_ptr<cCharacterInfoSlot> GetSSkillInfoSlot() const { return _SSkillInfoSlot; }
    std::shared_ptr<cCharacterInfoSlot> GetUSkillInfoSlot() const { return _USkillInfoSlot; }

    std::shared_ptr<engine::Label> _TeamLevelLabel;

private:
    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override { OnRosterLoaded(); }
    void SetHasHeader(bool hasHeader);

    void OnCureButtonClicked();
    void OnFireButtonClicked();

    std::shared_ptr<cCharacterInfoSlot> _WeaponInfoSlot;
    std::shared_ptr<cCharacterInfoSlot> _PSkillInfoSlot;
    std::shared_ptr<cCharacterInfoSlot> _StatusInfoSlot;
    std::shared_ptr<cCharacterInfoSlot> _SSkillInfoSlot;
    std::shared_ptr<cCharacterInfoSlot> _USkillInfoSlot;
    /// Covers the missing part of the HP gauge.
    std::shared_ptr<engine::ColorLayer> _HPBar;
    std::shared_ptr<engine::Sprite> _ShortBar;
    std::shared_ptr<engine::Sprite> _ShortMask;
    std::shared_ptr<engine::Sprite> _LongBar;
    std::shared_ptr<engine::Sprite> _LongMask;
    std::shared_ptr<engine::Layer> _LongSize;
    ICharacterListUIManager* _Manager = nullptr;
};

using cCharacterListUILoader = cLayoutLoader<cCharacterListUI>;
