#pragma once

#include "Classes/Console/ConsoleBase.h"

#include <array>

/// The console page that changes the growth curves of the balance formulas until the process ends.
class cEquationConsole : public cConsoleBase
{
public:
    static std::shared_ptr<cEquationConsole> create();

    cEquationConsole();

    QVLib::cBasicString GetName() const override { return "Equation"; }

    void onEnter() override;

private:
    void SetUpInputField();
    void SetUpMenu();
    void OnRenew();

    std::shared_ptr<cInputTextField> _BaseField;
    std::shared_ptr<cInputTextField> _GrowthField;
    std::shared_ptr<cInputTextField> _HighRankGrowthField;
    std::array<std::shared_ptr<cInputTextField>, 5> _TierFields;
};
