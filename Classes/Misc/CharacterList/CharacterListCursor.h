#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

/// The animated frame around the selected entry of a list, placed by its centre.
class cCharacterListCursor : public cLayoutScreen<cCharacterListCursor>
{
public:
    static constexpr auto CLASS_NAME = "cCharacterListCursor";

    void onEnter() override;
};

using cCharacterListCursorLoader = cLayoutLoader<cCharacterListCursor>;
