// The catalogue read and the main command's whole data preparation on generated catalogues,
// each beside the bare XML parse of the same file, and of a generated attribute file where there
// is one (see CompareWithParse for the counters). Sizes: products, or for the nested catalogue
// groups in one chain.
#include "bench/GeneratedCatalogue.hpp"

#include "src/controllers/CorvaneController.hpp"
#include "src/db/CorvaneImportContext.hpp"

#include "zelkon/importers/ImportFromXmlFile.hpp"

#include "host/src/HostState.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::Shape;

std::unique_ptr<Corvane::CorvaneDB> Read(const std::string& path) {
    auto db = std::make_unique<Corvane::CorvaneDB>(
        zelkon::ImportFromXmlFile<Corvane::CorvaneImportContext, Corvane::CorvaneDB>(path, "Root"));
    if (!db->Loaded)
        std::abort();
    return db;
}

// The sample attribute file; for a catalogue of a fill per product, one of as many fills.
std::string AttributesFor(Shape shape, int products) {
    if (shape == Shape::ManyFills)
        return bench::AttributeFile(products);
    return (std::filesystem::path(CORVANE_SOURCE_DIR) / "samples/appdata/Corvane/attributes.xml").string();
}

// A shared application-data folder holding the sample attribute file and the generated
// catalogue; no own data, so the own-data store starts empty.
const std::filesystem::path& AppDataFor(Shape shape, int products) {
    static std::map<std::pair<Shape, int>, std::filesystem::path> folders;
    auto found = folders.find({shape, products});
    if (found != folders.end())
        return found->second;
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("corvane-bench-appdata-" + std::string(bench::ShapeName(shape)) + "-" + std::to_string(products));
    const auto data = folder / "Corvane";
    std::filesystem::create_directories(data);
    std::filesystem::copy_file(AttributesFor(shape, products), data / "attributes.xml",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(bench::CatalogueFile(shape, products), data / "Corvane_DB.xml",
                               std::filesystem::copy_options::overwrite_existing);
    bench::FlushToDisk(data / "Corvane_DB.xml");
    std::filesystem::remove(data / "addon_data.xml");
    return folders.emplace(std::make_pair(shape, products), folder).first->second;
}

// What the main command does before it reads the selection: the controller's constructor.
std::unique_ptr<Corvane::CorvaneController> Prepare() {
    Host::ResetProject(); // the stand-in's call log would otherwise grow from run to run
    Host::CommandScope command(false);
    return std::make_unique<Corvane::CorvaneController>("Corvane/attributes.xml", "Corvane/Corvane_DB.xml",
                                                        "Corvane/addon_data.xml");
}

template <Shape shape> void BM_ReadCatalogue(benchmark::State& state) {
    const std::string& path = bench::CatalogueFile(shape, static_cast<int>(state.range(0)));
    bench::CompareWithParse(state, path, [&] { return Read(path); });
}

template <Shape shape> void BM_PrepareData(benchmark::State& state) {
    const int products = static_cast<int>(state.range(0));
    Host::SetSetting("own-location", CORVANE_BUNDLE_PATH);
    Host::SetSetting("appdata", AppDataFor(shape, products).string());
    std::vector<std::string> files{bench::CatalogueFile(shape, products)};
    // The sample attribute file is small beside any catalogue; a generated one is parsed as well.
    if (shape == Shape::ManyFills)
        files.push_back(AttributesFor(shape, products));
    bench::CompareWithParse(state, files, Prepare);
}

// At least three seconds of each, so that even the largest runs several times and its medians
// hold from one run of the benchmark to the next.
void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);
}

BENCHMARK_TEMPLATE(BM_ReadCatalogue, Shape::Regular)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_PrepareData, Shape::Regular)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_ReadCatalogue, Shape::ManyTemplates)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_PrepareData, Shape::ManyTemplates)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_ReadCatalogue, Shape::Nested)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_PrepareData, Shape::Nested)->Apply(Sizes);

// One group of 50,000 products; an attribute file of 20,000 fills, one for each product.
void GroupSize(benchmark::internal::Benchmark* b) {
    b->Arg(50000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);
}
void FillsSize(benchmark::internal::Benchmark* b) {
    b->Arg(20000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);
}
// Products that come back to a group (moved from another, or listed twice), each added with the
// unique flag, beside the same number of fresh products taken by one group (x_fresh).
void BM_GroupTakesProductsBack(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto make = [] {
        auto group = std::make_shared<Corvane::ProdGroup>();
        group->Id = u"G";
        return group;
    };
    std::vector<double> fresh;
    std::vector<double> back;
    for (auto _ : state) {
        std::vector<std::shared_ptr<Corvane::Product>> products(count);
        for (auto& product : products)
            product = std::make_shared<Corvane::Product>();
        auto first = make();
        fresh.push_back(bench::ColdSeconds([&] {
            for (const auto& product : products)
                first->AddChild(product, true);
        }));
        auto second = make();
        const double seconds = bench::ColdSeconds([&] {
            for (const auto& product : products)
                second->AddChild(product, true);
        });
        back.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["x_fresh"] = bench::Median(back) / bench::Median(fresh);
    state.counters["fresh_ms"] = bench::Median(fresh) * 1e3;
    state.counters["us_per_item"] = bench::Median(back) * 1e6 / count;
}
BENCHMARK(BM_GroupTakesProductsBack)->Apply(GroupSize);
BENCHMARK_TEMPLATE(BM_ReadCatalogue, Shape::OneGroup)->Apply(GroupSize);
BENCHMARK_TEMPLATE(BM_PrepareData, Shape::OneGroup)->Apply(GroupSize);
BENCHMARK_TEMPLATE(BM_PrepareData, Shape::ManyFills)->Apply(FillsSize);

} // namespace
