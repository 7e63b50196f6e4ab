// The catalogue's entities: plain data with public fields, created with their default constructor
// under a shared pointer (std::make_shared of the concrete class) and filled afterwards.
//
// Ownership: a product group owns its products (`children`) and subgroups (`SubGroups`); the links
// back (`Product::parent`, `ProdGroup::ParentGroup`) are weak. A template owns its layers and holds
// the groups and products it belongs to (`ProductGroupRefs`, `ProductRefs`); the templates offered
// for a group or a product (`Templates`) are weak, because a layer holds its product and a
// product's template may hold that very product: owning both ways would make a cycle. The
// catalogue (CorvaneDB) and the controller keep every template alive for the length of a command.
//
// No class here has a virtual destructor: entities are destroyed only through the shared pointer
// of their concrete class.
#pragma once

#include "src/db/CorvaneEnums.hpp"

#include "zelkon/HasChildren.hpp"
#include "zelkon/Printable.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Corvane {

class Product;
class ProdGroup;
class Template;

// Picture file names ("Picture", "ImgRef", "ImgRef2" and a download's "picture") are kept exactly
// as the catalogue gives them and are later joined to the data folder's Pictures/ folder. The
// lookup must treat a name that is not safe as not found: an empty name, an absolute one ("/x",
// "\x", "C:x") or one with a ".." component (separators "/" and "\").
bool IsSafePictureName(const std::string& utf8Name);
bool IsSafePictureName(const std::u16string& name);

class IdNamePair {
public:
    std::u16string Id;   // compared as exact UTF-16 code units
    std::u16string Name; // display name
};

class DBEntity : public IdNamePair,
                 public std::enable_shared_from_this<DBEntity>,
                 public zelkon::Printable<DBEntity> {
protected:
    // What every kind prints: the name in UTF-8, ")" and a line end, flushed.
    std::ostream& PrintName(std::ostream& out) const;
    // Virtual, so that a kind's own destruction through its shared pointer is not one of a base
    // with virtual functions (clang warns there).
    virtual ~DBEntity() = default;
};

// A catalogue text; the text is the Name.
class CustomText : public DBEntity {
public:
    std::ostream& PrintImpl(std::ostream& out) const override;
};

// A host fill; Name is the host fill's name.
class ACFill : public DBEntity {
public:
    std::ostream& PrintImpl(std::ostream& out) const override;
};

// A host surface material; Name is the host surface's name.
class ACSurface : public DBEntity {
public:
    std::ostream& PrintImpl(std::ostream& out) const override;
};

class Download : public DBEntity {
public:
    std::u16string Size;
    std::u16string URL;
    std::u16string Picture; // file name in Pictures/, see IsSafePictureName
    std::u16string DownloadGroup;

    std::ostream& PrintImpl(std::ostream& out) const override;
};

// External and internal surface resistances of a build-up.
class FeluletiEllenallas : public DBEntity {
public:
    double Rse = 0.0;
    double Rsi = 0.0;

    std::ostream& PrintImpl(std::ostream& out) const override;
};

// A product option: its choices and the product field ("ACFillRef", "ACSurfaceRef") it drives.
class AdditionalParameter : public DBEntity {
public:
    class t_name_value {
    public:
        t_name_value() = default;
        t_name_value(std::u16string name, std::string value)
            : Name(std::move(name)), Value(std::move(value)) {}

        std::u16string Name; // shown for the choice
        std::string Value;   // UTF-8 result text

        bool operator==(const t_name_value& other) const {
            return Name == other.Name && Value == other.Value;
        }
        bool operator!=(const t_name_value& other) const { return !(*this == other); }
    };

    std::string ResultParam;
    bool IsPostfix = false; // the chosen value is appended to the field instead of replacing it
    std::vector<t_name_value> Values;

    std::ostream& PrintImpl(std::ostream& out) const override;
};

// An entity shown as a tile.
class BoxableEntity : public DBEntity {
public:
    std::u16string Image;  // file name in Pictures/, see IsSafePictureName
    std::u16string Image2; // file name in Pictures/, see IsSafePictureName
    std::u16string Description;
    std::u16string ProdInfoURL;
    std::vector<std::shared_ptr<Download>> Downloads;

protected:
    ~BoxableEntity() = default;
};

