#pragma once

#include "Library/QVLib/Containers.h"

class cCharacter;
class cMainMenuSystem;
class cBatchDeleteCharacterUI;

/// Runs the dismissal of companions: the player marks any who are not favourites and is paid coins for them.
class cBatchDeleteCharacterManager
{
public:
    explicit cBatchDeleteCharacterManager(cMainMenuSystem* owner) : _Owner(owner) {}

    /// Takes the roster's place, with the given character shown and marked.
    void Active(unsigned characterID);
    /// Returns to the roster.
    void Deactive();
    /// Has the next tap on an entry ignored, as the end of a scroll.
    void SetIsBlockClick(bool isBlocked) { _IsClickBlocked = isBlocked; }
    void ConfirmDelete();

private:
    void RefreshCharacterList();
    void OnCharacterClicked(int id);
    void Refresh();
    int GetPayout() const;
    void DismissMarked();

    cMainMenuSystem* _Owner;
    std::shared_ptr<cBatchDeleteCharacterUI> _Screen;
    QVLib::cVector<std::shared_ptr<const cCharacter>> _Marked;
    unsigned _ShownID = 0;
    bool _IsClickBlocked = false;
};
