#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Library/QVLib/Containers.h"

namespace engine
{
class Action;
}
class cBattleCharacter;
class cCTBManager;
class cCharacterIcon;
class cCharacterInfoBox;

/// The turn order on screen: the acting unit's info box and a column of icons, which change one operation at a time.
class cCTBView : public cLayoutScreen<cCTBView>
{
public:
    static constexpr auto CLASS_NAME = "cCTBView";
    static constexpr auto LAYOUT_FILE = "UI/CCB/CTB.ccbi";

    using Callback = std::function<void()>;

    static std::shared_ptr<cCTBView> Create(cCTBManager* manager);
    static void RegisterNestedClasses(const NodeLibraryPtr& library);

    void UpdateBattleCharacterInfo(const std::shared_ptr<const cBattleCharacter>& character);
    /// `done` replaces the one given before, and is called whenever the last waiting operation has ended.
    void UpdateBattleCharacterSequence(const QVLib::cVector<unsigned>& order, Callback done);
    void RemoveBattleCharacter(unsigned battleCharacterID, bool animate);

    cCharacterInfoBox& GetCharacterInfoBox() const { return *_CharacterInfoBox; }

private:
    using IconPtr = std::shared_ptr<cCharacterIcon>;

    bool init(cCTBManager* manager);
    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;

    void PushOperation(Callback operation);
    void RunOperations();
    void StartMovement(cCharacterIcon& icon, engine::Action* movement, Callback onArrival);
    void OnActionEnded();

    void ApplySequence(const QVLib::cVector<unsigned>& order);
    void HandOverTurn(const QVLib::cVector<unsigned>& order);
    void PlaceNewIcon(unsigned battleCharacterID, int index);
    void MoveIcon(cCharacterIcon& icon, int index);
    void FadeIcon(cCharacterIcon& icon, int index);
    void ApplyRemoval(unsigned battleCharacterID, bool animate);

    IconPtr AddBattleCharacter(unsigned battleCharacterID);
    IconPtr FindIcon(unsigned battleCharacterID) const;
    /// The acting unit has the index -1, the next to act 0.
    engine::Point GetSlotPosition(int index) const;
    static void HandleInvisible(engine::Node& node, bool isVisible);

    std::shared_ptr<cCharacterInfoBox> _CharacterInfoBox;
    cCTBManager* _Manager = nullptr;
    QVLib::cHashMap<unsigned, IconPtr> _Icons;
    engine::Rect _FirstSlot;
    engine::Point _SlotStep;
    std::shared_ptr<engine::Layer> _IconLayer;
    int _RunningMovements = 0;
    Callback _Done;
    QVLib::cList<Callback> _Operations;
    Callback _CurrentOperation;
    unsigned _ActingID = 0;
};

using cCTBViewLoader = cLayoutLoader<cCTBView>;
