/*
 * Forwards the catalogue's calls to one EntityList per entity kind and turns the lists' null or
 * false answers into what callers of CorvaneDB get. The plain finds pass through Found and the
 * removals through RemoveOrThrow, which throw with the kind and the key in the message; the
 * Contains and IfAny methods hand on absence as false or null. The reader fills the lists while it
 * looks up earlier entities in them, so references and views obtained from here are short-lived:
 * an add may move a list's storage and a removal shifts its items.
 */
#include "src/db/CorvaneDB.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"

namespace Corvane {

namespace {

// Turns a list's null answer into an exception whose text is the message followed by the key, such
// as "Invalid Product id: P1". Otherwise it returns the list's own shared pointer by reference,
// without touching its count. Copy the pointer if it has to outlive the next add or removal in
// that list.
template <typename T>
const std::shared_ptr<T>& Found(const std::shared_ptr<T>* entity, const char* message,
                                const std::u16string& key) {
    if (!entity)
        throw zelkon::ZelkonException(message + zelkon::S(key));
    return *entity;
}

// The view is a pair of vector iterators and copies nothing. An add that makes the vector grow, or
// a removal, invalidates it, so do not change a list while walking its view.
template <typename T> EntityRange<T> View(const detail::EntityList<T>& list) {
    return {list.items().begin(), list.items().end()};
}

// The list is left as it was when the id is absent. A successful removal builds the id index anew,
// because the positions after the removed item have shifted; its cost therefore grows with the
// length of the list.
template <typename T>
void RemoveOrThrow(detail::EntityList<T>& list, const char* message, const std::u16string& id) {
    if (!list.Remove(id))
        throw zelkon::ZelkonException(message + zelkon::S(id));
}

} // namespace

EntityRange<LayerGroup> CorvaneDB::LayerGroups() const {
    return View(layerGroups_);
}
// The list's answer is dropped here, as in the other Add methods: a second entity under an id
// already present is passed over without notice, and the caller's pointer then names an object
// that is not in the catalogue.
void CorvaneDB::AddLayerGroup(const std::shared_ptr<LayerGroup>& entity) {
    layerGroups_.Add(entity);
}
bool CorvaneDB::ContainsLayerGroup(const std::u16string& id) const {
    return layerGroups_.Find(id) != nullptr;
}
const std::shared_ptr<LayerGroup>& CorvaneDB::FindLayerGroup(const std::u16string& id) const {
    return Found(layerGroups_.Find(id), "Invalid LayerGroup id: ", id);
}
// Lets a caller test and use an entity with one lookup, where Contains followed by Find would
// search twice. The result points at the list's slot, not at the entity, and is good until the
// list changes.
const std::shared_ptr<LayerGroup>* CorvaneDB::FindLayerGroupIfAny(std::u16string_view id) const {
    return layerGroups_.Find(id);
}
void CorvaneDB::ReserveLayerGroups(std::size_t count) {
    layerGroups_.Reserve(count);
}

EntityRange<Template> CorvaneDB::Templates() const {
    return View(templates_);
}
void CorvaneDB::AddTemplate(const std::shared_ptr<Template>& entity) {
    templates_.Add(entity);
}
bool CorvaneDB::ContainsTemplate(const std::u16string& id) const {
    return templates_.Find(id) != nullptr;
}
const std::shared_ptr<Template>& CorvaneDB::FindTemplate(const std::u16string& id) const {
    return Found(templates_.Find(id), "Invalid Template id: ", id);
}
// The count is the total the list should have room for, not the number of templates about to be
// added; the reader adds the present size to it.
void CorvaneDB::ReserveTemplates(std::size_t count) {
    templates_.Reserve(count);
}
void CorvaneDB::RemoveTemplate(const std::u16string& id) {
    RemoveOrThrow(templates_, "Invalid Template id: ", id);
}

// General layers and catalogue products share this list and so one set of ids. The reader adds the
// general layers first, so they come first in the view and win when a catalogue product repeats
// one of their ids.
EntityRange<Product> CorvaneDB::Products() const {
    return View(products_);
}
void CorvaneDB::AddProduct(const std::shared_ptr<Product>& entity) {
    products_.Add(entity);
}
bool CorvaneDB::ContainsProduct(const std::u16string& id) const {
    return products_.Find(id) != nullptr;
}
const std::shared_ptr<Product>& CorvaneDB::FindProduct(const std::u16string& id) const {
    return Found(products_.Find(id), "Invalid Product id: ", id);
}
const std::shared_ptr<Product>* CorvaneDB::FindProductIfAny(std::u16string_view id) const {
    return products_.Find(id);
}
void CorvaneDB::ReserveProducts(std::size_t count) {
    products_.Reserve(count);
}
// The first lookup by name builds the name index, even though the method is const; threads sharing
// a catalogue must not make that first lookup at the same time. Later adds keep the index up to
// date, and a removal discards it until the next lookup by name.
bool CorvaneDB::ContainsProductByName(const std::u16string& name) const {
    return products_.FindByName(name) != nullptr;
}
// Names need not be unique: when several products carry the same name, the one earliest in the
// list is returned.
const std::shared_ptr<Product>& CorvaneDB::FindProductByName(const std::u16string& name) const {
    return Found(products_.FindByName(name), "Invalid Product name: ", name);
}
// This is a hint about memory and changes no result, so leaving it out costs time only. It pays
// when other work lies between it and the lookup or add of the same id.
void CorvaneDB::PrefetchProduct(std::u16string_view id) const {
    products_.Prefetch(id);
}
// Takes the product out of this list alone. Layers, groups and other holders of a shared pointer
// keep the product alive and go on referring to it.
void CorvaneDB::RemoveProduct(const std::u16string& id) {
    RemoveOrThrow(products_, "Invalid Product id: ", id);
}

EntityRange<ProdGroup> CorvaneDB::ProdGroups() const {
    return View(prodGroups_);
}
void CorvaneDB::AddProdGroup(const std::shared_ptr<ProdGroup>& entity) {
    prodGroups_.Add(entity);
}
bool CorvaneDB::ContainsProdGroup(const std::u16string& id) const {
    return prodGroups_.Find(id) != nullptr;
}
const std::shared_ptr<ProdGroup>& CorvaneDB::FindProdGroup(const std::u16string& id) const {
    return Found(prodGroups_.Find(id), "Invalid ProdGroup id: ", id);
}
const std::shared_ptr<ProdGroup>* CorvaneDB::FindProdGroupIfAny(std::u16string_view id) const {
    return prodGroups_.Find(id);
}
void CorvaneDB::ReserveProdGroups(std::size_t count) {
    prodGroups_.Reserve(count);
}

EntityRange<ACFill> CorvaneDB::ACFills() const {
    return View(fills_);
}
void CorvaneDB::AddACFill(const std::shared_ptr<ACFill>& entity) {
    fills_.Add(entity);
}
bool CorvaneDB::ContainsACFill(const std::u16string& id) const {
    return fills_.Find(id) != nullptr;
}
const std::shared_ptr<ACFill>& CorvaneDB::FindACFill(const std::u16string& id) const {
    return Found(fills_.Find(id), "Invalid ACFill id: ", id);
}
void CorvaneDB::ReserveACFills(std::size_t count) {
    fills_.Reserve(count);
}
// Goes through the name index of the fills, which is separate from their id index: a fill's id is
// not found here unless it is also some fill's name.
bool CorvaneDB::ContainsACFillByName(const std::u16string& name) const {
    return fills_.FindByName(name) != nullptr;
}
const std::shared_ptr<ACFill>& CorvaneDB::FindACFillByName(const std::u16string& name) const {
    return Found(fills_.FindByName(name), "Invalid ACFill name: ", name);
}

EntityRange<ACSurface> CorvaneDB::ACSurfaces() const {
    return View(surfaces_);
}
void CorvaneDB::AddACSurface(const std::shared_ptr<ACSurface>& entity) {
    surfaces_.Add(entity);
}
bool CorvaneDB::ContainsACSurface(const std::u16string& id) const {
    return surfaces_.Find(id) != nullptr;
}
const std::shared_ptr<ACSurface>& CorvaneDB::FindACSurface(const std::u16string& id) const {
    return Found(surfaces_.Find(id), "Invalid ACSurface id: ", id);
}
void CorvaneDB::ReserveACSurfaces(std::size_t count) {
    surfaces_.Reserve(count);
}
bool CorvaneDB::ContainsACSurfaceByName(const std::u16string& name) const {
    return surfaces_.FindByName(name) != nullptr;
}
const std::shared_ptr<ACSurface>& CorvaneDB::FindACSurfaceByName(const std::u16string& name) const {
    return Found(surfaces_.FindByName(name), "Invalid ACSurface name: ", name);
}

EntityRange<FeluletiEllenallas> CorvaneDB::FeluletiEllenallasok() const {
    return View(resistances_);
}
void CorvaneDB::AddFeluletiEllenallas(const std::shared_ptr<FeluletiEllenallas>& entity) {
    resistances_.Add(entity);
}
bool CorvaneDB::ContainsFeluletiEllenallas(const std::u16string& id) const {
    return resistances_.Find(id) != nullptr;
}
const std::shared_ptr<FeluletiEllenallas>& CorvaneDB::FindFeluletiEllenallas(const std::u16string& id) const {
    return Found(resistances_.Find(id), "Invalid FeluletiEllenallas id: ", id);
}
void CorvaneDB::ReserveFeluletiEllenallasok(std::size_t count) {
    resistances_.Reserve(count);
}

EntityRange<Download> CorvaneDB::Downloads() const {
    return View(downloads_);
}
void CorvaneDB::AddDownload(const std::shared_ptr<Download>& entity) {
    downloads_.Add(entity);
}
bool CorvaneDB::ContainsDownload(const std::u16string& id) const {
    return downloads_.Find(id) != nullptr;
}
const std::shared_ptr<Download>& CorvaneDB::FindDownload(const std::u16string& id) const {
    return Found(downloads_.Find(id), "Invalid Download id: ", id);
}
// An unknown download is no error for the importer of products and groups, which leaves it out of
// the entity's list; hence a lookup that gives null instead of throwing.
const std::shared_ptr<Download>* CorvaneDB::FindDownloadIfAny(std::u16string_view id) const {
    return downloads_.Find(id);
}
void CorvaneDB::ReserveDownloads(std::size_t count) {
    downloads_.Reserve(count);
}

EntityRange<AdditionalParameter> CorvaneDB::AdditionalParameters() const {
    return View(parameters_);
}
void CorvaneDB::AddAdditionalParameter(const std::shared_ptr<AdditionalParameter>& entity) {
    parameters_.Add(entity);
}
bool CorvaneDB::ContainsAdditionalParameter(const std::u16string& id) const {
    return parameters_.Find(id) != nullptr;
}
const std::shared_ptr<AdditionalParameter>&
CorvaneDB::FindAdditionalParameter(const std::u16string& id) const {
    return Found(parameters_.Find(id), "Invalid AdditionalParameter id: ", id);
}
const std::shared_ptr<AdditionalParameter>*
CorvaneDB::FindAdditionalParameterIfAny(std::u16string_view id) const {
    return parameters_.Find(id);
}
void CorvaneDB::ReserveAdditionalParameters(std::size_t count) {
    parameters_.Reserve(count);
}

EntityRange<CustomText> CorvaneDB::CustomTexts() const {
    return View(texts_);
}
void CorvaneDB::AddCustomText(const std::shared_ptr<CustomText>& entity) {
    texts_.Add(entity);
}
bool CorvaneDB::ContainsCustomText(const std::u16string& id) const {
    return texts_.Find(id) != nullptr;
}
const std::shared_ptr<CustomText>& CorvaneDB::FindCustomText(const std::u16string& id) const {
    return Found(texts_.Find(id), "Invalid CustomText id: ", id);
}
void CorvaneDB::ReserveCustomTexts(std::size_t count) {
    texts_.Reserve(count);
}

} // namespace Corvane
