// The drawing contexts, images and their cairo painting.
#include "host/src/dialogs/Drawing.hpp"
#include "DGEvent.hpp"
#include "host/src/dialogs/Text.hpp"

#include <cairo.h>
#include <pango/pangocairo.h>
#include <stb_image.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Host {
namespace Dialogs {
namespace {

// Gives "red,green,blue,alpha" with each part as a decimal number.
std::string Color(const Gfx::Color& c) {
    return std::to_string(c.GetRed()) + "," + std::to_string(c.GetGreen()) + "," +
           std::to_string(c.GetBlue()) + "," + std::to_string(c.GetAlpha());
}

// Cairo takes colour parts from 0 to 1, hence the division by 255.
void SetColor(cairo_t* cr, const Gfx::Color& c) {
    cairo_set_source_rgba(cr, c.GetRed() / 255.0, c.GetGreen() / 255.0, c.GetBlue() / 255.0,
                          c.GetAlpha() / 255.0);
}

// Wraps the buffer's pixels without copying, so painting on the surface changes the buffer. The
// pixels must outlive the surface, which the caller destroys. A row is width * 4 bytes with no
// padding, one UInt32 per pixel.
cairo_surface_t* SurfaceOf(const ImageBuffer& buffer) {
    return cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<UInt32*>(buffer.pixels.data())), CAIRO_FORMAT_ARGB32,
        int(buffer.width), int(buffer.height), int(buffer.width * 4));
}

// Every family is drawn with Liberation Sans, the metric twin of Arial.
PangoLayout* Layout(cairo_t* cr, const DrawCommand& command) {
    // The caller releases the layout with g_object_unref.
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, "Liberation Sans");
    // An absolute size is in device units, independent of any font resolution. Pango counts in
    // fractions of PANGO_SCALE, and sizes below 1 are raised to 1.
    pango_font_description_set_absolute_size(font, std::max(1.0, command.font.GetSize()) * PANGO_SCALE);
    short style = command.font.GetStyle();
    pango_font_description_set_weight(font, (style & TE::Bold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, (style & TE::Italic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    std::string text = Utf8(command.text);
    // The length is in UTF-8 bytes, not characters.
    pango_layout_set_text(layout, text.c_str(), int(text.size()));
    return layout;
}

// Any other justification value is drawn left-aligned.
PangoAlignment Alignment(Int32 justification) {
    return justification == NewDisplay::CenterJustification  ? PANGO_ALIGN_CENTER
           : justification == NewDisplay::RightJustification ? PANGO_ALIGN_RIGHT
                                                             : PANGO_ALIGN_LEFT;
}

// Fills the current path, with the fore colour for a solid pattern and otherwise with an 8 by 8
// tile of fore and back pixels. Either way cairo_fill consumes the path.
void FillPattern(cairo_t* cr, const DrawCommand& command) {
    if (command.pattern.IsSolid()) {
        SetColor(cr, command.fore);
        cairo_fill(cr);
        return;
    }
    // The surface below refers to these pixels, so the tile must live until the fill is done.
    ImageBuffer tile;
    tile.width = tile.height = 8;
    // Pixels are opaque, so the premultiplied form cairo expects equals the plain colour.
    auto pixel = [](const Gfx::Color& c) {
        return UInt32(255) << 24 | UInt32(c.GetRed()) << 16 | UInt32(c.GetGreen()) << 8 | UInt32(c.GetBlue());
    };
    // The highest bit of a row is its leftmost pixel: a row of 0x80 has the fore colour at x = 0
    // and the back colour in the other seven.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tile.pixels.push_back((command.pattern.rows[y] >> (7 - x)) & 1 ? pixel(command.fore)
                                                                           : pixel(command.back));
    cairo_surface_t* surface = SurfaceOf(tile);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    // Keeps the tile's pixels sharp instead of blending neighbours.
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    // Drops only the references taken here; the context holds its own on the pattern until Paint
    // restores it.
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(surface);
}

} // namespace

