#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

/// The credits, with a button that leads to the help desk.
class cCreditUI : public cLayoutScreen<cCreditUI>
{
public:
    static constexpr auto CLASS_NAME = "cCreditUI";

    static std::shared_ptr<cCreditUI> Create();

    /// Adds the contact button.
    bool init();
    void menuCallback(engine::Node& sender);

private:
    void Bind(cLayoutBinder& layout) override;
};

using cCreditUILoader = cLayoutLoader<cCreditUI>;
