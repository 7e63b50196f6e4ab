// A small file kind for the import tests: shapes in two sections, read with text keys, and the
// same squares read with integer keys under another category.
#pragma once

#include "zelkon/importers/ImportContext.hpp"
#include "zelkon/importers/ImportFromXmlFile.hpp"
#include "zelkon/importers/Importers.hpp"

#include <memory>
#include <string>
#include <vector>

namespace importtest {

struct Point {
    double x = 0;
    double y = 0;
};

// Common base of the records that a context keeps. The virtual destructor makes it polymorphic, so
// a record held as a Shape can be tested for its real type.
struct Shape {
    virtual ~Shape() = default;
    std::u16string name;
};
struct Polygon : Shape {
    int corners = 0;
};
// Declared ahead because Square points to a Circle defined after it; a shared_ptr member can do
// with an incomplete type.
struct Circle;
struct Square : Polygon {
    double side = 0;
    short rank = 0;
    long area = 0;
    std::string tag;
    std::shared_ptr<Circle> partner;
};
struct Circle : Shape {
    double radius = 0;
    Point centre;
    // Typed as the base Polygon, so a lookup by base type has to find the Square stored under the
    // key.
    std::shared_ptr<Polygon> inside;
};

// Squares first, then circles: a circle reaches the squares, a square no circle.
struct Drawing {
    std::vector<std::shared_ptr<Square>> squares;
    std::vector<std::shared_ptr<Circle>> circles;
};

// An empty tag type. As the last argument of the importers below it keeps their specialisations
// for one kind of file apart from those for another.
struct ShapeCategory {};
// The context passes itself to its base as the first argument, followed by the base type of its
// records, the key type and the category.
class ShapeContext : public zelkon::ImportContext<ShapeContext, Shape, std::u16string, ShapeCategory> {};

struct NumberedCategory {};
class NumberedContext : public zelkon::ImportContext<NumberedContext, Shape, int, NumberedCategory> {};

// Squares keyed by "@Idx", each naming the square it follows by "@after".
struct NumberedSquares {
    std::vector<std::shared_ptr<Square>> squares;
    // Runs parallel to squares: entry i belongs to square i and is null when that square names
    // none or an unknown one.
    std::vector<std::shared_ptr<Square>> followed;
};

} // namespace importtest

