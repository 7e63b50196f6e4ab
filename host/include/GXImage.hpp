// GX::Image: the image the host turns into dialog icons.
#pragma once

#include "DGImage.hpp"
#include "NativeImage.hpp"

namespace GX {

class Image {
public:
    Image() = default;
    explicit Image(const NewDisplay::NativeImage& image) : image_(image) {}

    // `logical` false: in pixels (the stand-in has no other resolution).
    UInt32 GetWidth(bool logical = false) const { return image_.GetWidth(); }
    UInt32 GetHeight(bool logical = false) const { return image_.GetHeight(); }

    const NewDisplay::NativeImage& GetNativeImage() const { return image_; }
    // A dialog icon showing this image.
    DG::Icon ToDGIcon() const { return DG::Icon(image_); }

private:
    NewDisplay::NativeImage image_;
};

} // namespace GX
