// Gives the parse buffer behind records already read back to the system while a file is read.
#pragma once

#include <pugixml.hpp>

namespace zelkon::importers {

// A file parsed in place keeps its texts in the document's buffer, and a record's texts lie
// between its start tag and the next record's. Once a run of records that follow each other
// with nothing between them has been read and removed from the document, nothing points into
// that part of the buffer any more, and its whole pages are handed back in batches. A node
// between two records (text, CDATA) ends a run, so its bytes are kept; texts outside the buffer
// (a document built by hand) are never touched.
class ReadRecordText {
public:
    // `record` has been read and is about to be removed; `next` is the record that is read after
    // it in the same parent, or empty.
    void Removing(const pugi::xml_node& record, const pugi::xml_node& next);

private:
    const char* from_ = nullptr; // the first record of the run not yet handed back
};

} // namespace zelkon::importers
