#include "zelkon/importers/Importers.hpp"

#include "zelkon/Strings.hpp"

#include <cstring>
#include <unordered_map>

namespace zelkon::importers::detail {
namespace {

bool IsNameStart(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

bool IsNameChar(unsigned char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// A query of plain names: "name", "a/b/c", "@attr", "a/b/@attr". Every step is [start][char]*.
bool IsNamePath(const char* query) {
    const char* p = query;
    for (;;) {
        if (*p == '@')
            ++p;
        if (!IsNameStart(static_cast<unsigned char>(*p)))
            return false;
        const bool attributeStep = p != query && p[-1] == '@';
        while (IsNameChar(static_cast<unsigned char>(*p)))
            ++p;
        if (*p == '\0')
            return true;
        if (*p != '/' || attributeStep)
            return false;
        ++p;
    }
}

// The first match of the remaining steps below `node`, depth first, which is document order.
pugi::xpath_node WalkNamePath(const pugi::xml_node& node, const char* steps) {
    if (*steps == '@') {
        const pugi::xml_attribute attribute = node.attribute(steps + 1);
        return attribute ? pugi::xpath_node(attribute, node) : pugi::xpath_node();
    }
    const char* end = std::strchr(steps, '/');
    const std::size_t length = end ? static_cast<std::size_t>(end - steps) : std::strlen(steps);
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || std::strncmp(child.name(), steps, length) != 0 ||
            child.name()[length] != '\0')
            continue;
        if (!end)
            return pugi::xpath_node(child);
        if (pugi::xpath_node found = WalkNamePath(child, end + 1))
            return found;
    }
    return pugi::xpath_node();
}

const pugi::xpath_query& CompiledQuery(const char* query) {
    // Queries are the readers' literals; the bound only guards against queries made from data.
    thread_local std::unordered_map<std::string, std::unique_ptr<pugi::xpath_query>> cache;
    auto found = cache.find(query);
    if (found != cache.end())
        return *found->second;
    if (cache.size() >= 256)
        cache.clear();
    auto compiled = std::make_unique<pugi::xpath_query>(query);
    return *cache.emplace(query, std::move(compiled)).first->second;
}

} // namespace

pugi::xpath_node SelectNode(const pugi::xml_node& element, const char* query) {
    if (IsNamePath(query))
        return WalkNamePath(element, query);
    return CompiledQuery(query).evaluate_node(pugi::xpath_node(element));
}

// The message keeps its double space: it is the importers' long-standing text, and session
// reports and callers match it.
void ThrowNoResult(const char* query, const char* label) {
    throw PugiXmlImportException(std::string("No  result for query: ") + query + "(looking for " + label +
                                 ")");
}

void ThrowEmptyNode() {
    throw PugiXmlImportException("Empty node! Maybe empty query result?");
}

const char* TextOf(const pugi::xpath_node& result) {
    if (const pugi::xml_attribute attribute = result.attribute())
        return attribute.value();
    if (!result.node())
        ThrowEmptyNode();
    return result.node().text().get();
}

std::u16string DecodeUtf8(const char* text) {
    return U(text);
}

} // namespace zelkon::importers::detail
