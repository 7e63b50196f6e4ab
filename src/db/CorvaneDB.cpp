#include "db/CorvaneDB.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"

namespace Corvane {

namespace {

template <typename T>
const std::shared_ptr<T>& Found(const std::shared_ptr<T>* entity, const char* message,
                                const std::u16string& key) {
    if (!entity)
        throw zelkon::ZelkonException(message + zelkon::S(key));
    return *entity;
}

template <typename T> EntityRange<T> View(const detail::EntityList<T>& list) {
    return {list.items().begin(), list.items().end()};
}

template <typename T>
void RemoveOrThrow(detail::EntityList<T>& list, const char* message, const std::u16string& id) {
    if (!list.Remove(id))
        throw zelkon::ZelkonException(message + zelkon::S(id));
}

} // namespace

// clang-format off
#define CORVANE_DB_KIND(Kind, Plural, list)                                                                  \
    EntityRange<Kind> CorvaneDB::Plural() const { return View(list); }                                      \
    void CorvaneDB::Add##Kind(const std::shared_ptr<Kind>& entity) { list.Add(entity); }                   \
    bool CorvaneDB::Contains##Kind(const std::u16string& id) const { return list.Find(id) != nullptr; }    \
    const std::shared_ptr<Kind>& CorvaneDB::Find##Kind(const std::u16string& id) const {                   \
        return Found(list.Find(id), "Invalid " #Kind " id: ", id);                                          \
    }                                                                                                        \
    const std::shared_ptr<Kind>* CorvaneDB::Find##Kind##IfAny(std::u16string_view id) const {              \
        return list.Find(id);                                                                                \
    }                                                                                                        \
    void CorvaneDB::Reserve##Plural(std::size_t count) { list.Reserve(count); }

#define CORVANE_DB_BY_NAME(Kind, list)                                                                       \
    bool CorvaneDB::Contains##Kind##ByName(const std::u16string& name) const {                             \
        return list.FindByName(name) != nullptr;                                                             \
    }                                                                                                        \
    const std::shared_ptr<Kind>& CorvaneDB::Find##Kind##ByName(const std::u16string& name) const {         \
        return Found(list.FindByName(name), "Invalid " #Kind " name: ", name);                              \
    }
// clang-format on

CORVANE_DB_KIND(LayerGroup, LayerGroups, layerGroups_)
CORVANE_DB_KIND(Template, Templates, templates_)
CORVANE_DB_KIND(Product, Products, products_)
CORVANE_DB_KIND(ProdGroup, ProdGroups, prodGroups_)
CORVANE_DB_KIND(ACFill, ACFills, fills_)
CORVANE_DB_KIND(ACSurface, ACSurfaces, surfaces_)
CORVANE_DB_KIND(FeluletiEllenallas, FeluletiEllenallasok, resistances_)
CORVANE_DB_KIND(Download, Downloads, downloads_)
CORVANE_DB_KIND(AdditionalParameter, AdditionalParameters, parameters_)
CORVANE_DB_KIND(CustomText, CustomTexts, texts_)

CORVANE_DB_BY_NAME(Product, products_)
CORVANE_DB_BY_NAME(ACFill, fills_)
CORVANE_DB_BY_NAME(ACSurface, surfaces_)

#undef CORVANE_DB_KIND
#undef CORVANE_DB_BY_NAME

void CorvaneDB::RemoveTemplate(const std::u16string& id) {
    RemoveOrThrow(templates_, "Invalid Template id: ", id);
}

void CorvaneDB::PrefetchProduct(std::u16string_view id) const {
    products_.Prefetch(id);
}

void CorvaneDB::RemoveProduct(const std::u16string& id) {
    RemoveOrThrow(products_, "Invalid Product id: ", id);
}

} // namespace Corvane
