/*
 * Maps each kind of status effect to a layout: Buff loads the class's default one, Debuff names
 * its own file.
 */
#include "Classes/Misc/BuffAnimation/BuffAnimation.h"

std::shared_ptr<cBuffAnimation> cBuffAnimation::Create(eBuffAnimation kind)
{
    switch (kind)
    {
    case eBuffAnimation::Buff:
        return Load();
    case eBuffAnimation::Debuff:
        // Debuff shares the class and differs only in the layout file that it loads.
        return Load("UI/CCB/DebuffAnimation.ccbi");
    }
    return nullptr;
}
