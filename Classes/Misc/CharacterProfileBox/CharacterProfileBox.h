/*
 * Declares a card whose four skill slots are tied together by index: slot node, stored name and
 * click handler of one skill share the same number from 0 to 3.
 */
#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Library/QVLib/String.h"

namespace engine
{
class Sprite;
}
class cCharacter;
class cSkill;

/// The card that shows one owned character at a glance. Its owner nests it, fills it and brings it to the front.
class cCharacterProfileBox : public cLayoutScreen<cCharacterProfileBox>
{
public:
    static constexpr auto CLASS_NAME = "cCharacterProfileBox";

    cCharacterProfileBox();

    // Can be called again to show another character; null changes nothing.
    void SetUp(const std::shared_ptr<const cCharacter>& character);

private:
    /// The passive skill, then the status, super and ultimate skills.
    static constexpr std::size_t SKILL_COUNT = 4;

    void Bind(cLayoutBinder& layout) override;
    void ShowSkills(const cCharacter& character);
    void ShowSkill(std::size_t index, const cSkill* skill, const QVLib::cBasicString& name);

    void OnCloseButtonClicked();
    // The handlers are numbered from 1 like the layout's slots, while SelectSkill takes the index
    // from 0.
    void OnSkill1Clicked() { SelectSkill(0); }
    void OnSkill2Clicked() { SelectSkill(1); }
    void OnSkill3Clicked() { SelectSkill(2); }
    void OnSkill4Clicked() { SelectSkill(3); }
    void SelectSkill(std::size_t index);

    std::shared_ptr<engine::Label> _NameLabel;
    std::shared_ptr<engine::Label> _SkillNameLabel;
    std::shared_ptr<engine::Label> _STALabel;
    std::shared_ptr<engine::Label> _STRLabel;
    std::shared_ptr<engine::Label> _DEFLabel;
    std::shared_ptr<engine::Label> _TECLabel;
    std::shared_ptr<engine::Label> _MAGLabel;
    std::shared_ptr<engine::Label> _MENLabel;
    std::shared_ptr<engine::Label> _ClassTypeLabel;
    std::shared_ptr<engine::Layer> _PortraitSlot;
    std::shared_ptr<engine::Layer> _ClassSlot;
    std::shared_ptr<engine::Layer> _RankSlot;
    // Has the same order as _SkillNames, so one index finds both the node and the name of a skill.
    std::array<std::shared_ptr<engine::Layer>, SKILL_COUNT> _SkillSlots;
    // Loaded in the constructor and placed by SelectSkill.
    std::shared_ptr<engine::Sprite> _SlotMarker;
    // Written by ShowSkill and read on a tap, when the character is no longer at hand.
    std::array<QVLib::cBasicString, SKILL_COUNT> _SkillNames;
};

using cCharacterProfileBoxLoader = cLayoutLoader<cCharacterProfileBox>;
