/*
 * Makes the Arial family anew on each call and hands width queries straight to the host's text
 * engine.
 */
#include "src/dialogs/Drawing.hpp"

namespace Corvane {
namespace dialogs {

TE::FontFamily ArialFamily() {
    return TE::FontFamily(GS::UniString(u"Arial"), 4);
}

double TextWidth(const GS::UniString& text, const TE::Font& font) {
    return TE::textEngine.GetTextWidth(text, font);
}

} // namespace dialogs
} // namespace Corvane
