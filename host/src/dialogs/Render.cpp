/*
 * Draws a panel into a cairo image and writes it as a PNG, with Pango laying out the text. Items
 * are painted in list order on a grey ground, each from the state in its record, so later items
 * cover earlier ones. Positions are relative to the panel, and an origin is handed down with them.
 * A tab control uses that origin to draw its selected page through the same item walk, so nested
 * pages need no separate code. Clips and shifts made for one item are undone before the next,
 * which each case relies on.
 */
#include "host/src/dialogs/Render.hpp"
#include "UC.h"
#include "host/src/Attributes.hpp"
#include "host/src/dialogs/Text.hpp"
#include "host/src/dialogs/World.hpp"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>

namespace Host {
namespace Dialogs {
namespace {

// Serves both as the height of the tab strip and as the offset of the hosted page, so changing it
// moves the two together.
constexpr double TabHeaderHeight = 24;
// Rows start this far down when the list has a header, and at the top edge otherwise.
constexpr double ListHeaderHeight = 20;

// Takes channels from 0 to 255, while cairo expects 0 to 1.
void Rgb(cairo_t* cr, double r, double g, double b) {
    cairo_set_source_rgb(cr, r / 255, g / 255, b / 255);
}

// The half-pixel shift puts the one-pixel line on pixel centres, which keeps it sharp, and w - 1
// keeps it inside the box: with x 10 and w 20 the path runs from 10.5 to 29.5 and the line covers
// 10 to 30.
void Box(cairo_t* cr, double x, double y, double w, double h, double fill, double line) {
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    Rgb(cr, fill, fill, fill);
    // Preserving the path lets the stroke below follow the same rectangle.
    cairo_fill_preserve(cr);
    Rgb(cr, line, line, line);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Text in the box, vertically centred; `align` 0 left, 1 centre, 2 right.
void Label(cairo_t* cr, const std::u16string& text, double x, double y, double w, double h, int align = 0,
           bool bold = false, double grey = 20) {
    // Callers subtract padding from the width, so a narrow item can arrive with zero or less.
    // Pango reads a negative width as "no limit", so such boxes have to stop here.
    if (text.empty() || w <= 0 || h <= 0)
        return;
    // The clip lasts until the restore at the end; without the pair it would cut off whatever is
    // drawn next.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Liberation Sans 9");
    if (bold)
        pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, font);
    // The layout keeps its own copy of the description, so this one can be freed at once.
    pango_font_description_free(font);
    // Pango takes UTF-8 and a length in bytes, not characters, so the size is taken after the
    // conversion.
    std::string utf8 = Utf8(text);
    pango_layout_set_text(layout, utf8.c_str(), int(utf8.size()));
    // Pango measures in units of 1/PANGO_SCALE, so 50 pixels become 51200. Both the ellipsis and
    // the alignment need this width.
    pango_layout_set_width(layout, int(w * PANGO_SCALE));
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    pango_layout_set_alignment(layout, align == 1   ? PANGO_ALIGN_CENTER
                                       : align == 2 ? PANGO_ALIGN_RIGHT
                                                    : PANGO_ALIGN_LEFT);
    int tw = 0, th = 0;
    pango_layout_get_pixel_size(layout, &tw, &th);
    Rgb(cr, grey, grey, grey);
    // Centres by the measured height: a box 24 high with text 14 high starts 5 pixels down. Text
    // taller than the box starts above it and is clipped at both ends.
    cairo_move_to(cr, x, y + (h - th) / 2);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    cairo_restore(cr);
}

// What a picker picks, by its kind, and the attribute table of its values.
std::string PickerKind(const ItemRecord& item, API_AttrTypeID* type) {
    // This item type decides the table alone, so it is tested before controlType is looked at.
    if (item.type == DG::ItemType::UC261) {
        *type = API_PenID;
        return "pen & colour";
    }
    switch (item.controlType) {
    case UC::UC257::PenControl:
    case UC::UC257::PenWithNoneControl:
        *type = API_PenID;
        return "pen";
    case UC::UC257::LineTypeControl:
        *type = API_LinetypeID;
        return "line type";
    case UC::UC257::FillControl:
    case UC::UC257::CutFillControl:
        *type = API_FilltypeID;
        return "fill";
    case UC::UC257::SurfaceControl:
    case UC::UC257::MaterialControl:
        *type = API_MaterialID;
        return "surface";
    case UC::UC257::CompositeControl:
        *type = API_CompWallID;
        return "composite";
    case UC::UC257::LayerControl:
        *type = API_LayerID;
        return "layer";
    case UC::UC257::ZoneCategoryControl:
        *type = API_ZoneCatID;
        return "zone category";
    case UC::UC257::BuildingMaterialControl:
        *type = API_BuildingMaterialID;
        return "building material";
    // Leaves *type as the caller set it; the caller presets API_ZombieAttrID and reads that as "no
    // table to search".
    default:
        return "attribute";
    }
}

// An icon: its image, a resource icon's file, or a small marked square for the host's own.
void DrawIcon(World& world, cairo_t* cr, const DG::Icon& icon, double x, double y, double size) {
    if (icon.IsEmpty())
        return;
    // An icon's own image wins. The file is tried only for an icon of OwnModule without an image,
    // and what is left ends as the numbered square below.
    NewDisplay::NativeImage image = icon.GetNativeImage();
    if (image.IsEmpty() && icon.GetResourceModule() == OwnModule) {
        std::string file = world.resources.IconFile(icon.GetResourceId());
        if (!file.empty()) {
            auto buffer = LoadImageFile(file);
            // A buffer without pixels falls through to the square, so a file that gave no picture
            // still leaves a visible mark.
            if (buffer->width > 0 && buffer->height > 0) {
                // The smaller ratio keeps the proportions: a 32 by 16 picture at size 16 is scaled
                // by 0.5. Small files are enlarged too, a 16 by 16 one at size 32 by 2.
                double scale = std::min(size / buffer->width, size / buffer->height);
                // The surface borrows the buffer's pixels without copying, so the buffer has to
                // outlive it; the surface is destroyed before the buffer leaves scope. The stride
                // is four bytes a pixel.
                cairo_surface_t* surface = cairo_image_surface_create_for_data(
                    reinterpret_cast<unsigned char*>(buffer->pixels.data()), CAIRO_FORMAT_ARGB32,
                    int(buffer->width), int(buffer->height), int(buffer->width * 4));
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_scale(cr, scale, scale);
                cairo_set_source_surface(cr, surface, 0, 0);
                cairo_paint(cr);
                cairo_restore(cr);
                cairo_surface_destroy(surface);
                return;
            }
        }
    }
    if (!image.IsEmpty()) {
        DrawCommand c;
        c.kind = DrawCommand::Image;
        c.image = image;
        c.left = x;
        c.top = y;
        // The cap at 1 means these images shrink but do not grow: 48 by 48 at size 24 gets 0.5,
        // while 16 by 16 stays as it is.
        c.scaleX = c.scaleY =
            float(std::min(1.0, std::min(size / image.GetWidth(), size / image.GetHeight())));
        c.filtering = 1;
        // Goes through the same Paint as a user item's commands, so images are drawn alike in both
        // places.
        Paint(cr, c);
        return;
    }
    // The host's own icons (and missing files): a square with the number.
    Box(cr, x + 1, y + 1, size - 2, size - 2, icon.GetResourceModule() == DG::SystemResModule ? 210 : 250,
        120);
    Label(cr, Utf16(std::to_string(icon.GetResourceId())), x, y, size, size, 1, false, 60);
}

// Declared ahead because DrawItem and DrawItems call each other when a tab control shows its page.
void DrawItems(World& world, cairo_t* cr, const PanelRecord& panel, double ox, double oy);

void DrawItem(World& world, cairo_t* cr, const PanelRecord& panel, const ItemRecord& item, double ox,
              double oy) {
    const double x = ox + item.x, y = oy + item.y, w = item.width, h = item.height;
    const double text = item.enabled ? 20 : 150;
    // Pairs with the restore after the switch. Several cases clip or translate and leave the
    // undoing to it, so a case has to end in break and not return.
    cairo_save(cr);
    switch (item.type) {
    case DG::ItemType::Button:
        Box(cr, x, y, w, h, item.enabled ? 235 : 245, 130);
        Label(cr, item.text, x + 4, y, w - 8, h, 1, false, text);
        break;
    case DG::ItemType::LeftText:
        Label(cr, item.text, x, y, w, h, 0, false, text);
        break;
    case DG::ItemType::GroupBox:
        // The frame starts 8 pixels down so that its top line runs through the middle of the
        // 16-pixel caption; the reduced height keeps the lower edge within the item.
        cairo_rectangle(cr, x + 0.5, y + 8.5, w - 1, h - 9);
        Rgb(cr, 170, 170, 170);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        Label(cr, item.text, x + 8, y, w - 16, 16, 0, true, text);
        break;
    case DG::ItemType::Separator:
        Rgb(cr, 170, 170, 170);
        cairo_rectangle(cr, x, y + h / 2, w, 1);
        cairo_fill(cr);
        break;
    case DG::ItemType::IconItem:
        // Icons are drawn in a square, so the shorter side sets the size and the picture stays at
        // the top left.
        DrawIcon(world, cr, item.icon, x, y, std::min(w, h));
        break;
    case DG::ItemType::TextEdit:
        Box(cr, x, y, w, h, 255, 140);
        Label(cr, item.text, x + 3, y, w - 6, h, 0, false, text);
        break;
    case DG::ItemType::RealEdit:
    case DG::ItemType::PosIntEdit:
        Box(cr, x, y, w, h, 255, 140);
        // Number edits show the stored value and not item.text, aligned to the right.
        Label(cr, Utf16(Number(item.value)), x + 3, y, w - 6, h, 2, false, text);
        break;
    case DG::ItemType::CheckBox:
        // The mark is a fixed 12-pixel square centred in the height; the label starts at 17, which
        // leaves a gap of 5.
        Box(cr, x, y + (h - 12) / 2, 12, 12, 255, 110);
        if (item.checked) {
            Rgb(cr, 30, 30, 30);
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, x + 2.5, y + h / 2);
            cairo_line_to(cr, x + 5, y + h / 2 + 3.5);
            cairo_line_to(cr, x + 10, y + h / 2 - 4);
            cairo_stroke(cr);
        }
        Label(cr, item.text, x + 17, y, w - 17, h, 0, false, text);
        break;
    case DG::ItemType::PushRadio:
        Box(cr, x, y, w, h, item.checked ? 190 : 238, 120);
        Label(cr, item.text, x + 4, y, w - 8, h, 1, item.checked, text);
        break;
    case DG::ItemType::PopUp: {
        Box(cr, x, y, w, h, 245, 130);
        // Selection counts from 1. With 0 or a position past the end, just the empty field and its
        // arrow are drawn.
        if (item.selected >= 1 && size_t(item.selected) <= item.popUp.size()) {
            const PopUpEntry& entry = item.popUp[size_t(item.selected - 1)];
            double left = x + 4;
            if (!entry.icon.IsEmpty()) {
                DrawIcon(world, cr, entry.icon, left, y + 2, h - 4);
                left += h;
            }
            // The right edge stays 18 pixels in from the item's, clear of the arrow, however far
            // the icon pushed the start: with w 100, h 20 and an icon, the text starts at 24 and
            // is 58 wide.
            Label(cr, entry.text, left, y, x + w - 18 - left, h, 0, false, text);
        }
        Label(cr, u"\u25BE", x + w - 16, y, 14, h, 1);
        break;
    }
    case DG::ItemType::SingleSelListBox: {
        Box(cr, x, y, w, h, 255, 140);
        // Rows are not tested against the height; this clip cuts off those that run past the
        // frame.
        cairo_rectangle(cr, x + 1, y + 1, w - 2, h - 2);
        cairo_clip(cr);
        double top = y;
        if (item.headerCount > 0) {
            Rgb(cr, 232, 232, 232);
            cairo_rectangle(cr, x + 1, y + 1, w - 2, ListHeaderHeight - 1);
            cairo_fill(cr);
            for (size_t c = 0; c < item.fields.size(); ++c) {
                const TabField& f = item.fields[c];
                // There may be more fields than header texts, and the surplus columns stay blank.
                Label(cr, c < item.headers.size() ? item.headers[c] : std::u16string(), x + f.begin + 3, y,
                      f.end - f.begin - 6, ListHeaderHeight, 0, true);
            }
            top += ListHeaderHeight;
        }
        for (size_t r = 0; r < item.rows.size(); ++r) {
            const Row& row = item.rows[r];
            // Rows are placed from the first one on, with no scroll offset. With a header and rows
            // 18 high, the third starts at y + 20 + 36.
            double ry = top + double(r) * item.rowHeight;
            if (row.selected) {
                Rgb(cr, 190, 210, 240);
                cairo_rectangle(cr, x + 1, ry, w - 2, item.rowHeight);
                cairo_fill(cr);
            }
            for (size_t c = 0; c < row.cells.size(); ++c) {
                // A cell beyond the defined fields gets the whole width of the list as its column.
                TabField f = c < item.fields.size() ? item.fields[c] : TabField{0, item.width};
                double cx = x + f.begin;
                if (!row.cells[c].icon.IsEmpty()) {
                    // Centred in its column and bounded by it: rows 18 high and a field 40 wide
                    // give a 16-pixel icon, 12 pixels in.
                    double size = std::min<double>(item.rowHeight - 2, f.end - f.begin);
                    DrawIcon(world, cr, row.cells[c].icon, cx + (f.end - f.begin - size) / 2, ry + 1, size);
                }
                int align = f.justification == DG::ListBox::Center  ? 1
                            : f.justification == DG::ListBox::Right ? 2
                                                                    : 0;
                Label(cr, row.cells[c].text, cx + 3, ry, f.end - f.begin - 6, item.rowHeight, align,
                      row.fontStyle == DG::ListBox::BoldStyle);
            }
        }
        break;
    }
    case DG::ItemType::ScrollBar: {
        Box(cr, x, y, w, h, 235, 150);
        double range = item.max - item.min;
        // An empty range puts the thumb at the start and avoids dividing by zero. Otherwise it is
        // the fraction travelled: value 50 between 0 and 200 gives 0.25, and a bar 120 by 20 then
        // has its thumb 25 pixels in.
        double at = range > 0 ? (item.value - item.min) / range : 0;
        // Direction is taken from the shape, a square counting as horizontal. The thumb is a
        // square as thick as the bar.
        if (w >= h)
            Box(cr, x + at * (w - h), y, h, h, 180, 120);
        else
            Box(cr, x, y + at * (h - w), w, w, 180, 120);
        break;
    }
    case DG::ItemType::NormalTab: {
        // The body starts one pixel inside the strip, so its top line and the tabs' lower edges
        // meet.
        Box(cr, x, y + TabHeaderHeight - 1, w, h - TabHeaderHeight + 1, 248, 150);
        double tx = x + 4;
        for (size_t t = 0; t < item.tabs.size(); ++t) {
            // The width is estimated from the text's length and not measured: four characters give
            // 24 + 26 = 50.
            double tw = 24 + 6.5 * double(item.tabs[t].text.size());
            // The selected tab rises 3 pixels above the others and shares the body's fill, so the
            // two look joined.
            bool selected = short(t + 1) == item.selected;
            Box(cr, tx, y + (selected ? 0 : 3), tw, TabHeaderHeight - (selected ? 0 : 3),
                selected ? 248 : 225, 150);
            Label(cr, item.tabs[t].text, tx, y, tw, TabHeaderHeight, 1, selected,
                  item.tabs[t].enabled ? 20 : 150);
            tx += tw + 2;
        }
        // The page shows within the control's body, however far its items were moved.
        cairo_rectangle(cr, x, y + TabHeaderHeight, w, h - TabHeaderHeight);
        cairo_clip(cr);
        // The tab stores a page id, so the page is searched among the world's panels and drawn
        // with the body's corner as origin. If no live page has that id, the body stays blank.
        if (item.selected >= 1 && size_t(item.selected) <= item.tabs.size())
            for (const auto& [id, page] : world.panels)
                if (id == item.tabs[size_t(item.selected - 1)].page && !page.destroyed)
                    DrawItems(world, cr, page, x, y + TabHeaderHeight);
        break;
    }
    case DG::ItemType::UserItem: {
        // The order matters: the clip confines the background paint to the item, and the shift
        // comes last so that the stored commands run in the item's own coordinates.
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        const Gfx::Color& b = item.background;
        cairo_set_source_rgba(cr, b.GetRed() / 255.0, b.GetGreen() / 255.0, b.GetBlue() / 255.0, 1);
        cairo_paint(cr);
        cairo_translate(cr, x, y);
        for (const DrawCommand& command : item.drawing)
            Paint(cr, command);
        break;
    }
    case DG::ItemType::UC257:
    case DG::ItemType::UC261: {
        Box(cr, x, y, w, h, 245, 130);
        // PickerKind writes this only for kinds it knows, so the preset value doubles as "not
        // found".
        API_AttrTypeID type = API_ZombieAttrID;
        std::string kind = PickerKind(item, &type);
        std::string shown = kind + " " + Number(item.value);
        // Without a table, a matching entry or an undeleted one, the label ends at the kind and
        // number, with no name after it.
        if (const AttributeEntry* attribute =
                type == API_ZombieAttrID ? nullptr : FindAttribute(type, API_AttributeIndex(item.value)))
            if (!attribute->deleted)
                shown += ": " + std::string(attribute->name.ToCStr().Get());
        Label(cr, Utf16(shown), x + 4, y, w - 8, h, 0, false, text);
        break;
    }
    }
    cairo_restore(cr);
}

void DrawItems(World& world, cairo_t* cr, const PanelRecord& panel, double ox, double oy) {
    for (const ItemRecord& item : panel.items)
        if (item.visible)
            DrawItem(world, cr, panel, item, ox, oy);
}

} // namespace

bool RenderPanelToPng(World& world, const PanelRecord& panel, const std::string& file, std::string* error) {
    // At least one pixel each way, so a panel of zero size still gives an image that can be
    // written.
    int width = std::max<int>(panel.width, 1), height = std::max<int>(panel.height, 1);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    Rgb(cr, 240, 240, 240);
    cairo_paint(cr);
    DrawItems(world, cr, panel, 0, 0);
    cairo_destroy(cr);
    // A surface that could not be created is not null but carries an error status, which this call
    // returns; one test thus covers both creating and writing. *error is set on failure alone.
    cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        *error = cairo_status_to_string(status);
        return false;
    }
    return true;
}

} // namespace Dialogs
} // namespace Host
