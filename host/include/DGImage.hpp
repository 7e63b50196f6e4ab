// Dialog icons: from a resource module by number, or from an image.
#pragma once

#include "API_Resources.h"
#include "NativeImage.hpp"

namespace DG {

// The host's own module; its icons have negative numbers.
constexpr GSResModule SystemResModule = -4;

class Image {
public:
    Image() = default;
    Image(GSResModule module, short resourceId) : module_(module), resourceId_(resourceId) {}
    explicit Image(const NewDisplay::NativeImage& image) : image_(image) {}

    // 0 for an empty icon or one made from an image.
    short GetResourceId() const { return resourceId_; }
    GSResModule GetResourceModule() const { return module_; }
    const NewDisplay::NativeImage& GetNativeImage() const { return image_; }
    bool IsEmpty() const { return resourceId_ == 0 && image_.IsEmpty(); }

    bool operator==(const Image& other) const {
        return module_ == other.module_ && resourceId_ == other.resourceId_ &&
               (image_.Buffer() == other.image_.Buffer() || (image_.IsEmpty() && other.image_.IsEmpty()));
    }
    bool operator!=(const Image& other) const { return !(*this == other); }

private:
    GSResModule module_ = 0;
    short resourceId_ = 0;
    NewDisplay::NativeImage image_;
};

class Icon : public Image {
public:
    Icon() = default;
    Icon(GSResModule module, short resourceId) : Image(module, resourceId) {}
    explicit Icon(const NewDisplay::NativeImage& image) : Image(image) {}
};

} // namespace DG