class Product : public BoxableEntity, public zelkon::HasParent<ProdGroup> {
public:
    struct ElemTypes {
        std::uint16_t ElemTypeMask = 0;                 // bits of AC_Elem_Type
        AC_Elem_Type DefaultElemType = AC_Elem_Type(0); // 0: none
    };

    // Texts of the listing properties; the listing rules address them by these names.
    struct ListingData {
        std::u16string listShortDesc;
        std::u16string listFireResistance;
        std::u16string listFireResistanceClass;
        std::u16string listSoundInsulation;
        std::u16string listProdDim_1;
        std::u16string listProdDim_2;
        std::u16string listProdDim_3;
        std::u16string listProdQuantity_1;
        std::u16string listProdQuantity_2;
        double listRoofMinAngle = 0.0; // degrees
    };

    std::int32_t FramePen = 1;
    double Thickness = 0.0; // millimetres
    Layer_Type Type = Layer_Type::core;
    // True for general layers and for the user's own products too, despite the name; false only
    // for products read from the catalogue.
    bool IsGeneralLayer = true;
    std::shared_ptr<ACFill> Fill;
    std::string FillRef; // as the catalogue gives it
    std::int16_t FillForegroundPen = 161;
    std::int16_t FillBackgroundPen = 19;
    std::shared_ptr<ACSurface> Surface;
    std::string SurfaceRef; // as the catalogue gives it; the library part's name for an object product
    std::u16string ACId;
    std::int64_t Priority = 0;
    bool IgnoreUvCalv = false; // takes no part in the U value
    // -1.0: not given
    double ThCond = -1.0;
    double Density = -1.0;
    double HeatCap = -1.0;
    double EmbEnergy = -1.0;
    double EmbCarbon = -1.0;
    double ParavezEllenallas = -1.0;
    double ParadiffTenyezo = -1.0;
    double Fajho = -1.0;
    std::optional<ElemTypes> ElementTypes;
    bool Hidden = false;
    std::vector<std::shared_ptr<AdditionalParameter>> AdditionalParams;
    // Element i is the chosen value of AdditionalParams element i.
    std::vector<AdditionalParameter::t_name_value> SelectedValues;
    bool IsOwnProduct = false;
    ListingData Listing;
    bool IsLayer = true; // false: no one-layer template is made for the product
    std::vector<std::weak_ptr<Template>> Templates;
    std::u16string SimpleReplace;

    std::ostream& PrintImpl(std::ostream& out) const override;
};

class ProdGroup : public BoxableEntity, public zelkon::HasChildren<ProdGroup, Product> {
public:
    GroupAppearance Appearance = GroupAppearance::top_large;
    std::u16string TabDescription;
    std::weak_ptr<ProdGroup> ParentGroup; // empty for a root group
    std::vector<std::shared_ptr<ProdGroup>> SubGroups;
    std::vector<std::weak_ptr<Template>> Templates;

    ~ProdGroup();

    // The first own product, else the first that a subgroup gives, depth first; null when none.
    std::shared_ptr<Product> GetFirstProduct() const;
    // Own products, then those of the subgroups that are not already there (by identity).
    std::vector<std::shared_ptr<Product>> GetAllProducts() const;
    // Appends the template unless that very object is there; with `recursive`, the same for every
    // subgroup, whether or not this group took it.
    void AppendTemplate(const std::shared_ptr<Template>& tmpl, bool recursive);

    std::ostream& PrintImpl(std::ostream& out) const override;
};

// The top-level group above the product's group; none for a product outside every group.
std::shared_ptr<ProdGroup> RootGroupOf(const Product& product);
// The group above a group or a product; none for a root group and anything else.
std::shared_ptr<ProdGroup> ParentOf(const std::shared_ptr<BoxableEntity>& entity);

// The host building material of a product is named "TG_" and the product's name; a general layer's
// keeps the plain name. Projects written before hold these names, so the rule stays as it is.
std::u16string BuildingMaterialName(const Product& product);
// The product name a building material stands for: its name without the "TG_".
std::u16string ProductNameOfMaterial(std::u16string materialName);

