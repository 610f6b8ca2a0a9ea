#pragma once

#include "Classes/Command/Command.h"
#include "Library/QVLib/String.h"

#include <functional>
#include <memory>

class cConversationBox;
enum class eConversationDirection;

/// Shows one speaker's lines. The end callback runs exactly once, also when there is no box to show.
class cConversationBoxCommand : public ICommand
{
public:
    cConversationBoxCommand(const QVLib::cBasicString& portrait, const QVLib::cBasicString& name,
                            const QVLib::cBasicString& text, std::function<void()> onEnded,
                            eConversationDirection direction);

    void Excute() override;

private:
    std::shared_ptr<cConversationBox> _Box;
    std::function<void()> _OnEnded;
};
