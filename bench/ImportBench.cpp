// Importing a catalogue-like file through the import spine, beside the bare pugixml parse of the
// same file. The import should grow linearly with the records and stay within a small factor
// of the parse.
#include "zelkon/importers/ImportContext.hpp"
#include "zelkon/importers/ImportFromXmlFile.hpp"
#include "zelkon/importers/Importers.hpp"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// Writes catalogue files of a given record count and times two ways of loading each: a plain
// pugixml load and a full import into linked objects. In the import, the catalogue importer
// selects the product elements and passes them one by one to the context, whose product importer
// creates the object, lets the base importer fill in the id, name and key, then reads the other
// fields and looks up the group by key. Both benchmarks take their path from one function-local
// cache, so at equal sizes they load the same file.
struct Entity {
    virtual ~Entity() = default;
    std::u16string id;
    std::u16string name;
};
struct Product : Entity {
    double thickness = 0;
    double conductivity = -1;
    int pen = 0;
    short fillPen = 0;
    long priority = 0;
    std::string fillRef;
    std::u16string description;
    std::shared_ptr<Product> group;
};
struct Catalogue {
    std::vector<std::shared_ptr<Product>> products;
};

// An empty tag: it carries no data and serves only as the template argument that the context and
// the importer specialisations below have in common.
struct Category {};
class Context : public zelkon::ImportContext<Context, Entity, std::u16string, Category> {
public:
    // A query that selects nothing gives T(), so 0 or an empty string. The product importer
    // assigns that result, which replaces the member's own initial value.
    template <typename T> T ImportOrDefault(const pugi::xml_node& node, const char* query) const {
        const pugi::xpath_node found = zelkon::importers::detail::SelectNode(node, query);
        return found ? Import<T>(found) : T();
    }
};

} // namespace bench

namespace zelkon::importers {

// Fills in an object that already exists, so the importer of the derived type must create it
// before it calls the base import. The id also goes out as the key.
template <> struct ObjectImporter<bench::Context, bench::Entity, pugi::xml_node, bench::Category> {
    void operator()(bench::Context& context, const pugi::xml_node& element,
                    std::shared_ptr<bench::Entity>& object, std::u16string& key) const {
        object->id = ValueImporter2<bench::Context, std::u16string, pugi::xml_node, bench::Category>()(
            context, element, "@id");
        object->name = ValueImporter2<bench::Context, std::u16string, pugi::xml_node, bench::Category>()(
            context, element, "@nameHun");
        key = object->id;
    }
};

template <> struct ObjectImporter<bench::Context, bench::Product, pugi::xml_node, bench::Category> {
    void operator()(bench::Context& context, const pugi::xml_node& element,
                    std::shared_ptr<bench::Product>& object, std::u16string& key) const {
        // Must come before the base import, which writes through this pointer.
        object = std::make_shared<bench::Product>();
        context.ImportObjectBase<bench::Entity>(element, object, key);
        object->thickness = context.ImportOrDefault<double>(element, "@Thickness");
        object->conductivity = context.ImportOrDefault<double>(element, "@ThCond");
        object->pen = context.ImportOrDefault<int>(element, "@ACFramePenIndex");
        object->fillPen = context.ImportOrDefault<short>(element, "@ACFillForegroundPenIndex");
        object->priority = context.ImportOrDefault<long>(element, "@priority");
        object->fillRef = context.ImportOrDefault<std::string>(element, "@ACFillRef");
        // Without the @ the query selects a child element; the other fields come from attributes.
        object->description = context.ImportOrDefault<std::u16string>(element, "DescHun");
        object->group =
            context.Lookup<bench::Product>(context.ImportOrDefault<std::u16string>(element, "@ProductGroup"));
    }
};

template <> struct ValueImporter<bench::Context, bench::Catalogue, pugi::xml_node, bench::Category> {
    bench::Catalogue operator()(bench::Context& context, const pugi::xml_node& root) const {
        bench::Catalogue catalogue;
        for (const pugi::xpath_node& node : root.select_nodes("TGProducts/Product"))
            catalogue.products.push_back(context.ImportObject<bench::Product>(node.node()));
        return catalogue;
    }
};

} // namespace zelkon::importers

namespace {

// The map never moves its entries, so a returned reference stays valid when later calls add other
// sizes.
const std::string& FileOf(int records) {
    static std::map<int, std::string> files;
    std::string& path = files[records];
    if (!path.empty())
        return path;
    const auto folder = std::filesystem::temp_directory_path() / "corvane-import-bench";
    std::filesystem::create_directories(folder);
    path = (folder / ("catalogue-" + std::to_string(records) + ".xml")).string();
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root ver=\"1.11\">\n\t<TGProducts>\n";
    for (int i = 0; i < records; ++i) {
        // Record 7 gets Thickness 3.5, ThCond 0.037 and ProductGroup P3. Halving the index makes
        // every record after the first refer to an earlier one, so its group has been read before
        // it.
        out << "\t\t<Product id=\"P" << i << "\" nameHun=\"Hőszigetelő lemez " << i << "\" Thickness=\""
            << (i % 300) * 0.5 << "\" ThCond=\"0.0" << (30 + i % 9) << "\" ACFramePenIndex=\"" << i % 255
            << "\" ACFillForegroundPenIndex=\"" << i % 32 << "\" priority=\"" << i << "\" ACFillRef=\"F"
            << i % 40 << "\" ProductGroup=\"P" << i / 2
            << "\">\n\t\t\t<DescHun>Kőzetgyapot hőszigetelés, termék " << i << "</DescHun>\n\t\t</Product>\n";
    }
    out << "\t</TGProducts>\n</Root>\n";
    // The stream is closed as the function returns, so the caller finds the file fully written.
    return path;
}

void BarePugixmlParse(benchmark::State& state) {
    const std::string& path = FileOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Declared inside the loop, so freeing the document is timed too, as is freeing the
        // catalogue in the import benchmark.
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_file(path.c_str()));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ImportFromXmlFile(benchmark::State& state) {
    const std::string& path = FileOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The qualified name is needed, since the plain one would find this benchmark function.
        const bench::Catalogue catalogue =
            zelkon::ImportFromXmlFile<bench::Context, bench::Catalogue>(path, "Root");
        // The size is compared first, so back() is reached only when all records are there. With
        // 1000 records the last is P999, whose group is P499.
        if (catalogue.products.size() != static_cast<std::size_t>(state.range(0)) ||
            !catalogue.products.back()->group)
            state.SkipWithError("import incomplete");
        benchmark::DoNotOptimize(catalogue.products.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BarePugixmlParse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportFromXmlFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