// A physical value of the catalogue, where -1 means not given: 0 then.
double GivenOrZero(double value);

// Interchangeable layer materials: member groups (with their subgroups) and member products.
class LayerGroup : public DBEntity {
public:
    std::vector<std::shared_ptr<Product>> MemberProducts;
    std::vector<std::shared_ptr<ProdGroup>> MemberGroups;

    // The first product of the member groups, else the first member product; null when none.
    std::shared_ptr<Product> GetFirstProduct() const;
    // Products of the member groups, then the member products, each id once.
    std::vector<std::shared_ptr<Product>> GetAllProducts() const;
    // True when the group or one of its ancestors is a member group (by id).
    bool ContainsProdGroup(const std::shared_ptr<ProdGroup>& group) const;
    // True when the product is a member (by id) or its group is contained.
    bool ContainsProduct(const std::shared_ptr<Product>& product) const;

    std::ostream& PrintImpl(std::ostream& out) const override;
};

// The id of the placeholder template at the head of the template pop-ups, which stands for no
// choice.
inline const std::u16string PlaceholderTemplateId = u"dummy_template";

// A layer build-up.
class Template : public DBEntity {
public:
    class TLayer {
    public:
        std::shared_ptr<Product> CurrentProduct;
        std::shared_ptr<LayerGroup> ChoiceGroup; // the products the layer may switch between
        std::shared_ptr<Product> DefaultProduct; // set whenever ChoiceGroup is
        double Thickness = 0.0;                  // millimetres
        std::u16string Name;
        double Lambda = -1.0; // not positive: the product's conductivity
        Layer_Type LayerType = Layer_Type::none;
        std::shared_ptr<ACFill> Fill;
        std::int32_t FillForegroundPen = 0;
        std::int32_t FillBackgroundPen = 0;
        Fill_Direction FillDirection = Fill_Direction::projectorigin;
        std::shared_ptr<ACSurface> Surface;
        std::int64_t Priority = 0;
        bool TopLineNeed = true;
        std::int32_t TopLinePen = 2;
        std::int32_t TopLineType = 1;
        bool BottomLineNeed = true;
        std::int32_t BottomLinePen = 2;
        std::int32_t BottomLineType = 1;
        bool SideLineNeed = true;
        std::int32_t SideLinePen = 2;
        double Density = 0.0;
        double HeatCapacity = 0.0;
        double EmbodiedEnergy = 0.0;
        double EmbodiedCarbon = 0.0;
        // Result values of the product's options, stored when the structure is created.
        std::vector<std::string> ParameterResults;

        // Uses the product and takes its values; keeps the layer group, default product, line
        // needs, line types and parameter results. The product must not be null.
        void SetProductData(std::shared_ptr<Product> product);
        // Every field of the other layer but ParameterResults; pointers are shared.
        void CopyData(const std::shared_ptr<TLayer>& other);
        // The final conductivity as text, "-" when it does not count or is out of range.
        std::u16string VegsoLambda_Ustr() const;
    };

    std::vector<std::shared_ptr<TLayer>> Layers;
    std::uint16_t ElemTypeMask = 0;                 // bits of AC_Elem_Type
    AC_Elem_Type DefaultElemType = AC_Elem_Type(0); // 0: none
    std::u16string DrawingRef;
    std::u16string DrawingURLRef;
    std::u16string DesignInfo;
    std::shared_ptr<FeluletiEllenallas> SurfaceResistance;
    bool IsCatalogueTemplate = false;
    std::vector<std::shared_ptr<ProdGroup>> ProductGroupRefs;
    std::vector<std::shared_ptr<Product>> ProductRefs;

    // Puts every layer-group layer back to its default product, then onto `product` where the
    // layer group contains it. Layers without a layer group, or without a default product, are
    // left alone.
    void SetDefaultProduct(const std::shared_ptr<Product>& product);

    std::ostream& PrintImpl(std::ostream& out) const override;
};

} // namespace Corvane
