// What the layer build-up editor decides about templates and layers without touching an item:
// which templates it offers, the copies it edits and what a collected build-up holds.
#pragma once

#include "src/db/CorvaneDB.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::dialogs {

using LayerPtr = std::shared_ptr<Template::TLayer>;

// The first template of the catalogue with the placeholder's id; null when there is none.
std::shared_ptr<Template> PlaceholderTemplate(const CorvaneDB& db);

// For a product its group's templates, then its own ones not yet there; for a product group its
// templates; otherwise none. Expired links are skipped.
std::vector<std::shared_ptr<Template>> MatchingTemplates(const std::shared_ptr<BoxableEntity>& entity);

// The templates, in catalogue order, whose id begins with "OwnTemplate".
std::vector<std::shared_ptr<Template>> OwnTemplates(const CorvaneDB& db);

// New layers with every field of the given ones (CopyData); the parameter results are copied too
// when asked, so that a saved template keeps what was collected.
std::vector<LayerPtr> CopiedLayers(const std::vector<LayerPtr>& layers, bool withParameterResults);

// The values a layer's product has chosen for its first two options, as the composite writer reads
// them; empty for a general layer and for a product without options.
std::vector<std::string> ChosenParameterResults(const Template::TLayer& layer);

// The working template gets the rows' layer objects in row order; each takes the option values of
// its own product's choice.
void CollectBuildUp(Template& working, const std::vector<LayerPtr>& rows);

} // namespace Corvane::dialogs
