#pragma once

#include "Engine/Core/Geometry.h"

namespace engine
{

class LoaderLibrary;
class Node;
struct LayoutElement;

/// Makes the node that an element describes, sized and placed but without children. Throws LayoutError.
Node& makeLayoutNode(const LayoutElement& element, const LoaderLibrary& library, Size parentSize);

}
