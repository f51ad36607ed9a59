// What a hot update costs on the UI thread when nothing has changed: reading the local binary list, checking the folder
// against it, comparing it with the remote list and writing the binary list's bytes.
#include "app/assets/update/AssetsUpdatePart.h"
#include "base/Digest.h"
#include "bench/Table.h"

#include <benchmark/benchmark.h>

namespace app::AssetsUplate {
namespace {

void hotUpdate(benchmark::State& state) {
    const base::TemporaryFolder folder;
    const std::string local = (folder.path() / "AssetBundles").string();
    Md5List remote;
    for (int i = 0; i < state.range(0); ++i) {
        const std::string path = fmt::format("group{}/bundle{}.ab", i % 10, i);
        const std::string content = fmt::format("bundle {}", i);
        base::writeFile(local + "/" + path, content, base::FileAccess::Default, base::Sync::Later);
        remote.set(std::make_shared<Md5File>(path, base::md5(content), std::ssize(content), uint32_t(remote.size())));
    }
    FileTool::FileMd5DicSaveToBytes(remote, local);
    for (auto _ : state) {
        Md5List present = FileTool::FileMd5DicReadBytes(local);
        AssetsUpdatePart::DeleteUncontrolledFile(local, present);
        Md5List unchanged;
        benchmark::DoNotOptimize(FileTool::CheckMd5Change(remote, present, unchanged));
        benchmark::DoNotOptimize(FileTool::bytesOf(remote));
    }
}

BENCHMARK(hotUpdate)->Name("HotUpdate")->Arg(1000)->Unit(benchmark::kMillisecond);

const bench::RowNames names{{{"HotUpdate/1000", "", "hot update of 1,000 unchanged files, ms",
                              bench::Figure{.goal = bench::Goal::AtMost, .limit = 50}}}};

} // namespace
} // namespace app::AssetsUplate
