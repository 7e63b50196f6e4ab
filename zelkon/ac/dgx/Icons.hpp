// Dialog icons behind one interface: icons of the add-on's resources, of the host, and pictures of
// the content cache, decoded and shrunk into a box.
#pragma once

#include "zelkon/ApplicationContentCache.hpp"
#include "zelkon/VirtualSharedFromThis.hpp"
#include "zelkon/ac/dgx/Host.hpp"

#include <glm/vec2.hpp>

#include <string>

namespace zelkon {
namespace ac {
namespace dgx {

class IIconOwner : public virtual VirtualSharedFromThis<IIconOwner> {
public:
    virtual ~IIconOwner() = default;
    virtual const DG::Icon& Icon() const = 0;

    // By the end of the path, in any case: ".png" PNG, ".jpg" and ".jpeg" JPEG, anything else 2.
    static NewDisplay::NativeImage::Encoding _GetEncoding(const std::string& path);
};

// An icon of the add-on's own resource file.
class ResourceIcon : public IIconOwner {
public:
    explicit ResourceIcon(short id);
    const DG::Icon& Icon() const override { return icon_; }

private:
    DG::Icon icon_;
};

// An icon of the host's own resources.
class SystemIcon : public IIconOwner {
public:
    explicit SystemIcon(short id);
    const DG::Icon& Icon() const override { return icon_; }

private:
    DG::Icon icon_;
};

// A decoded picture, as native image, GX image and dialog icon, always of the same picture.
class IconData : public IIconOwner {
public:
    IconData(const char* bytes, int size, NewDisplay::NativeImage::Encoding encoding);

    const DG::Icon& Icon() const override { return icon_; }
    const NewDisplay::NativeImage& NativeImage() const { return nativeImage_; }
    const GX::Image& Image() const { return image_; }

    // Shrinks the picture into the box (width, height in pixels), keeping its proportions; a
    // picture that fits already is left as it is, never enlarged.
    void Scale(const glm::dvec2& box);

protected:
    struct Bytes {
        const char* data;
        int size;
    };
    IconData(const Bytes& bytes, NewDisplay::NativeImage::Encoding encoding)
        : IconData(bytes.data, bytes.size, encoding) {}

private:
    void Rebuild();

    NewDisplay::NativeImage nativeImage_;
    GX::Image image_;
    DG::Icon icon_;
};

// A picture file of the content cache; the key is empty or the box it is shrunk into. Made only by
// ApplicationContentCache::Find, which keeps it only when the file gave some bytes. A picture over
// the limits, or whose header gives no size, is not decoded: it keeps no bytes, is an empty
// picture and is reported on the standard error stream ("TOO LARGE: ", "NO PICTURE SIZE: ").
class ContentIcon : public ApplicationContentObject, public IconData {
public:
    ContentIcon(const std::string& path, const AnyKey& key, const ContentLimits& limits = {});

private:
    // Reads the file into the content part, which is built before the picture part.
    static Bytes Read(ApplicationContentObject& content, const std::string& path, const AnyKey& key,
                      const ContentLimits& limits);
};

} // namespace dgx
} // namespace ac

// Pictures live in the cache's "Pictures" folder.
template <> struct ContentPathProvider<ac::dgx::ContentIcon> : PicturesContentPath {};

} // namespace zelkon
