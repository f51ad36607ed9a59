// What writing and reading back a byte graph of typed records costs, and how it grows with the graph.
#include "app/serialization/records/RecordTable.h"
#include "app/serialization/records/Registrars.h"
#include "bench/Table.h"

#include <benchmark/benchmark.h>

namespace app {
namespace {

using namespace CoreUtils;
using namespace CoreUtils::WeDataCore;

// A record with the kinds of field that graphs hold most: texts, numbers, an id, an array and references.
class GraphNode : public TableRecord<GraphNode> {
public:
    // The static table is built on the first call and shared by every record afterwards, so the
    // reference stays valid for the whole run. Each entry ties a member to its number, kind, key
    // and default.
    static const RecordTable& S_Table() {
        using G = GraphNode;
        // One kind serves both o_next and, wrapped in arrayOf, o_links. Its text joins the
        // namespace and class name given in the table's second row, so the two have to change
        // together.
        const FieldKind self{E_BaseType::e021_weData, E_BaseType::e021_weData, "CC_Bench.GraphNode"};
        static const RecordTable table{
            {9, 1, 2, 3, "测量"},
            {"GraphNode", "CC_Bench", "BenchUtils"},
            {
                field<&G::o_name>(1, "o_name", plainKind(E_BaseType::e012_string), "name", std::string()),
                field<&G::o_count>(2, "o_count", plainKind(E_BaseType::e006_int), "count", int32_t(0)),
                field<&G::o_weight>(3, "o_weight", plainKind(E_BaseType::e008_float), "weight", 0.0f),
                field<&G::o_id>(4, "o_id", plainKind(E_BaseType::e014_Int4), "id", &CInt4::zero()),
                field<&G::o_values>(5, "o_values", arrayOf(plainKind(E_BaseType::e006_int)), "values", {}),
                field<&G::o_next>(6, "o_next", self, "next", {}),
                field<&G::o_links>(7, "o_links", arrayOf(self), "links", {}),
            },
        };
        return table;
    }

    std::optional<std::string> o_name;
    int32_t o_count = 0;
    float o_weight = 0;
    // Null until it is set, while the table's default for this field is the address of
    // CInt4::zero().
    const CInt4* o_id = nullptr;
    std::optional<std::vector<int32_t>> o_values;
    // Does not own its target; the vector that makeGraph returns owns every node.
    GraphNode* o_next = nullptr;
    std::optional<std::vector<GraphNode*>> o_links;
};

// The nodes refer to each other by raw pointer, so the returned vector must outlive any use of the
// graph. A count of zero gives an empty vector, on which the callers' front() would be undefined.
std::vector<std::unique_ptr<GraphNode>> makeGraph(int count) {
    // A static initialiser runs once per process, so repeated calls from both benchmarks register
    // the type a single time.
    static const bool registered = [] {
        const auto& title = GraphNode::S_Table().title;
        WeData::Graph::S_RegisterWeDataType(title.a, title.b, title.c, title.d, std::make_unique<GraphNode>(),
                                            title.tag);
        return true;
    }();
    (void)registered;
    std::vector<std::unique_ptr<GraphNode>> nodes;
    for (int i = 0; i < count; ++i) {
        auto& node = nodes.emplace_back(std::make_unique<GraphNode>());
        node->o_name = "节点" + std::to_string(i);
        node->o_count = i;
        node->o_weight = float(i) / 7;
        // The last part repeats after 100 nodes: among 1,000 nodes, each id is used by ten.
        node->o_id = CInt4::Get(300, 4, 8, i % 100);
        node->o_values = std::vector<int32_t>{i, -i, 3};
    }
    // A chain through every node, and links back to earlier ones, so that the walk meets shared records.
    for (int i = 0; i < count; ++i) {
        // The remainder closes the chain into a ring: of 1,000 nodes, number 999 leads back to 0.
        nodes[std::size_t(i)]->o_next = nodes[std::size_t((i + 1) % count)].get();
        // Node 7 links to node 3, and node 0 to itself.
        nodes[std::size_t(i)]->o_links = std::vector<GraphNode*>{nodes[std::size_t(i / 2)].get()};
    }
    return nodes;
}

void WeDataGraph(benchmark::State& state) {
    // Built outside the timed loop. The first node is enough as a root, because o_next leads from
    // it to all the others.
    const auto nodes = makeGraph(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(WeData::Graph::S_SerializableByte(nodes.front().get()));
}
BENCHMARK(WeDataGraph)->Arg(1000)->Arg(10000)->Apply(bench::repeated)->Unit(benchmark::kMillisecond);

void WeDataGraphRead(benchmark::State& state) {
    const auto nodes = makeGraph(int(state.range(0)));
    const auto bytes = *WeData::Graph::S_SerializableByte(nodes.front().get());
    for (auto _ : state)
        benchmark::DoNotOptimize(WeData::Graph::S_DeSerializationByte(bytes));
}
BENCHMARK(WeDataGraphRead)->Arg(1000)->Arg(10000)->Apply(bench::repeated)->Unit(benchmark::kMillisecond);

using bench::Goal;
// The first column must match the benchmark's registered name with its argument. Ten times the
// records would take ten times as long under linear growth, so a limit of 12 leaves a fifth for
// overhead.
const bench::RowNames names{
    {{"WeDataGraph/1000", "", "byte graph of 1,000 records, write, ms", {}},
     {"WeDataGraph/10000", "", "byte graph of 10,000 records, write, ms", {{.goal = Goal::AtMost, .limit = 20}}},
     {"WeDataGraphRead/1000", "", "byte graph of 1,000 records, read, ms", {}},
     {"WeDataGraphRead/10000", "", "byte graph of 10,000 records, read, ms", {{.goal = Goal::AtMost, .limit = 20}}}},
    {{"WeDataGraph/10000",
      "WeDataGraph/1000",
      "byte graph write, 10,000 records over 1,000, times",
      {.goal = Goal::AtMost, .limit = 12}},
     {"WeDataGraphRead/10000",
      "WeDataGraphRead/1000",
      "byte graph read, 10,000 records over 1,000, times",
      {.goal = Goal::AtMost, .limit = 12}}}};

} // namespace
} // namespace app
