#pragma once

#include "Classes/Console/ConsoleBase.h"

/// The console page that tries the store and prints its answers to standard output.
class cIAPConsole : public cConsoleBase
{
public:
    static std::shared_ptr<cIAPConsole> create();

    cIAPConsole();

    QVLib::cBasicString GetName() const override { return "IAP"; }

private:
    void SetUpMenu();

    static void OnUpdate();
    static void OnMoney(int pack);
    static void SetCallback();
    static void ResetCallback();
};