// Writes a command as one line of text. The fields shown differ by kind, so a change in a field
// left out, such as the font, does not alter the text.
std::string Describe(const DrawCommand& c) {
    std::ostringstream out;
    switch (c.kind) {
    case DrawCommand::FrameRect:
        out << "FrameRect " << c.left << " " << c.top << " " << c.right << " " << c.bottom << " color "
            << Color(c.fore) << " width " << c.lineWidth;
        break;
    case DrawCommand::FillRect:
        out << "FillRect " << c.left << " " << c.top << " " << c.right << " " << c.bottom << " fill "
            << Color(c.fill);
        break;
    case DrawCommand::Line:
        out << "Line " << c.left << " " << c.top << " " << c.right << " " << c.bottom << " color "
            << Color(c.fore);
        break;
    case DrawCommand::Polygon:
        out << "Polygon";
        for (const auto& [x, y] : c.points)
            out << " " << x << "," << y;
        out << " color " << Color(c.fore) << (c.pattern.IsSolid() ? " solid" : " patterned");
        break;
    case DrawCommand::Image:
        // The size is that of the image itself, before scaling.
        out << "DrawImage " << c.image.GetWidth() << "x" << c.image.GetHeight() << " at " << c.left << ","
            << c.top << " scale " << c.scaleX << "," << c.scaleY;
        break;
    case DrawCommand::PlainText:
        out << "DrawPlainText \"" << Utf8(c.text) << "\" at " << c.left << "," << c.top;
        break;
    case DrawCommand::MLText:
        // Gives position and size, while UIText below gives the two corners.
        out << "DrawPlainMLText \"" << Utf8(c.text) << "\" in " << c.left << "," << c.top << " "
            << (c.right - c.left) << "x" << (c.bottom - c.top) << " just " << c.justification;
        break;
    case DrawCommand::UIText:
        out << "DrawUIText \"" << Utf8(c.text) << "\" in " << c.left << "," << c.top << "-" << c.right << ","
            << c.bottom << " just " << c.justification;
        break;
    }
    return out.str();
}

// Starts a command with the current colours, line width and pattern. They are copied, so later
// setter calls do not affect a command already made; the caller fills in the geometry.
DrawCommand Canvas::Make(DrawCommand::Kind kind) const {
    DrawCommand command;
    command.kind = kind;
    command.fore = fore_;
    command.back = back_;
    command.lineWidth = lineWidth_;
    command.pattern = pattern_;
    return command;
}

// From here until EndPolygon, MoveTo and LineTo collect points instead of drawing.
void Canvas::BeginPolygon() {
    inPolygon_ = true;
    polygon_.clear();
}

void Canvas::MoveTo(double x, double y) {
    penX_ = x;
    penY_ = y;
    if (inPolygon_) {
        // Inside a polygon a move starts the outline anew and drops the points collected so far.
        polygon_.clear();
        polygon_.emplace_back(x, y);
    }
}

void Canvas::LineTo(double x, double y) {
    if (inPolygon_) {
        // Without a MoveTo the outline starts at the pen: with the pen at 0,0, BeginPolygon and
        // LineTo(10, 0) collect 0,0 and 10,0.
        if (polygon_.empty())
            polygon_.emplace_back(penX_, penY_);
        polygon_.emplace_back(x, y);
    } else {
        DrawCommand line = Make(DrawCommand::Line);
        line.left = penX_;
        line.top = penY_;
        line.right = x;
        line.bottom = y;
        Emit(line);
    }
    // The pen moves in both modes, so consecutive calls draw connected lines.
    penX_ = x;
    penY_ = y;
}

// Does nothing without a matching BeginPolygon.
void Canvas::EndPolygon() {
    if (!inPolygon_)
        return;
    inPolygon_ = false;
    // Fewer than three points enclose no area, so no command is emitted. Paint relies on this when
    // it reads the first point.
    if (polygon_.size() < 3)
        return;
    DrawCommand polygon = Make(DrawCommand::Polygon);
    polygon.points = polygon_;
    polygon_.clear();
    Emit(polygon);
}

// The buffer is shared, not copied: what is drawn here appears in each image that holds it.
ImageCanvas::ImageCanvas(std::shared_ptr<ImageBuffer> buffer) : buffer_(std::move(buffer)) {}
ImageCanvas::~ImageCanvas() = default;

