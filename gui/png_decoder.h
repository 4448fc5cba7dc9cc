#pragma once

#include "platform/backend.h"

namespace VSTGUI {

struct DecodedImage {
    std::unique_ptr<platform::Image> image;
    int width = 0;
    int height = 0;
};

/// Decodes a PNG file of any colour type. A damaged one gives no image and a size of 0.
DecodedImage decodePng(std::span<const std::byte> file);

} // namespace VSTGUI
