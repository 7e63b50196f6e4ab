// NewDisplay: images held by the host and the drawing contexts that paint into images and
// user items.
#pragma once

#include "Gfx.hpp"
#include "TextEngine.hpp"
#include "UniString.hpp"

#include <memory>

namespace Host {
namespace Dialogs {
struct ImageBuffer;
class Canvas;
} // namespace Dialogs
} // namespace Host

namespace DG {
class ItemUpdateEvent;
}

namespace NewDisplay {

class NativeContext;
class BlitEffect;

// A picture of width x height pixels. Copies share the pixels.
class NativeImage {
public:
    enum class Encoding : Int32 { JPEG = 0, PNG = 1, Other = 2 };

    // An empty image (0 x 0).
    NativeImage();
    // Decodes `size` bytes. Bytes that do not decode give an empty image.
    NativeImage(const void* bytes, USize size, Encoding encoding);
    // A blank (transparent) image of the given size, of the same kind as `compatible`.
    NativeImage(UInt32 width, UInt32 height, const NativeImage& compatible, double resolutionFactor);

    UInt32 GetWidth() const;
    UInt32 GetHeight() const;
    bool IsEmpty() const { return GetWidth() == 0 || GetHeight() == 0; }

    // A context that paints into this image.
    NativeContext GetContext();

    const std::shared_ptr<Host::Dialogs::ImageBuffer>& Buffer() const { return buffer_; }

private:
    std::shared_ptr<Host::Dialogs::ImageBuffer> buffer_;
};

// Justifications of the text calls.
constexpr Int32 LeftJustification = 0;
constexpr Int32 CenterJustification = 1;
constexpr Int32 RightJustification = 2;

// Drawing in pixel coordinates of the item or image: origin top-left, y downwards. The colours,
// line width and fill pattern stay in force until changed.
class NativeContext {
public:
    explicit NativeContext(std::shared_ptr<Host::Dialogs::Canvas> canvas);
    virtual ~NativeContext();

    void SetForeColor(const Gfx::Color& color);
    void SetForeColor(UInt8 red, UInt8 green, UInt8 blue, UInt8 alpha = 255);
    void SetBackColor(const Gfx::Color& color);
    void SetBackColor(UInt8 red, UInt8 green, UInt8 blue, UInt8 alpha = 255);
    void SetLineWidth(double width);
    void SetFillPattern(const Gfx::Pattern& pattern);

    void FrameRect(double left, double top, double right, double bottom);
    // Fills in the colour given, leaving the drawing colour as it is.
    void FillRect(double left, double top, double right, double bottom, UInt8 red, UInt8 green, UInt8 blue,
                  UInt8 alpha = 255);
    // Fills in the drawing colour.
    void FillRect(double left, double top, double right, double bottom);

    // Outside a polygon MoveTo and LineTo draw lines; between BeginPolygon and EndPolygon they give
    // its corners, and EndPolygon fills it with the fill pattern in the fore- and background colours.
    void BeginPolygon();
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void EndPolygon();

    // Draws `image` with its top-left corner at (x, y), scaled by (scaleX, scaleY). `rotation` is in
    // radians; `transparent` keeps the image's alpha; `filtering` 0 nearest, 1 bilinear.
    void DrawImage(const NativeImage& image, float scaleX, float scaleY, float rotation, double x, double y,
                   bool transparent, double alpha, Int32 filtering, const BlitEffect* effect);

    // One line of text with its baseline starting at (x, y).
    void DrawPlainText(const GS::UniString& text, const TE::Font& font, double x, double y, double angle);
    // Text broken into lines within the box (top, left, width, height).
    void DrawPlainMLText(const GS::UniString& text, const TE::Font& font, double top, double left,
                         double width, double height, Int32 justification);
    // One line of text in the box (left, top)-(right, bottom), centred vertically; `ellipsis` cuts
    // a text too wide for the box.
    void DrawUIText(const GS::UniString& text, const TE::Font& font, double left, double top, double right,
                    double bottom, Int32 justification, bool ellipsis);

    const std::shared_ptr<Host::Dialogs::Canvas>& GetCanvas() const { return canvas_; }

private:
    std::shared_ptr<Host::Dialogs::Canvas> canvas_;
};

// The context of a user item's update event: what is drawn becomes the item's picture.
class UserItemUpdateNativeContext : public NativeContext {
public:
    explicit UserItemUpdateNativeContext(const DG::ItemUpdateEvent& event);
};

} // namespace NewDisplay
