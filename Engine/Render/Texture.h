#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"

#include <string_view>

namespace engine
{

/// An image. Its size is known at once; it is decoded and handed to GL only when it is first drawn.
class Texture : public Object
{
public:
    /// Cached by path. Null, with an error logged, when the file is missing or is no image.
    static Texture* load(std::string_view path);

    Size size() const { return _size; }

private:
    Size _size;
};

}
