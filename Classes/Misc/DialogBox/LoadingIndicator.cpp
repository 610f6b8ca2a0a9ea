#include "Classes/Misc/DialogBox/LoadingIndicator.h"

#include "Classes/GameSystem/Platform/Platform.h"
#include "Classes/Misc/DialogBox/BlockingLayer.h"

namespace
{

std::shared_ptr<cBlockingLayer>& GetIndicator()
{
    // Never destroyed: by the end of the process the engine that it would be handed back to may be gone.
    static auto* indicator = new std::shared_ptr<cBlockingLayer>;
    return *indicator;
}

}

void ShowLoadingIndicator()
{
    std::shared_ptr<cBlockingLayer>& indicator = GetIndicator();
    if (indicator)
        return;
    indicator = cBlockingLayer::Create();
    if (!indicator)
        return;
    indicator->Show();
    AppendLoadingView();
}

void HideLoadingIndicator()
{
    RemoveLoadingView();
    if (const auto indicator = std::exchange(GetIndicator(), nullptr))
        indicator->Close();
}
