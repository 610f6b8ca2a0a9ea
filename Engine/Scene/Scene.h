#pragma once

#include "Engine/Scene/Node.h"

namespace engine
{

/// The root of what is on screen; it has the window's size.
class Scene : public Node
{
public:
    Scene();
};

}
