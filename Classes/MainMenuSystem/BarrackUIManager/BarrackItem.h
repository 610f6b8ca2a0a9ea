/*
 * Declares a list cell that keeps no weapon, only the widgets that show one and a tag that names
 * it. The owner clears the cell, sets the tag and calls the setters for each weapon, and gets the
 * tag back when the cell is clicked.
 */
#pragma once

#include "Classes/Data/Enums.h"
#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Engine/Scene/Sprite.h"

/// One cell of the weapon list; its tag is the ID of the weapon that it shows.
class cBarrackItem : public cLayoutScreen<cBarrackItem>
{
public:
    static constexpr auto CLASS_NAME = "cBarrackItem";
    // Negative, so that a receiver can tell a blank cell from a weapon by the sign alone.
    static constexpr int EMPTY_TAG = -1;

    /// The callback is given the cell's tag.
    void RegisterClicked(std::function<void(int)> callback) { _ClickCallback = std::move(callback); }

    void Clear();
    void SetWeaponIcon(const std::shared_ptr<engine::Sprite>& icon);
    void SetWeaponName(unsigned weaponDataID, eWeaponType grade);
    void SetWeaponLevel(int level);
    void SetMainAttribute(eAttrType attr, int value);
    void SetWeaponType(eWeaponType grade);
    // The widgets come from Bind, so this and the other setters need a loaded cell.
    void SetIsNew(bool isNew) { _NewIcon->setVisible(isNew); }
    void SetIsSelected(bool isSelected) { _SelectingSprite->setVisible(isSelected); }

private:
    static std::shared_ptr<engine::Sprite> GetWeaponNameBG(eWeaponType grade);

    void Bind(cLayoutBinder& layout) override;
    void OnClicked();

    std::shared_ptr<engine::Layer> _IconSlot;
    std::shared_ptr<engine::Label> _NameLabel;
    std::shared_ptr<engine::Label> _LevelLabel;
    std::shared_ptr<engine::Label> _TypeNameLabel;
    std::shared_ptr<engine::Label> _AttributeLabel;
    std::shared_ptr<engine::Layer> _NameLabelSlot;
    std::shared_ptr<engine::Sprite> _NewIcon;
    std::function<void(int)> _ClickCallback;
    std::shared_ptr<engine::Sprite> _SelectingSprite;
};

using cBarrackItemLoader = cLayoutLoader<cBarrackItem>;
