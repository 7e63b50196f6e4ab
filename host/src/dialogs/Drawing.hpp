// One drawing interface with two back ends: a recording that tests read (and the renderer
// replays), and a cairo surface (images, PNG snapshots).
#pragma once

#include "Gfx.hpp"
#include "NativeImage.hpp"
#include "TextEngine.hpp"

#include <string>
#include <utility>
#include <vector>

namespace Host {
namespace Dialogs {

// Pixels of a NativeImage: cairo's ARGB32 (premultiplied alpha, one UInt32 per pixel, rows of
// `width` pixels without padding).
struct ImageBuffer {
    UInt32 width = 0, height = 0;
    std::vector<UInt32> pixels;
};

// One call of a drawing context with the colours, line width and pattern in force at it.
struct DrawCommand {
    enum Kind { FrameRect, FillRect, Line, Polygon, Image, PlainText, MLText, UIText };
    Kind kind = FrameRect;
    Gfx::Color fore, back;
    Gfx::Color fill; // FillRect: the colour it fills with
    double lineWidth = 1;
    Gfx::Pattern pattern;
    // FrameRect, FillRect, UIText: the box; Line: from (left, top) to (right, bottom);
    // PlainText: the baseline start (left, top); MLText: the box from (left, top), right = left +
    // width, bottom = top + height; Image: the position (left, top).
    double left = 0, top = 0, right = 0, bottom = 0;
    std::vector<std::pair<double, double>> points; // Polygon corners
    std::u16string text;
    TE::Font font;
    Int32 justification = 0;
    bool flag = false; // Image: transparent; UIText: ellipsis
    NewDisplay::NativeImage image;
    float scaleX = 1, scaleY = 1, rotation = 0;
    double alpha = 1;
    Int32 filtering = 0;
};
using Drawing = std::vector<DrawCommand>;

// A short text form of a command, e.g. "FillRect 0 0 10 10 fill 179,0,0,255".
std::string Describe(const DrawCommand& command);

// The state machine behind NewDisplay::NativeContext; back ends receive whole commands.
class Canvas {
public:
    virtual ~Canvas() = default;

    void SetForeColor(const Gfx::Color& color) { fore_ = color; }
    void SetBackColor(const Gfx::Color& color) { back_ = color; }
    void SetLineWidth(double width) { lineWidth_ = width; }
    void SetFillPattern(const Gfx::Pattern& pattern) { pattern_ = pattern; }

    void BeginPolygon();
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void EndPolygon();

    // A command with the state in force filled in.
    DrawCommand Make(DrawCommand::Kind kind) const;
    virtual void Emit(const DrawCommand& command) = 0;

private:
    Gfx::Color fore_ = Gfx::Color(0, 0, 0), back_ = Gfx::Color(255, 255, 255);
    double lineWidth_ = 1;
    Gfx::Pattern pattern_;
    bool inPolygon_ = false;
    double penX_ = 0, penY_ = 0;
    std::vector<std::pair<double, double>> polygon_;
};

class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(Drawing& target) : target_(target) {}
    void Emit(const DrawCommand& command) override { target_.push_back(command); }

private:
    Drawing& target_;
};

// Paints commands onto an image buffer with cairo (and text with pango).
class ImageCanvas : public Canvas {
public:
    explicit ImageCanvas(std::shared_ptr<ImageBuffer> buffer);
    ~ImageCanvas() override;
    void Emit(const DrawCommand& command) override;

private:
    std::shared_ptr<ImageBuffer> buffer_;
};

// Cairo painting shared by ImageCanvas and the renderer; `cr` is a cairo_t*.
void Paint(void* cr, const DrawCommand& command);

// Decodes PNG or JPEG bytes; an empty buffer when they do not decode.
std::shared_ptr<ImageBuffer> DecodeImage(const void* bytes, USize size);
// Reads and decodes a file; an empty buffer when that fails.
std::shared_ptr<ImageBuffer> LoadImageFile(const std::string& path);

} // namespace Dialogs
} // namespace Host
