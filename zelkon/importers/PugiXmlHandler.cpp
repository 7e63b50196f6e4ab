#include "zelkon/importers/PugiXmlHandler.hpp"

#include "zelkon/ZelkonException.hpp"
#include "zelkon/importers/XmlFile.hpp"

namespace zelkon {

using importers::detail::LoadXmlFile;
using importers::detail::SaveXmlFile;
using importers::detail::XmlFileIsMissing;
using importers::detail::XmlFileLoad;

PugiXmlHandler::PugiXmlHandler(const std::string& filePath, const std::string& rootName,
                               const std::string& version)
    : filePath_(filePath), rootName_(rootName), version_(version) {}

void PugiXmlHandler::Open() {
    if (open_)
        return;
    if (LoadXmlFile(filePath_, document_) == XmlFileLoad::NotOpened && !XmlFileIsMissing(filePath_))
        throw ZelkonException("Xml file cannot be read: " + filePath_);
    open_ = true;
    changed_ = false;
}

void PugiXmlHandler::Close() {
    if (!open_)
        return;
    // Closed before writing: a failed write must not leave the store open, or the callers' later
    // operations would stop writing the file without a word.
    open_ = false;
    const bool changed = changed_;
    changed_ = false;
    try {
        // A read writes nothing: the file keeps its comments, its form and its links, and a
        // folder that cannot be written does not fail it.
        if (changed)
            SaveXmlFile(document_, filePath_);
    } catch (...) {
        document_.reset();
        throw;
    }
    document_.reset();
}

void PugiXmlHandler::OpenEmpty() {
    document_.reset();
    open_ = true;
    changed_ = true;
}

pugi::xml_node PugiXmlHandler::SectionOf(const std::string& sectionName) const {
    const pugi::xml_node root = document_.child(rootName_.c_str());
    if (!root || sectionName == rootName_)
        return root;
    return root.child(sectionName.c_str());
}

pugi::xml_node PugiXmlHandler::FindNode(const std::string& sectionName) {
    pugi::xml_node root = document_.child(rootName_.c_str());
    if (!root) {
        root = document_.append_child(rootName_.c_str());
        root.append_attribute("version").set_value(version_.c_str());
        changed_ = true;
    }
    if (sectionName == rootName_)
        return root;
    pugi::xml_node section = root.child(sectionName.c_str());
    if (!section) {
        section = root.append_child(sectionName.c_str());
        changed_ = true;
    }
    return section;
}

void PugiXmlHandler::AddNode(const std::string& recordName, const AttributeList& attributes,
                             const std::string& sectionName) {
    const bool wasOpen = open_;
    Open();
    pugi::xml_node record = FindNode(sectionName).append_child(recordName.c_str());
    for (const auto& [name, value] : attributes)
        record.append_attribute(name.c_str()).set_value(value.c_str());
    changed_ = true;
    if (!wasOpen)
        Close();
}

void PugiXmlHandler::RemoveNode(const std::string& recordName, const Attribute& match,
                                const std::string& sectionName) {
    const bool wasOpen = open_;
    Open();
    pugi::xml_node section = SectionOf(sectionName);
    for (pugi::xml_node record = section.child(recordName.c_str()); record;) {
        const pugi::xml_node next = record.next_sibling(recordName.c_str());
        if (match.first.empty() || match.second == record.attribute(match.first.c_str()).value()) {
            section.remove_child(record);
            changed_ = true;
        }
        record = next;
    }
    if (!wasOpen)
        Close();
}

bool PugiXmlHandler::GetNode(const std::string& recordName, short index, const std::string& sectionName,
                             AttributeList& attributes) {
    const bool wasOpen = open_;
    Open();
    const pugi::xml_node section = SectionOf(sectionName);
    attributes.clear();
    bool found = false;
    int count = 0;
    for (pugi::xml_node record = section.child(recordName.c_str()); record;
         record = record.next_sibling(recordName.c_str()), ++count) {
        if (count == index) {
            for (const pugi::xml_attribute attribute : record.attributes())
                attributes.emplace_back(attribute.name(), attribute.value());
            found = true;
            break;
        }
    }
    if (!wasOpen)
        Close();
    return found;
}

std::vector<PugiXmlHandler::AttributeList> PugiXmlHandler::GetNodes(const std::string& recordName,
                                                                    const std::string& sectionName) {
    const bool wasOpen = open_;
    Open();
    std::vector<AttributeList> records;
    for (pugi::xml_node record = SectionOf(sectionName).child(recordName.c_str()); record;
         record = record.next_sibling(recordName.c_str())) {
        AttributeList& attributes = records.emplace_back();
        for (const pugi::xml_attribute attribute : record.attributes())
            attributes.emplace_back(attribute.name(), attribute.value());
    }
    if (!wasOpen)
        Close();
    return records;
}

void PugiXmlHandler::GetVersion(std::string& version) {
    const bool wasOpen = open_;
    Open();
    version = document_.child(rootName_.c_str()).attribute("version").value();
    if (!wasOpen)
        Close();
}

void PugiXmlHandler::EraseContent() {
    const bool wasOpen = open_;
    Open();
    if (document_.first_child())
        changed_ = true;
    document_.reset();
    if (!wasOpen)
        Close();
}

} // namespace zelkon
