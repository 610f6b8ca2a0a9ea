#pragma once

#include "Classes/GameSystem/GameState.h"
#include "Library/QVLib/String.h"

/// Opens the databases, loads the records and the flow script, and decides where the game goes on.
class cLoadingState : public cGameState
{
public:
    void Enter() override;
    void Exit() override;

    /// Begins what the start checks before it opens anything, on threads of their own, so that the maker's splash hides
    /// it. Loading takes the answer, and checks itself when none has begun.
    static void BeginChecks();
    static void WaitForChecks();

    /// Signs the player in to the analytics; start-up does not use it.
    void SetUpAnalyzer();

private:
    void SetUpLanguage();
    void SetUpDataModel();
    void LoadDataModel();
    void SetUpStore();
    void CreateInitialCharacter();
    void SetUpFlowControlSystem();
    void HandlerReferral();

    QVLib::cBasicString _DocumentPath;
};