// Paints at once into the buffer, through a surface that lives for this one command.
void ImageCanvas::Emit(const DrawCommand& command) {
    // An empty image has no pixels to wrap, and drawing on it has no effect.
    if (!buffer_ || buffer_->width == 0 || buffer_->height == 0)
        return;
    cairo_surface_t* surface = SurfaceOf(*buffer_);
    cairo_t* cr = cairo_create(surface);
    Paint(cr, command);
    cairo_destroy(cr);
    // Flushing completes pending drawing, so the pixels can then be read directly from the buffer.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

// The context must be a cairo_t. It is passed untyped and stays the caller's.
void Paint(void* context, const DrawCommand& c) {
    auto* cr = static_cast<cairo_t*>(context);
    // Each command may change the colour, transform and clip; restoring at the end keeps them from
    // the next one. Cases therefore leave with break, not return.
    cairo_save(cr);
    switch (c.kind) {
    case DrawCommand::FrameRect:
        SetColor(cr, c.fore);
        cairo_set_line_width(cr, c.lineWidth);
        // The stroke is centred on the rectangle's edge, so with a line width of 2 one unit falls
        // outside and one inside.
        cairo_rectangle(cr, c.left, c.top, c.right - c.left, c.bottom - c.top);
        cairo_stroke(cr);
        break;
    case DrawCommand::FillRect:
        SetColor(cr, c.fill);
        cairo_rectangle(cr, c.left, c.top, c.right - c.left, c.bottom - c.top);
        cairo_fill(cr);
        break;
    case DrawCommand::Line:
        SetColor(cr, c.fore);
        cairo_set_line_width(cr, c.lineWidth);
        cairo_move_to(cr, c.left, c.top);
        cairo_line_to(cr, c.right, c.bottom);
        cairo_stroke(cr);
        break;
    case DrawCommand::Polygon:
        // Needs at least one point, which EndPolygon guarantees for the polygons it emits.
        cairo_move_to(cr, c.points[0].first, c.points[0].second);
        for (size_t i = 1; i < c.points.size(); ++i)
            cairo_line_to(cr, c.points[i].first, c.points[i].second);
        // Joins the last point to the first, so the caller need not repeat it.
        cairo_close_path(cr);
        FillPattern(cr, c);
        break;
    case DrawCommand::Image: {
        const auto& buffer = c.image.Buffer();
        // A zero scale would give a matrix without an inverse, which puts the cairo context into a
        // lasting error state.
        if (!buffer || buffer->width == 0 || buffer->height == 0 || c.scaleX == 0 || c.scaleY == 0)
            break;
        cairo_surface_t* surface = SurfaceOf(*buffer);
        // In this order the image is scaled first, then turned around its top left corner, then
        // moved to left, top. The angle is in radians.
        cairo_translate(cr, c.left, c.top);
        cairo_rotate(cr, c.rotation);
        cairo_scale(cr, c.scaleX, c.scaleY);
        cairo_set_source_surface(cr, surface, 0, 0);
        // The filter belongs to the source pattern, so it can be set only after the surface has
        // become the source.
        cairo_pattern_set_filter(cairo_get_source(cr),
                                 c.filtering == 0 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(cr, c.alpha);
        cairo_surface_destroy(surface);
        break;
    }
    case DrawCommand::PlainText: {
        PangoLayout* layout = Layout(cr, c);
        SetColor(cr, c.fore);
        // The given y is the baseline, but Pango places a layout by its top: with y = 20 and a
        // baseline 11 below the top, the layout starts at 9.
        double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
        cairo_move_to(cr, c.left, c.top - baseline);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
        break;
    }
    case DrawCommand::MLText:
    case DrawCommand::UIText: {
        double width = c.right - c.left, height = c.bottom - c.top;
        // An empty box would show nothing.
        if (width <= 0 || height <= 0)
            break;
        cairo_rectangle(cr, c.left, c.top, width, height);
        // Text that does not fit is cut at the box, and the restore below removes the clip.
        cairo_clip(cr);
        PangoLayout* layout = Layout(cr, c);
        // The width must be set for alignment, wrapping and the ellipsis to have an effect.
        pango_layout_set_width(layout, int(width * PANGO_SCALE));
        pango_layout_set_alignment(layout, Alignment(c.justification));
        double top = c.top;
        if (c.kind == DrawCommand::MLText) {
            // Breaks between words, and inside a word only when it is too long for a line.
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        } else {
            // Line breaks in the text do not start new paragraphs here.
            pango_layout_set_single_paragraph_mode(layout, TRUE);
            if (c.flag)
                pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
            int w = 0, h = 0;
            pango_layout_get_pixel_size(layout, &w, &h);
            // Centres the text vertically: a height of 24 and a text of 16 move it down by 4. A
            // taller text moves up and is clipped at both ends.
            top += (height - h) / 2;
        }
        SetColor(cr, c.fore);
        cairo_move_to(cr, c.left, top);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
        break;
    }
    }
    cairo_restore(cr);
}

// Decodes an image into premultiplied ARGB pixels. Missing or undecodable input gives an empty
// buffer, never a null pointer, so callers test the size.
std::shared_ptr<ImageBuffer> DecodeImage(const void* bytes, USize size) {
    auto buffer = std::make_shared<ImageBuffer>();
    if (bytes == nullptr || size == 0)
        return buffer;
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, which is why the loop steps by four
    // bytes; channels receives the file's own count and is not used.
    unsigned char* rgba = stbi_load_from_memory(static_cast<const unsigned char*>(bytes), int(size), &width,
                                                &height, &channels, 4);
    if (rgba == nullptr)
        return buffer;
    buffer->width = UInt32(width);
    buffer->height = UInt32(height);
    buffer->pixels.resize(size_t(width) * size_t(height));
    for (size_t i = 0; i < buffer->pixels.size(); ++i) {
        const unsigned char* p = rgba + 4 * i;
        UInt32 a = p[3];
        // Cairo expects colours multiplied by alpha. Adding 127 rounds to the nearest value: 255
        // at alpha 128 gives 32767 / 255 = 128.
        auto pre = [a](UInt32 v) { return (v * a + 127) / 255; };
        buffer->pixels[i] = a << 24 | pre(p[0]) << 16 | pre(p[1]) << 8 | pre(p[2]);
    }
    // The decoder allocated this block, so its own function must free it.
    stbi_image_free(rgba);
    return buffer;
}

// A file that cannot be opened gives an empty buffer, like one that cannot be decoded.
std::shared_ptr<ImageBuffer> LoadImageFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::make_shared<ImageBuffer>();
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeImage(bytes.data(), USize(bytes.size()));
}

} // namespace Dialogs
} // namespace Host

