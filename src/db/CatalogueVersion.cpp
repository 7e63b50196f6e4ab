/*
 * Gets the catalogue's version by cutting the root's start tag out of the file's first 64 KiB and
 * giving just that tag to pugixml, so the cost does not grow with the catalogue.
 * ReadCatalogueVersion reads the bytes, RootStartTag steps over what may stand before the root,
 * and the tag is then closed by hand, parsed and asked for "ver". The caller's `version` is
 * written last, after the checks have passed.
 */
#include "src/db/CatalogueVersion.hpp"

#include "zelkon/platform/Files.hpp"

#include <pugixml.hpp>

#include <cstring>

namespace Corvane {
namespace {

constexpr std::size_t MostRead = 64 * 1024;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The root element's start tag of `text`, from its "<" to its ">"; empty when it is not whole in
// the text.
std::string RootStartTag(const std::string& text) {
    // A UTF-8 byte order mark is three bytes; the scan starts after it, since the loop gives up at
    // the first character that is neither blank nor "<".
    std::size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    for (;;) {
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        if (at >= text.size() || text[at] != '<')
            return {};
        std::size_t end = std::string::npos;
        if (text.compare(at, 2, "<?") == 0) {
            end = text.find("?>", at);
            end = end == std::string::npos ? end : end + 2;
        } else if (text.compare(at, 4, "<!--") == 0) {
            // The search starts after the four characters of "<!--", so that the opening dashes of
            // "<!-->" are not taken for the end of the comment.
            end = text.find("-->", at + 4);
            end = end == std::string::npos ? end : end + 3;
        } else if (text.compare(at, 2, "<!") == 0) {
            // A document type, its internal subset in brackets.
            const std::size_t close = text.find('>', at);
            const std::size_t open = text.find('[', at);
            // A "[" before the first ">" means that this ">" belongs to a declaration inside the
            // subset, so the end is looked for after the "]". Without a "[" `open` is npos, the
            // comparison fails and the first ">" is the end.
            end = open < close ? text.find("]", open) : close;
            end = end == std::string::npos ? end : text.find('>', end);
            end = end == std::string::npos ? end : end + 1;
        } else {
            // XML allows ">" inside a quoted value: in <Root a="x>y" ver="3"> the tag ends at the
            // last ">".
            char quote = 0;
            for (std::size_t i = at + 1; i < text.size(); ++i) {
                if (quote) {
                    if (text[i] == quote)
                        quote = 0;
                } else if (text[i] == '"' || text[i] == '\'') {
                    quote = text[i];
                } else if (text[i] == '>') {
                    return text.substr(at, i + 1 - at);
                }
            }
            return {};
        }
        if (end == std::string::npos)
            return {};
        at = end;
    }
}

} // namespace

bool ReadCatalogueVersion(const std::string& path, std::string& version) {
    // Only a regular file is opened: a FIFO would block until someone writes to it.
    std::ifstream in = zelkon::platform::TryOpenIfstream(path, std::ios::binary);
    if (!in.is_open())
        return false;
    std::string start(MostRead, '\0');
    in.read(&start[0], std::streamsize(start.size()));
    // A file shorter than the buffer makes read() fail, yet gcount() still tells how many bytes
    // came; the rest of the buffer is cut off.
    start.resize(std::size_t(in.gcount()));

    std::string tag = RootStartTag(start);
    // The character after the name is tested too, so that "<Roots>" is not taken for "<Root>". An
    // empty tag fails the first comparison, before tag[5] or the last two characters are looked
    // at.
    if (tag.compare(0, 5, "<Root") != 0 || tag.size() < 6 ||
        !(IsBlank(tag[5]) || tag[5] == '>' || tag[5] == '/'))
        return false;
    // A start tag alone is not well-formed XML, so it gets its end tag; one that ends in "/>" is
    // complete already.
    if (tag.compare(tag.size() - 2, 2, "/>") != 0)
        tag += "</Root>";
    pugi::xml_document root;
    if (!root.load_buffer(tag.data(), tag.size()))
        return false;
    const pugi::xml_attribute ver = root.child("Root").attribute("ver");
    if (!ver)
        return false;
    version = ver.value();
    return true;
}

} // namespace Corvane
