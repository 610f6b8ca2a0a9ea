#pragma once

#include "Library/QVLib/Event.h"

class cCharacter;
class cMainMenuSystem;
class cSkill;
class cSkillData;
class cSkillEditorManager;
class cSkillEditorUI;

/// A row of the skill editor, which holds two skills of which one can be equipped.
enum class eSkillEditorUISlotType
{
    Passive = 1,
    Status,
    Super,
    Ultimate
};

using sSkillEditorDisappearedEvent = QVLib::sEvent<"::cSkillEditorDisappearedEvent", cSkillEditorManager>;
using cSkillEditorDisappearedEventHandler = QVLib::cEventHandler<sSkillEditorDisappearedEvent>;

/// Runs the skill editor: it equips one character's skills, learns them for money and raises them for coins.
class cSkillEditorManager : private QVLib::cEventDispatcher
{
public:
    using cEventDispatcher::RegisterEventHandler;
    explicit cSkillEditorManager(cMainMenuSystem* owner) : _Owner(owner) {}

    /// Does not open for a character who lacks one of the eight skills.
    void Activate(unsigned characterID, eSkillEditorUISlotType row);
    void Close();
    /// Empty while the editor is closed.
    std::shared_ptr<cCharacter> GetCharacter() const;

    void EquipActiveSkill(unsigned skillID) const;
    void EquipPassiveSkill(unsigned skillID) const;
    // Each learns a skill of level 0 or raises any other, and equips it. Nothing is taken for one that cannot rise.
    void UpgradeActiveSkill(unsigned skillID) const;
    void UpgradePassiveSkill(unsigned skillID) const;
    void RefreshAllSkill() const;

private:
    /// The names under which the analytics know one kind of skill.
    struct sSkillReport
    {
        const char* LearnEvent;
        const char* UpgradeEvent;
        const char* DataIDKey;
    };

    /// Pays for the next level and takes it, and says whether it did. Nothing is saved here.
    bool Upgrade(cSkill& skill, const cSkillData& data, unsigned dataID, const sSkillReport& report) const;
    /// Each equips a learnt skill and says whether to save; one not learnt stays as it is but is saved all the same.
    /// Saves the character, with its skills and weapon, and the purse that paid for them.
    void SaveCharacter() const;
    bool TryToEquipActiveSkill(unsigned skillID) const;
    bool TryToEquipPassiveSkill(unsigned skillID) const;

    cMainMenuSystem* _Owner;
    std::shared_ptr<cSkillEditorUI> _EditorUI;
    unsigned _CharacterID = 0;
};
