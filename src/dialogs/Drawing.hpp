// What the custom-drawn items of the product manager share: the font family of their texts, the
// text engine's one-line width, and the host-version facts of drawing.
#pragma once

#include "zelkon/ac/dgx/Host.hpp"

#include <string>

namespace Corvane {
namespace dialogs {

// The items' texts: "Arial", the host's font family made with character code 4.
TE::FontFamily ArialFamily();

// The host 19 build draws and measures without initialising the text engine first.
inline void InitTextEngine() {
#if HOST_VERSION > 19
    TE::textEngine.Init();
#endif
}

double TextWidth(const GS::UniString& text, const TE::Font& font);

inline GS::UniString HostText(const std::u16string& text) {
    return GS::UniString(text);
}

inline Gfx::Color Opaque(unsigned char r, unsigned char g, unsigned char b) {
    return Gfx::Color(r, g, b, 255);
}

} // namespace dialogs
} // namespace Corvane