namespace zelkon::importers {

// The word that error messages give for the type, as in looking for point.
template <> struct TypeLabel<importtest::Point> { static constexpr const char* value = "point"; };

template <>
struct ValueImporter<importtest::ShapeContext, importtest::Point, pugi::xml_node, importtest::ShapeCategory> {
    importtest::Point operator()(const importtest::ShapeContext& context,
                                 const pugi::xml_node& element) const {
        // Reads the children X and Y by name, so their order in the file is free, and both are
        // required.
        return ValueImporter3<importtest::ShapeContext, importtest::Point, pugi::xml_node,
                              importtest::ShapeCategory>()(context, element, "X", "Y");
    }
};

template <>
struct ObjectImporter<importtest::ShapeContext, importtest::Shape, pugi::xml_node,
                      importtest::ShapeCategory> {
    // Fills in the shape part of an object that the importer of the derived type has already made,
    // so object must not be null here.
    void operator()(importtest::ShapeContext& context, const pugi::xml_node& element,
                    std::shared_ptr<importtest::Shape>& object, std::u16string& key) const {
        object->name = ValueImporter2<importtest::ShapeContext, std::u16string, pugi::xml_node,
                                      importtest::ShapeCategory>()(context, element, "@name");
        // The id is optional. Without it key keeps the value the caller put in.
        if (const pugi::xpath_node id = detail::SelectNode(element, "@id"))
            key = context.Import<std::u16string>(id);
    }
};

template <>
struct ObjectImporter<importtest::ShapeContext, importtest::Polygon, pugi::xml_node,
                      importtest::ShapeCategory> {
    void operator()(importtest::ShapeContext& context, const pugi::xml_node& element,
                    std::shared_ptr<importtest::Polygon>& object, std::u16string& key) const {
        // The base part comes first, so a square that lacks both name and corners is reported for
        // its name.
        context.ImportObjectBase<importtest::Shape>(element, object, key);
        object->corners =
            ValueImporter2<importtest::ShapeContext, int, pugi::xml_node, importtest::ShapeCategory>()(
                context, element, "@corners");
    }
};

template <>
struct ObjectImporter<importtest::ShapeContext, importtest::Square, pugi::xml_node,
                      importtest::ShapeCategory> {
    void operator()(importtest::ShapeContext& context, const pugi::xml_node& element,
                    std::shared_ptr<importtest::Square>& object, std::u16string& key) const {
        // Has to come before the base importers, which write through the pointer.
        object = std::make_shared<importtest::Square>();
        context.ImportObjectBase<importtest::Polygon>(element, object, key);
        using Category = importtest::ShapeCategory;
        object->side = ValueImporter2<importtest::ShapeContext, double, pugi::xml_node, Category>()(
            context, element, "Side");
        // From here on the values are optional: a query that finds nothing leaves the default of
        // the field, so a square without rank has rank 0.
        if (const pugi::xpath_node rank = detail::SelectNode(element, "@rank"))
            object->rank = context.Import<short>(rank);
        if (const pugi::xpath_node area = detail::SelectNode(element, "Area"))
            object->area = context.Import<long>(area);
        if (const pugi::xpath_node tag = detail::SelectNode(element, "@tag"))
            object->tag = context.Import<std::string>(tag);
        // The lookup runs at once and is not repeated later. A drawing reads its squares before
        // its circles, so there the partner stays null.
        if (const pugi::xpath_node partner = detail::SelectNode(element, "@partner"))
            object->partner = context.Lookup<importtest::Circle>(context.Import<std::u16string>(partner));
    }
};

template <>
struct ObjectImporter<importtest::ShapeContext, importtest::Circle, pugi::xml_node,
                      importtest::ShapeCategory> {
    void operator()(importtest::ShapeContext& context, const pugi::xml_node& element,
                    std::shared_ptr<importtest::Circle>& object, std::u16string& key) const {
        object = std::make_shared<importtest::Circle>();
        context.ImportObjectBase<importtest::Shape>(element, object, key);
        using Category = importtest::ShapeCategory;
        object->radius = ValueImporter2<importtest::ShapeContext, double, pugi::xml_node, Category>()(
            context, element, "@radius");
        // Hands the Centre element to the Point importer above. A Centre without Y therefore fails
        // with the query Y, not Centre.
        object->centre =
            ValueImporter2<importtest::ShapeContext, importtest::Point, pugi::xml_node, Category>()(
                context, element, "Centre");
        if (const pugi::xpath_node inside = detail::SelectNode(element, "@inside"))
            object->inside = context.Lookup<importtest::Polygon>(context.Import<std::u16string>(inside));
    }
};

template <>
struct ValueImporter<importtest::ShapeContext, importtest::Drawing, pugi::xml_node,
                     importtest::ShapeCategory> {
    importtest::Drawing operator()(importtest::ShapeContext& context, const pugi::xml_node& root) const {
        importtest::Drawing drawing;
        // Squares are read in a pass of their own before any circle, so a circle finds its square
        // even where the file puts the Circles section first.
        for (const pugi::xpath_node& node : root.select_nodes("Squares/Square"))
            drawing.squares.push_back(context.ImportObject<importtest::Square>(node.node()));
        for (const pugi::xpath_node& node : root.select_nodes("Circles/Circle"))
            drawing.circles.push_back(context.ImportObject<importtest::Circle>(node.node()));
        return drawing;
    }
};

template <>
struct ObjectImporter<importtest::NumberedContext, importtest::Square, pugi::xml_node,
                      importtest::NumberedCategory> {
    void operator()(importtest::NumberedContext& context, const pugi::xml_node& element,
                    std::shared_ptr<importtest::Square>& object, int& key) const {
        // Makes the object itself and reads just the name and the key, leaving the other fields at
        // their defaults. Unlike the text id, Idx is required.
        object = std::make_shared<importtest::Square>();
        using Category = importtest::NumberedCategory;
        object->name =
            ValueImporter2<importtest::NumberedContext, std::u16string, pugi::xml_node, Category>()(
                context, element, "@Name");
        key = ValueImporter2<importtest::NumberedContext, int, pugi::xml_node, Category>()(context, element,
                                                                                           "@Idx");
    }
};

template <>
struct ValueImporter<importtest::NumberedContext, importtest::NumberedSquares, pugi::xml_node,
                     importtest::NumberedCategory> {
    importtest::NumberedSquares operator()(importtest::NumberedContext& context,
                                           const pugi::xml_node& root) const {
        importtest::NumberedSquares result;
        // Reads each square and resolves its reference in the same step, so after can reach
        // earlier squares but not later ones, which give null.
        for (const pugi::xml_node element : root.children("Square")) {
            result.squares.push_back(context.ImportObject<importtest::Square>(element));
            const pugi::xpath_node after = detail::SelectNode(element, "@after");
            result.followed.push_back(after ? context.Lookup<importtest::Square>(context.Import<int>(after))
                                            : nullptr);
        }
        return result;
    }
};

} // namespace zelkon::importers
