#pragma once

#include "Classes/GameSystem/GameState.h"
#include "Library/QVLib/String.h"

/// Opens the databases, loads the records and the flow script, and decides where the game goes on.
class cLoadingState : public cGameState
{
public:
    void Enter() override;
    void Exit() override;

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