namespace NewDisplay {

using Host::Dialogs::DrawCommand;

// Starts with an empty buffer of its own, so drawing and size queries need no special case.
NativeImage::NativeImage() : buffer_(std::make_shared<Host::Dialogs::ImageBuffer>()) {}

NativeImage::NativeImage(const void* bytes, USize size, Encoding encoding) {
    // The decoder reads the bytes themselves; the encoding is the caller's guess. An encoding
    // other than PNG or JPEG is not decoded.
    if (encoding == Encoding::PNG || encoding == Encoding::JPEG)
        buffer_ = Host::Dialogs::DecodeImage(bytes, size);
    else
        buffer_ = std::make_shared<Host::Dialogs::ImageBuffer>();
}

// Only the size matters here; the image and number passed along are ignored.
NativeImage::NativeImage(UInt32 width, UInt32 height, const NativeImage&, double)
    : buffer_(std::make_shared<Host::Dialogs::ImageBuffer>()) {
    buffer_->width = width;
    buffer_->height = height;
    // A zero pixel is fully transparent.
    buffer_->pixels.assign(size_t(width) * size_t(height), 0);
}

UInt32 NativeImage::GetWidth() const {
    return buffer_ ? buffer_->width : 0;
}

UInt32 NativeImage::GetHeight() const {
    return buffer_ ? buffer_->height : 0;
}

// The context shares this image's buffer, so drawing through it changes the image, and it remains
// usable after the image is gone.
NativeContext NativeImage::GetContext() {
    return NativeContext(std::make_shared<Host::Dialogs::ImageCanvas>(buffer_));
}

// The canvas must not be null, since the methods below use it without a test.
NativeContext::NativeContext(std::shared_ptr<Host::Dialogs::Canvas> canvas) : canvas_(std::move(canvas)) {}
NativeContext::~NativeContext() = default;

void NativeContext::SetForeColor(const Gfx::Color& color) {
    canvas_->SetForeColor(color);
}

void NativeContext::SetForeColor(UInt8 red, UInt8 green, UInt8 blue, UInt8 alpha) {
    canvas_->SetForeColor(Gfx::Color(red, green, blue, alpha));
}

void NativeContext::SetBackColor(const Gfx::Color& color) {
    canvas_->SetBackColor(color);
}

void NativeContext::SetBackColor(UInt8 red, UInt8 green, UInt8 blue, UInt8 alpha) {
    canvas_->SetBackColor(Gfx::Color(red, green, blue, alpha));
}

void NativeContext::SetLineWidth(double width) {
    canvas_->SetLineWidth(width);
}

void NativeContext::SetFillPattern(const Gfx::Pattern& pattern) {
    canvas_->SetFillPattern(pattern);
}

void NativeContext::FrameRect(double left, double top, double right, double bottom) {
    DrawCommand c = canvas_->Make(DrawCommand::FrameRect);
    c.left = left;
    c.top = top;
    c.right = right;
    c.bottom = bottom;
    canvas_->Emit(c);
}

// The given colour goes into fill and leaves the context's fore colour unchanged.
void NativeContext::FillRect(double left, double top, double right, double bottom, UInt8 red, UInt8 green,
                             UInt8 blue, UInt8 alpha) {
    DrawCommand c = canvas_->Make(DrawCommand::FillRect);
    c.left = left;
    c.top = top;
    c.right = right;
    c.bottom = bottom;
    c.fill = Gfx::Color(red, green, blue, alpha);
    canvas_->Emit(c);
}

void NativeContext::FillRect(double left, double top, double right, double bottom) {
    // This command is never emitted; it is made only to read the current fore colour.
    DrawCommand c = canvas_->Make(DrawCommand::FillRect);
    FillRect(left, top, right, bottom, c.fore.GetRed(), c.fore.GetGreen(), c.fore.GetBlue(),
             c.fore.GetAlpha());
}

void NativeContext::BeginPolygon() {
    canvas_->BeginPolygon();
}

void NativeContext::MoveTo(double x, double y) {
    canvas_->MoveTo(x, y);
}

void NativeContext::LineTo(double x, double y) {
    canvas_->LineTo(x, y);
}

void NativeContext::EndPolygon() {
    canvas_->EndPolygon();
}

// The last argument, the blit effect, is ignored.
void NativeContext::DrawImage(const NativeImage& image, float scaleX, float scaleY, float rotation, double x,
                              double y, bool transparent, double alpha, Int32 filtering, const BlitEffect*) {
    DrawCommand c = canvas_->Make(DrawCommand::Image);
    c.image = image;
    c.scaleX = scaleX;
    c.scaleY = scaleY;
    c.rotation = rotation;
    c.left = x;
    c.top = y;
    // The scaled extent without rotation: 32 pixels at scale 0.5 from x = 10 end at 26. Paint
    // itself works from left, top and the scales.
    c.right = x + image.GetWidth() * double(scaleX);
    c.bottom = y + image.GetHeight() * double(scaleY);
    c.flag = transparent;
    c.alpha = alpha;
    c.filtering = filtering;
    canvas_->Emit(c);
}

// The y given here is the text's baseline, not its top.
void NativeContext::DrawPlainText(const GS::UniString& text, const TE::Font& font, double x, double y,
                                  double angle) {
    DrawCommand c = canvas_->Make(DrawCommand::PlainText);
    c.text = text.Units();
    c.font = font;
    // The text has no box, so both corners are the same point.
    c.left = c.right = x;
    c.top = c.bottom = y;
    c.rotation = float(angle);
    canvas_->Emit(c);
}

// Takes top before left, unlike DrawUIText, and a size instead of a second corner.
void NativeContext::DrawPlainMLText(const GS::UniString& text, const TE::Font& font, double top, double left,
                                    double width, double height, Int32 justification) {
    DrawCommand c = canvas_->Make(DrawCommand::MLText);
    c.text = text.Units();
    c.font = font;
    c.left = left;
    c.top = top;
    c.right = left + width;
    c.bottom = top + height;
    c.justification = justification;
    canvas_->Emit(c);
}

void NativeContext::DrawUIText(const GS::UniString& text, const TE::Font& font, double left, double top,
                               double right, double bottom, Int32 justification, bool ellipsis) {
    DrawCommand c = canvas_->Make(DrawCommand::UIText);
    c.text = text.Units();
    c.font = font;
    c.left = left;
    c.top = top;
    c.right = right;
    c.bottom = bottom;
    c.justification = justification;
    // For this kind the flag asks for an ellipsis when the text is too wide; for an image it holds
    // the transparent argument.
    c.flag = ellipsis;
    canvas_->Emit(c);
}

namespace {

// Always returns a canvas, as NativeContext requires.
std::shared_ptr<Host::Dialogs::Canvas> CanvasOf(const DG::ItemUpdateEvent& event) {
    if (event.GetCanvas())
        return event.GetCanvas();
    // Not an event of the host: the drawing goes nowhere.
    static Host::Dialogs::Drawing nowhere;
    // The list is shared by all such events, so it is emptied each time to keep it from growing.
    nowhere.clear();
    return std::make_shared<Host::Dialogs::RecordingCanvas>(nowhere);
}

} // namespace

// Draws on the canvas that the host put into the update event.
UserItemUpdateNativeContext::UserItemUpdateNativeContext(const DG::ItemUpdateEvent& event)
    : NativeContext(CanvasOf(event)) {}

} // namespace NewDisplay
