#include "zelkon/ac/dgx/Icons.hpp"

#include "zelkon/PictureSize.hpp"

#include <algorithm>
#include <iostream>
#include <locale>

namespace zelkon {
namespace ac {
namespace dgx {

namespace {

constexpr Int32 BilinearFiltering = 1;

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

NewDisplay::NativeImage::Encoding IIconOwner::_GetEncoding(const std::string& path) {
    std::string lower(path);
    const std::locale locale;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [&](char c) { return std::tolower(c, locale); });
    if (EndsWith(lower, ".png"))
        return NewDisplay::NativeImage::Encoding::PNG;
    if (EndsWith(lower, ".jpg") || EndsWith(lower, ".jpeg"))
        return NewDisplay::NativeImage::Encoding::JPEG;
    return NewDisplay::NativeImage::Encoding::Other;
}

ResourceIcon::ResourceIcon(short id) : icon_(ACAPI_GetOwnResModule(), id) {}

SystemIcon::SystemIcon(short id) : icon_(DG::SystemResModule, id) {}

IconData::IconData(const char* bytes, int size, NewDisplay::NativeImage::Encoding encoding)
    : nativeImage_(bytes, static_cast<USize>(size), encoding), image_(nativeImage_),
      icon_(image_.ToDGIcon()) {}

void IconData::Scale(const glm::dvec2& box) {
    double width = static_cast<double>(image_.GetWidth(false));
    double height = static_cast<double>(image_.GetHeight(false));
    double factor = 1.0;
    if (width > box.x) {
        factor = box.x / width;
        width = width * factor;
        height = height * factor;
    }
    if (height > box.y) {
        const double narrowing = box.y / height;
        width = width * narrowing;
        height = height * narrowing;
        factor = factor * narrowing;
    }
    if (factor >= 1.0)
        return;
    // The scaled sides, truncated: 22 * (15 / 22) is just below 15 and gives 14.
    NewDisplay::NativeImage scaled(static_cast<UInt32>(width), static_cast<UInt32>(height), nativeImage_,
                                   1.0);
    NewDisplay::NativeContext context = scaled.GetContext();
    context.DrawImage(nativeImage_, static_cast<float>(factor), static_cast<float>(factor), 0, 0, 0, false,
                      1.0, BilinearFiltering, nullptr);
    nativeImage_ = scaled;
    Rebuild();
}

void IconData::Rebuild() {
    image_ = GX::Image(nativeImage_);
    icon_ = image_.ToDGIcon();
}

ContentIcon::ContentIcon(const std::string& path, const AnyKey& key, const ContentLimits& limits)
    : IconData(Read(*this, path, key, limits), _GetEncoding(path)) {
    if (key.HasValue())
        Scale(key.Get<glm::dvec2>());
}

IconData::Bytes ContentIcon::Read(ApplicationContentObject& content, const std::string& path,
                                  const AnyKey& key, const ContentLimits& limits) {
    content.Init(path.c_str(), key, limits);
    if (content.size == 0)
        return {nullptr, 0};
    // The decoder takes memory for every pixel the header declares, whatever the file's size.
    const auto size = ReadPictureSize(reinterpret_cast<const unsigned char*>(content.data.get()),
                                      static_cast<std::size_t>(content.size));
    if (!size || size->Pixels() > limits.pixels) {
        if (size)
            detail::ReportTooLarge(path);
        else
            std::cerr << "NO PICTURE SIZE: " << path << std::endl;
        content.data.reset();
        content.size = 0;
        return {nullptr, 0};
    }
    return {content.data.get(), static_cast<int>(content.size)};
}

} // namespace dgx
} // namespace ac
} // namespace zelkon
