// An XML file used as a small record store: root element, named sections below it, records whose
// attributes are their fields.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <utility>
#include <vector>

namespace zelkon {

// Every operation other than Open and Close opens a closed store first and closes it after, so
// that it reads the file before and writes it after; between an explicit Open and Close the
// operations work in memory and the one Close writes all their changes. The file is written only
// when the document changed: a read leaves it byte for byte as it was, and creates no file.
class PugiXmlHandler {
public:
    using Attribute = std::pair<std::string, std::string>;
    using AttributeList = std::vector<Attribute>;

    // Copies the texts; the file is not touched.
    PugiXmlHandler(const std::string& filePath, const std::string& rootName, const std::string& version);

    // Reads the file. A missing file gives an empty document (the next Close creates it); a file
    // that is there but cannot be read, or has content that does not parse, throws
    // ZelkonException naming the file and leaves the store closed, so it is never written over.
    void Open();
    // Writes the document to the file when it changed since Open (atomically: the old file stays
    // whole when writing fails), empties it and marks the store closed. A failed write throws
    // ZelkonException naming the file; the store is closed all the same.
    void Close();
    // Opens the store on an empty document without reading the file, which the next Close
    // replaces: for a file that cannot be read and has been copied aside.
    void OpenEmpty();

    // Appends one record, its attributes in list order, at the end of the section.
    void AddNode(const std::string& recordName, const AttributeList& attributes,
                 const std::string& sectionName);
    // Removes every record of that name in the section whose attribute matches byte for byte (an
    // absent attribute has the empty value); an empty attribute name matches every record.
    void RemoveNode(const std::string& recordName, const Attribute& match, const std::string& sectionName);
    // The attributes of the index-th record of that name in the section, in element order.
    bool GetNode(const std::string& recordName, short index, const std::string& sectionName,
                 AttributeList& attributes);
    // The attributes of every record of that name in the section, in one walk over it.
    std::vector<AttributeList> GetNodes(const std::string& recordName, const std::string& sectionName);
    // The root's "version" attribute, or the empty text; creates nothing.
    void GetVersion(std::string& version);
    // Empties the document; on a closed store a file with content is then written empty.
    void EraseContent();

    // The section element (the root itself for the root's name); creates a missing root, with the
    // version attribute, and a missing section. Does not open or close the store.
    pugi::xml_node FindNode(const std::string& sectionName);

    bool IsOpen() const { return open_; }
    const std::string& FilePath() const { return filePath_; }
    // Whether the open document holds any element.
    bool HasContent() const { return bool(document_.document_element()); }
    // Whether the open document's root element is the store's root.
    bool HasRoot() const { return bool(document_.child(rootName_.c_str())); }
    // Whether the document changed since Open, so that Close will write it.
    bool IsChanged() const { return changed_; }

private:
    // The section, or null when the document has none; creates nothing.
    pugi::xml_node SectionOf(const std::string& sectionName) const;

    std::string filePath_;
    std::string rootName_;
    std::string version_;
    bool open_ = false;
    bool changed_ = false;
    pugi::xml_document document_;
};

} // namespace zelkon
