#include "zelkon/importers/ReadRecordText.hpp"

#include "zelkon/platform/Memory.hpp"

#include <cstddef>

namespace zelkon::importers {

namespace {

// A batch covers this many bytes of the file: a large file takes a few hundred calls, and a small
// one keeps little that is dead.
constexpr std::ptrdiff_t BatchBytes = std::ptrdiff_t(1) << 17;

// Where the element's start tag is in the document's one parse buffer; null when its name is not
// there (pugixml gives no offset then).
const char* InBuffer(const pugi::xml_node& element) {
    return element && element.offset_debug() >= 0 ? element.name() : nullptr;
}

} // namespace

void ReadRecordText::Removing(const pugi::xml_node& record, const pugi::xml_node& next) {
    const char* const start = InBuffer(record);
    if (!start) {
        from_ = nullptr;
        return;
    }
    if (!from_)
        from_ = start;
    const char* const nextStart = record.next_sibling() == next ? InBuffer(next) : nullptr;
    if (nextStart && nextStart > from_) {
        if (nextStart - from_ >= BatchBytes) {
            platform::DiscardPages(from_, nextStart);
            from_ = nextStart;
        }
        return;
    }
    // The run ends here; where this record ends is not known, so its own bytes are kept.
    platform::DiscardPages(from_, start);
    from_ = nullptr;
}

} // namespace zelkon::importers
