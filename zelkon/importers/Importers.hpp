// The importer templates: function objects that read one value or one object from an XML node.
// A file kind's importers are specialisations for its context and category tag; the ones here
// serve every file kind.
#pragma once

#include "zelkon/importers/Converters.hpp"
#include "zelkon/importers/PugiXmlImportException.hpp"

#include <pugixml.hpp>

#include <locale>
#include <memory>
#include <string>
#include <type_traits>

namespace zelkon::importers {

// (Context& context, const pugi::xml_node& element, std::shared_ptr<T>& object, Key& key): the
// importer of the last class of a chain creates the object, every importer reads the fields its
// class adds, and the importer of the chain's root class sets the key.
template <typename Context, typename T, typename Node, typename Category, typename = void, typename = void>
struct ObjectImporter;

// (const Context& context, const Node& node) -> T; a file's top-level importer takes the context
// non-const.
template <typename Context, typename T, typename Node, typename Category, typename = void, typename = void>
struct ValueImporter;

// A required value: (const Context&, const pugi::xml_node& element, const char* query) -> T.
template <typename Context, typename T, typename Node, typename Category, typename = void, typename = void>
struct ValueImporter2;

// A required (x, y) pair of doubles from two queries:
// (const Context&, const pugi::xml_node& element, const char* xQuery, const char* yQuery) -> T.
template <typename Context, typename T, typename Node, typename Category, typename = void, typename = void>
struct ValueImporter3;

namespace detail {

// The types read from a single text: UTF-16 text, narrow text and the numbers.
template <typename T>
inline constexpr bool IsScalar =
    std::is_same_v<T, std::u16string> || std::is_same_v<T, std::string> || converters::detail::IsNumber<T>;

// The first result in document order of the query with the element as context node; empty when
// it selects nothing. Name paths ("a/b", "a/@b", "@b") are walked without the XPath engine,
// other queries are compiled once per thread.
pugi::xpath_node SelectNode(const pugi::xml_node& element, const char* query);
inline pugi::xpath_node SelectNode(const pugi::xml_node& element, const std::string& query) {
    return SelectNode(element, query.c_str());
}

[[noreturn]] void ThrowNoResult(const char* query, const char* label);
[[noreturn]] void ThrowEmptyNode();

// As SelectNode, but a query that selects nothing throws PugiXmlImportException naming the query
// and the type the caller is about to read.
template <typename T> pugi::xpath_node SelectNodeSafe(const pugi::xml_node& element, const char* query) {
    pugi::xpath_node result = SelectNode(element, query);
    if (!result)
        ThrowNoResult(query, TypeLabel<T>::value);
    return result;
}
template <typename T>
pugi::xpath_node SelectNodeSafe(const pugi::xml_node& element, const std::string& query) {
    return SelectNodeSafe<T>(element, query.c_str());
}

// An attribute's value, or the text of a node; throws for an empty result.
const char* TextOf(const pugi::xpath_node& result);

// UTF-8 to UTF-16 with validation (utf8-cpp's exceptions for malformed text).
std::u16string DecodeUtf8(const char* text);

template <typename T> T ConvertText(const char* text) {
    if constexpr (std::is_same_v<T, std::u16string>)
        return DecodeUtf8(text);
    else if constexpr (std::is_same_v<T, std::string>)
        return std::string(text);
    else {
        T value{};
        converters::detail::ReadClassicNumber(text, value);
        return value;
    }
}

} // namespace detail

// An XPath result: a scalar is converted from the attribute's value or the node's text; a record
// type is read from its element by the element importer of the file kind.
template <typename Context, typename T, typename Category>
struct ValueImporter<Context, T, pugi::xpath_node, Category> {
    T operator()(const Context& context, const pugi::xpath_node& result) const {
        if constexpr (detail::IsScalar<T>) {
            return detail::ConvertText<T>(detail::TextOf(result));
        } else {
            if (result.attribute())
                throw NotImportableFromXmlAttributeException<T>();
            if (!result.node())
                detail::ThrowEmptyNode();
            return ValueImporter<Context, T, pugi::xml_node, Category>()(context, result.node());
        }
    }
};

template <typename Context, typename Category>
struct ValueImporter<Context, std::u16string, pugi::xml_attribute, Category> {
    std::u16string operator()(const Context&, const pugi::xml_attribute& attribute) const {
        return detail::DecodeUtf8(attribute.value());
    }
};

template <typename Context, typename Category>
struct ValueImporter<Context, std::u16string, pugi::xml_text, Category> {
    std::u16string operator()(const Context&, const pugi::xml_text& text) const {
        return detail::DecodeUtf8(text.get());
    }
};

template <typename Context, typename T, typename Category>
struct ValueImporter2<Context, T, pugi::xml_node, Category> {
    T operator()(const Context& context, const pugi::xml_node& element, const char* query) const {
        return ValueImporter<Context, T, pugi::xpath_node, Category>()(
            context, detail::SelectNodeSafe<T>(element, query));
    }
};

// Both nodes are selected before either is read, so a failure names the pair's type.
template <typename Context, typename T, typename Category>
struct ValueImporter3<Context, T, pugi::xml_node, Category> {
    T operator()(const Context& context, const pugi::xml_node& element, const char* xQuery,
                 const char* yQuery) const {
        const pugi::xpath_node xNode = detail::SelectNodeSafe<T>(element, xQuery);
        const pugi::xpath_node yNode = detail::SelectNodeSafe<T>(element, yQuery);
        const ValueImporter<Context, double, pugi::xpath_node, Category> readDouble;
        const double x = readDouble(context, xNode);
        const double y = readDouble(context, yNode);
        return T{x, y};
    }
};

} // namespace zelkon::importers
