// The host's text engine: font families, fonts and the width of a line of text.
#pragma once

#include "UniString.hpp"

namespace TE {

// Character codes of a font family; the dialogs use 4.
using CharCode = Int32;

class FontFamily {
public:
    FontFamily() = default;
    FontFamily(const GS::UniString& name, CharCode charCode) : name_(name), charCode_(charCode) {}

    const GS::UniString& GetName() const { return name_; }
    CharCode GetCharCode() const { return charCode_; }

private:
    GS::UniString name_;
    CharCode charCode_ = 0;
};

// Style bits.
constexpr short Plain = 0;
constexpr short Bold = 1;
constexpr short Italic = 2;
constexpr short Underline = 4;

class Font {
public:
    Font() = default;
    Font(const FontFamily& family, double size, short style = Plain)
        : family_(family), size_(size), style_(style) {}

    const FontFamily& GetFamily() const { return family_; }
    double GetSize() const { return size_; }
    short GetStyle() const { return style_; }
    void SetSize(double size) { size_ = size; }
    void SetStyle(short style) { style_ = style; }

private:
    FontFamily family_;
    double size_ = 12;
    short style_ = Plain;
};

class TextEngine {
public:
    // Prepares the engine for drawing and measuring; the host counts the calls.
    void Init();
    // The width in pixels of `text` drawn on one line in `font`.
    double GetTextWidth(const GS::UniString& text, const Font& font) const;
};

// The host's one text engine.
extern TextEngine textEngine;

} // namespace TE
