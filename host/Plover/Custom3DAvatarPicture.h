#pragma once

#include <cstdint>
#include <memory>

#include "ImageIO/ImageIOBitmap.h"
#include "Plover/Custom3DAvatarComponent.h"

namespace velt_data {

// How the hosts' stand-ins draw a cartoon avatar: the upper three quarters a
// band per element category (in category order) shaded by its element's id,
// the lower quarter a swatch per colour; a plain grey without either. The
// same look always gives the same pixels.
std::shared_ptr<ImageIOBitmap> drawCustom3DAvatarComponent(const Custom3DAvatarComponent& component,
                                                           std::uint32_t width, std::uint32_t height);

}  // namespace velt_data
