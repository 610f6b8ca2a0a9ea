/*
 * Restarts the frame's autoplay timeline on each entry into the scene.
 */
#include "Classes/Misc/CharacterList/CharacterListCursor.h"

void cCharacterListCursor::onEnter()
{
    Layer::onEnter();
    ReplayAutoplayTimeline();
}
