/*
 * Drives whole updates of a local folder from a served or a packaged one, and compares the files,
 * the end messages and the requests made. A test publishes files with their list and version,
 * steps a proxy frame by frame until its end event, then looks at both folders. The program also
 * defines the C library's sync, rename and removal functions itself, so that they can note each
 * call in the shared `diskCalls` while recording is on. PowerCut takes the folder's state before
 * an update and afterwards replays the recorded calls to find the moments at which a power cut
 * would leave a misleading list.
 */
#include "app/assets/update/AssetsUpdatePart.h"
#include "base/Digest.h"
#include "base/Paths.h"
#include "engine/runtime/Application.h"
#include "server/LocalServer.h"
#include "tests/support/EngineTest.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include <gmock/gmock.h>

namespace {

/// What this program asks of the disk while `recording`: syncs, renames and removals, in their order, with the
/// content of what is synced or renamed in place of the file itself.
struct DiskCall {
    enum Kind { SyncFile, SyncFolder, Rename, Remove } kind;
    std::string path;
    std::string to;
    // Empty for a folder and for a file that could not be read; PowerCut counts the latter as
    // unsynced.
    std::optional<std::string> md5;     ///< Of a file synced.
    std::optional<base::Bytes> content; ///< Of a file renamed.
};

struct DiskCalls {
    bool recording = false;
    std::vector<DiskCall> made;

    // Does nothing while recording is off, so a caller with nothing costly to gather need not test
    // the flag first.
    void add(DiskCall call) {
        if (!recording)
            return;
        recording = false; // The reads that describe a call are no calls.
        made.push_back(std::move(call));
        recording = true;
    }
} diskCalls;

template <class Function>
Function next(const char* name) {
    // RTLD_NEXT skips the definition in this program and finds the one after it in the search
    // order. Calling by name would land in the function here again and recurse without end.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Linux keeps a link for each open descriptor under /proc/self/fd, and its target is the file's
// path. If the link can't be read, the result is an empty string.
std::string pathOf(int descriptor) {
    std::error_code error;
    return std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", descriptor), error).string();
}

} // namespace

// In place of the C library's, which they call in turn.
extern "C" int fsync(int descriptor) {
    if (diskCalls.recording) {
        struct stat status {};
        const bool isFolder = fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
        const std::string path = pathOf(descriptor);
        // Off while the file is read for its digest, so that nothing the reading does is recorded
        // in the middle of this entry.
        diskCalls.recording = false;
        std::optional<std::string> md5 = isFolder ? std::nullopt : base::md5OfFile(path);
        diskCalls.recording = true;
        diskCalls.add({isFolder ? DiskCall::SyncFolder : DiskCall::SyncFile, path, {}, std::move(md5), {}});
    }
    static const auto synced = next<int (*)(int)>("fsync");
    return synced(descriptor);
}

extern "C" int rename(const char* from, const char* to) {
    if (diskCalls.recording) {
        diskCalls.recording = false;
        // Read before the real call, as nothing is left under the old name afterwards.
        std::optional<base::Bytes> content = base::readBytes(from);
        diskCalls.recording = true;
        diskCalls.add({DiskCall::Rename, from, to, {}, std::move(content)});
    }
    static const auto renamed = next<int (*)(const char*, const char*)>("rename");
    return renamed(from, to);
}

extern "C" int unlink(const char* path) {
    diskCalls.add({DiskCall::Remove, path, {}, {}, {}});
    static const auto unlinked = next<int (*)(const char*)>("unlink");
    return unlinked(path);
}

extern "C" int unlinkat(int folder, const char* path, int flags) {
    // Removed folders are left out, since PowerCut follows files only. A relative path counts from
    // the open folder: "gone.ab" with a descriptor on /data/g is recorded as /data/g/gone.ab,
    // while an absolute path or AT_FDCWD leaves it as given.
    if (!(flags & AT_REMOVEDIR))
        diskCalls.add({DiskCall::Remove, folder == AT_FDCWD || path[0] == '/' ? path : pathOf(folder) + "/" + path});
    static const auto unlinked = next<int (*)(int, const char*, int)>("unlinkat");
    return unlinked(folder, path, flags);
}

extern "C" int remove(const char* path) {
    struct stat status {};
    // lstat does not follow a symbolic link, which matches remove: the link itself is deleted,
    // even one that points to a folder.
    if (lstat(path, &status) == 0 && !S_ISDIR(status.st_mode))
        diskCalls.add({DiskCall::Remove, path, {}, {}, {}});
    static const auto removed = next<int (*)(const char*)>("remove");
    return removed(path);
}

namespace app::AssetsUplate {
namespace {

/// What the disk may hold after a power cut at any moment of the recorded calls: a file's data lasts once it is synced,
/// and a name given or taken in a folder once that folder is synced. After each call, every binary list that the disk
/// may hold must name only files that are either missing, which the next run sees, or as it lists them; a stale file
/// of the same size would pass for current.
class PowerCut {
public:
    /// Takes what the folder holds now for synced.
    explicit PowerCut(const base::Path& local)
        : _local(local), _listPath(local.string() + FileTool::c_assetsMd5ListBytesName),
          _lastingList(base::readBytes(_listPath)) {
        // Paths are compared as plain strings, so these keys, the paths of the recorded calls and
        // `local / m_path` in faults() must spell the same file alike.
        for (const base::Path& file : base::listFiles(local, base::Depth::Recursive))
            _lasting[file.string()] = base::md5OfFile(file).value_or(unsynced);
    }

    /// What broke the rule, call by call.
    std::vector<std::string> faults(const std::vector<DiskCall>& calls);

private:
    // These two take the place of a digest and can equal no real one. A listed file may be
    // missing, but an unsynced one counts as a fault.
    static constexpr const char* missing = "missing";
    static constexpr const char* unsynced = "unsynced";

    // A change to a name that its folder has not synced yet: it may or may not survive a cut.
    // `list` is filled only for a rename onto the binary list.
    struct Name {
        std::string path, md5;
        std::optional<base::Bytes> list;
    };

    base::Path _local;
    std::string _listPath;
    std::map<std::string, std::string> _lasting;
    std::optional<base::Bytes> _lastingList;
};

// Works on copies of the starting state, so the object stays as constructed. `lasting` holds what
// surely survives, `unsyncedNames` what may survive; each call moves one or the other on, and then
// each combination of list and file content is checked.
std::vector<std::string> PowerCut::faults(const std::vector<DiskCall>& calls) {
    std::map<std::string, std::string> lasting = _lasting;
    std::optional<base::Bytes> lastingList = _lastingList;
    const std::string& listPath = _listPath;
    const base::Path& local = _local;
    std::map<std::string, std::vector<Name>> unsyncedNames; // by folder
    std::map<std::string, std::string> syncedData;

    // A bad state that lasts over several calls is reported after each of them.
    std::vector<std::string> faults;
    for (size_t index = 0; index < calls.size(); ++index) {
        const DiskCall& call = calls[index];
        // A rename is filed under the folder of its new name, because syncing that folder is what
        // makes the new name last.
        const std::string folder = base::Path(call.kind == DiskCall::Rename ? call.to : call.path).parent_path();
        if (call.kind == DiskCall::SyncFile) {
            syncedData[call.path] = call.md5.value_or(unsynced);
        } else if (call.kind == DiskCall::Rename) {
            // The data synced under the old name travels with the file. If "new!" was synced in a
            // temporary file and that is renamed to g/changed.ab, the pending name carries the
            // digest of "new!"; without the earlier sync it carries `unsynced`, as the name could
            // last while the data does not.
            const auto data = syncedData.find(call.path);
            unsyncedNames[folder].push_back({call.to, data == syncedData.end() ? unsynced : data->second,
                                             call.to == listPath ? call.content : std::nullopt});
        } else if (call.kind == DiskCall::Remove) {
            // Until the folder is synced, the file may come back with its former content, so
            // `lasting` stays as it is.
            unsyncedNames[folder].push_back({call.path, missing, {}});
        } else {
            // The exchange empties the folder's pending changes while they are applied in order,
            // so the last change to a name wins. A removed list carries no content and leaves
            // `lastingList` empty.
            for (const Name& name : std::exchange(unsyncedNames[call.path], {})) {
                lasting[name.path] = name.md5;
                if (name.path == listPath)
                    lastingList = name.list;
            }
        }

        // Either the lasting list or one from a rename still pending may be found after a cut, so
        // all are checked. A pending removal adds nothing, as without a list there is nothing to
        // mislead.
        std::vector<base::Bytes> lists;
        if (lastingList)
            lists.push_back(*lastingList);
        for (const Name& name : unsyncedNames[base::Path(listPath).parent_path()])
            if (name.path == listPath && name.list)
                lists.push_back(*name.list);
        for (const base::Bytes& list : lists) {
            for (const auto& entry : FileTool::readBytes(list)) {
                const std::string path = (local / entry->m_path).string();
                // A path never seen counts as missing. Suppose the lasting list names g/changed.ab
                // with the digest of "old!" and a rename to "new!" is pending: the contents are
                // then both digests, and the second is a fault. To pass, a list with the old
                // digest must be gone for good before the new file takes the name.
                std::vector<std::string> contents{lasting.contains(path) ? lasting[path] : missing};
                for (const Name& name : unsyncedNames[base::Path(path).parent_path()])
                    if (name.path == path)
                        contents.push_back(name.md5);
                for (const std::string& content : contents)
                    if (content != missing && content != entry->m_md5)
                        faults.push_back(fmt::format("after call {}, a list names {} while it may hold {}", index,
                                                     entry->m_path, content));
            }
        }
    }
    return faults;
}

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// A remote folder served by the local server, a packaged folder, and the local folder in the data folder.
class HotUpdateTest : public engine::EngineTest {
protected:
    HotUpdateTest() { base::setContentFolder(packaged.path()); }
    // The content folder is set outside the fixture, so it is reset here rather than left pointing
    // at this test's temporary folder.
    ~HotUpdateTest() override { base::setContentFolder({}); }

    base::Path remote() const { return serverData.path() / "server" / "bundles" / "v1"; }
    base::Path local() const { return AssetsUpdateToolProxy::m_persistencePath(); }
    std::string url() const { return server.address() + "/bundles/v1"; }

    /// Writes the files and lists them, as the developer's list builder does, with a version of their own: the
    /// builder's, a minute's time, would not change within a test.
    void publish(const std::map<std::string, std::string>& files, const base::Path& folder) {
        // Starts from an empty folder, so a file left out of `files` is also absent from the new
        // list.
        base::removePath(folder);
        for (const auto& [path, content] : files)
            base::writeFile(folder / path, content);
        ASSERT_TRUE(FileTool::CreatAssetsConfigExe(folder.string(), false));
        // Written after the builder has run, to replace its version. The first publish of a test
        // gives "1", which is why tests that edit the served folder by hand write "2".
        base::writeFile(folder / "ab-version.xen", std::to_string(++published));
    }

    struct End {
        bool ok = false;
        std::string text;
    };

    /// Settled, every call has its reply by the next frame; unsettled, the transfers overlap over frames as they would
    /// on a real network. `force` compares the lists whatever the versions say.
    End update(const std::string& from, bool settled = true, bool force = false) {
        // Outlives the proxy, whose callback refers to it. If it is still empty after 3000 frames,
        // the result is a failure with the text "no end".
        std::optional<End> end;
        AssetsUpdateToolProxy proxy;
        proxy.Start(
            from, force, [this](float fraction, const std::string&) { progress.push_back(fraction); },
            [&](bool ok, const std::string& text) {
                end = End{ok, text};
            });
        for (int frame = 0; !end && frame < 3000; ++frame) {
            if (settled) {
                runFrames();
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                engine::Application::step(frameSeconds);
            }
            // The part may not exist at this point. The count is sampled after each frame, and the
            // maximum carries over from one update to the next until a test resets it.
            if (proxy._assetsUpdatePart)
                mostAtOnce = std::max(mostAtOnce, proxy._assetsUpdatePart->currentDownLoadList.size());
        }
        return end.value_or(End{false, "no end"});
    }

    // Cuts the prefix by its length without comparing it, so "/bundles/v1/a.ab" becomes "a.ab". It
    // relies on every request lying under that folder; a path shorter than the prefix would make
    // substr throw.
    std::vector<std::string> fetched() const {
        std::vector<std::string> paths;
        for (const server::HttpRequest& request : server.requests())
            paths.push_back(request.path.substr(std::string("/bundles/v1/").size()));
        return paths;
    }

    // Goes through the remote files only, so extra local files pass unnoticed and tests of
    // deletions check those themselves. The version file is compared too, which means this holds
    // only after an update that succeeded.
    void expectLocalEqualsRemote() {
        for (const base::Path& file : base::listFiles(remote(), base::Depth::Recursive)) {
            const std::string rel = file.lexically_relative(remote()).generic_string();
            if (rel != "ab-md5List.xen") {
                EXPECT_EQ(base::md5OfFile(local() / rel), base::md5OfFile(file)) << rel;
            }
        }
    }

    // Spreads the files over five folders: number 12 is group2/file12.ab with the content "old12".
    // "old" and "new" are equally long, so a second publish changes digests but no sizes.
    static std::map<std::string, std::string> manyFiles(int count, const std::string& content) {
        std::map<std::string, std::string> files;
        for (int i = 0; i < count; ++i)
            files[fmt::format("group{}/file{}.ab", i % 5, i)] = content + std::to_string(i);
        return files;
    }

    // The server and the constructor body use these paths, so the folders come first.
    base::TemporaryFolder serverData, packaged;
    server::LocalServer server{{.dataFolder = serverData.path(), .keepRequests = true}};
    std::vector<float> progress;
    size_t mostAtOnce = 0;
    int published = 0;
};

TEST_F(HotUpdateTest, BringsTheLocalFolderToTheServedOneAndThenFindsNothingToDo) {
    publish({{"ui.bundle", "ui"}, {"art/art.bundle", "art"}, {"files1.md5", "x"}}, remote());

    const End first = update(url());
    EXPECT_TRUE(first.ok);
    EXPECT_EQ(first.text, "下载成功......全部列表.下载完成----失败数量==0");
    expectLocalEqualsRemote();
    EXPECT_EQ(base::readFile(local() / "ab-version.xen"), base::readFile(remote() / "ab-version.xen"));

    // From here fetched() shows the second run alone: with equal versions the list is not even
    // requested.
    server.forgetRequests();
    const End second = update(url());
    EXPECT_TRUE(second.ok);
    EXPECT_THAT(second.text, StartsWith("版本相同不需要下载......版本相同.不用更新...."));
    EXPECT_THAT(fetched(), testing::ElementsAre("ab-version.xen"));
}

TEST_F(HotUpdateTest, FetchesFilesWhoseNamesMustBeEscapedInTheAddress) {
    // Left as they are, '#' would begin a fragment and '?' a query, so the server would be asked
    // for a shortened path; '%' would be read as the start of an escape.
    publish({{"ui kit/card 1.bundle", "card"}, {"art/50%#?.bundle", "odd"}, {"乐谱/曲.bundle", "score"}}, remote());
    const End end = update(url());
    EXPECT_TRUE(end.ok) << end.text;
    expectLocalEqualsRemote();
}

TEST_F(HotUpdateTest, DownloadsAtMostTwentyAtOnceAndClearsWhatIsNoLongerListed) {
    auto files = manyFiles(45, "old");
    files["gone/only.ab"] = "dropped";
    publish(files, remote());
    ASSERT_TRUE(update(url()).ok);
    ASSERT_TRUE(base::fileExists(local() / "gone/only.ab"));

    files = manyFiles(45, "new");
    publish(files, remote());
    server.forgetRequests();
    // The first update has already added to both of these.
    progress.clear();
    mostAtOnce = 0;
    // Unsettled, because replies that all arrive by the next frame would not show how transfers
    // overlap and are refilled from the waiting files.
    const End end = update(url(), false);

    EXPECT_TRUE(end.ok);
    EXPECT_THAT(end.text, HasSubstr("全部列表.下载完成----失败数量==0"));
    // Equality checks both sides: with 45 files waiting, the limit is reached and never exceeded
    // at the end of a frame.
    EXPECT_EQ(mostAtOnce, 20u);
    EXPECT_EQ(progress.back(), 1.0f);
    // The version and the list, then each changed file exactly once.
    EXPECT_EQ(fetched().size(), 2u + 45u);
    EXPECT_FALSE(base::folderExists(local() / "gone"));
    expectLocalEqualsRemote();
}

TEST_F(HotUpdateTest, APowerCutAtAnyMomentLeavesAListThatNamesOnlyWhatTheDiskHolds) {
    // Replaced by a file of the same size, deleted, added, in sub-folders whose names are synced on their own.
    const std::map<std::string, std::string> first{
        {"g/same.ab", "same"}, {"g/changed.ab", "old!"}, {"g/gone.ab", "gone"}, {"top.ab", "top"}};
    const std::map<std::string, std::string> second{
        {"g/same.ab", "same"}, {"g/changed.ab", "new!"}, {"h/added.ab", "added"}, {"top.ab", "TOP"}};
    for (const auto& files : {first, second}) {
        publish(files, remote());
        // Must come before the update, since it takes the present state as synced. In the second
        // round that is the outcome of the first.
        PowerCut cut(local());
        // Assigning a new value also drops the calls of the round before.
        diskCalls = {.recording = true};
        const End end = update(url());
        diskCalls.recording = false;
        ASSERT_TRUE(end.ok) << end.text;
        // An empty record would give no faults either, hence the search for a known deletion after
        // the loop.
        EXPECT_THAT(cut.faults(diskCalls.made), IsEmpty());
        expectLocalEqualsRemote();
    }
    EXPECT_FALSE(base::fileExists(local() / "g/gone.ab"));
    // The seams saw the deletion.
    EXPECT_TRUE(std::ranges::any_of(diskCalls.made, [](const DiskCall& call) {
        return call.kind == DiskCall::Remove && call.path.ends_with("g/gone.ab");
    }));
}

TEST_F(HotUpdateTest, AFailedOrWrongDownloadLeavesNoVersionAndIsFetchedAgain) {
    publish({{"a.ab", "a"}, {"b.ab", "b"}, {"c.ab", "c"}}, remote());
    base::removePath(remote() / "a.ab");                      // answers 404
    base::writeFile(remote() / "b.ab", "not what is listed"); // a wrong body with status 200

    const End first = update(url());
    EXPECT_FALSE(first.ok);
    EXPECT_THAT(first.text, HasSubstr("失败数量==2"));
    // With the version stored, the next run would find equal versions and stop before it fetched
    // the two files again.
    EXPECT_FALSE(base::fileExists(local() / "ab-version.xen"));
    EXPECT_FALSE(base::fileExists(local() / "b.ab"));
    EXPECT_EQ(base::readFile(local() / "c.ab"), "c");

    base::writeFile(remote() / "a.ab", "a");
    base::writeFile(remote() / "b.ab", "b");
    server.forgetRequests();
    EXPECT_TRUE(update(url()).ok);
    // c.ab is not asked for again, as it arrived intact the first time.
    EXPECT_THAT(fetched(), testing::UnorderedElementsAre("ab-version.xen", "ab-md5List.xen", "a.ab", "b.ab"));
    expectLocalEqualsRemote();
}

TEST_F(HotUpdateTest, AMissingUnsafeOrGarbledListChangesNothing) {
    publish({{"a.ab", "a"}}, remote());
    ASSERT_TRUE(update(url()).ok);
    // Without a new version the update would end at the version check and never reach the list.
    // The failed runs below must not store it either, or the next one would end as up to date and
    // report success.
    base::writeFile(remote() / "ab-version.xen", "2");

    base::removePath(remote() / "ab-md5List.xen");
    End end = update(url());
    EXPECT_FALSE(end.ok);
    EXPECT_THAT(end.text, StartsWith("网络错误，或资源不存在......"));
    EXPECT_EQ(base::readFile(local() / "a.ab"), "a");

    base::writeFile(remote() / "ab-md5List.xen", "\u2588\n\t" + base::md5("x") + "\u25881\u2588../x\n");
    end = update(url());
    EXPECT_FALSE(end.ok);
    EXPECT_EQ(base::readFile(local() / "a.ab"), "a");
    EXPECT_FALSE(base::fileExists(local().parent_path() / "x"));

    // A hotel's network answers for the list with its sign-in page, and a success.
    base::writeFile(remote() / "ab-md5List.xen", "<html><body>Welcome to the hotel network. Please sign in.</body>");
    end = update(url());
    // Taken for a list without entries, the page could have a.ab deleted as no longer listed.
    EXPECT_FALSE(end.ok);
    EXPECT_EQ(base::readFile(local() / "a.ab"), "a");
}

TEST_F(HotUpdateTest, ADamagedLocalListThatNamesAFileOutsideTheFolderDeletesNothingThere) {
    publish({{"a.ab", "a"}}, remote());
    ASSERT_TRUE(update(url()).ok);
    const base::Path beside = local().parent_path() / "beside.txt";
    base::writeFile(beside, "kept");
    Md5List damaged = FileTool::FileMd5DicReadBytes(local().string());
    // The digest matches the file beside the folder, so the entry differs from a sound one in its
    // path alone. The served list does not name it, which makes it a candidate for deletion.
    damaged.set(std::make_shared<Md5File>("../beside.txt", base::md5("kept"), 0, 1));
    base::writeFile(local().string() + FileTool::c_assetsMd5ListBytesName, FileTool::bytesOf(damaged));
    base::writeFile(remote() / "ab-version.xen", "2");

    EXPECT_TRUE(update(url()).ok);
    EXPECT_EQ(base::readFile(beside), "kept");
    EXPECT_EQ(base::readFile(local() / "a.ab"), "a");
}

TEST_F(HotUpdateTest, AForcedCheckComparesTheListsAtTheSameVersion) {
    publish({{"a.ab", "a"}, {"b.ab", "b"}}, remote());
    ASSERT_TRUE(update(url()).ok);
    base::removePath(local() / "b.ab");

    // The unforced run trusts the equal versions and does not notice that b.ab is gone.
    EXPECT_THAT(update(url()).text, StartsWith("版本相同不需要下载"));
    EXPECT_FALSE(base::fileExists(local() / "b.ab"));
    server.forgetRequests();
    EXPECT_TRUE(update(url(), true, true).ok);
    EXPECT_EQ(base::readFile(local() / "b.ab"), "b");
    EXPECT_THAT(fetched(), testing::UnorderedElementsAre("ab-version.xen", "ab-md5List.xen", "b.ab"));
}

TEST_F(HotUpdateTest, ADownloadDeclinedAtThePromptStopsAfterTheDeletions) {
    publish({{"a.ab", "a"}, {"old.ab", "old"}}, remote());
    ASSERT_TRUE(update(url()).ok);
    publish({{"a.ab", "changed"}}, remote());

    // Uses the part directly instead of update(), so that the test can answer the prompt itself.
    const auto run = AssetsUpdatePart::create();
    std::optional<float> asked;
    bool ended = false;
    run->parameter = {.m_persistenceAssetPath = local().string(),
                      .m_networkPath = url(),
                      .onPromptIsDownLoadEvent =
                          [&asked](float megabytes, std::function<void(bool)> answer) {
                              asked = megabytes;
                              answer(false);
                          },
                      .onDownLoadEndEvent = [&ended](auto, bool, const std::string&) { ended = true; }};
    run->CheckVersion();
    runFrames(5);

    // Only a.ab has to be downloaded, and "changed" is seven bytes long.
    EXPECT_EQ(asked, 7.0f / AssetsUpdatePart::mbSize);
    // Declining ends the run without an end event. The outdated a.ab is gone by then as well as
    // the unlisted old.ab, because deletions come before the prompt.
    EXPECT_FALSE(ended);
    EXPECT_FALSE(base::fileExists(local() / "a.ab"));
    EXPECT_FALSE(base::fileExists(local() / "old.ab"));
    EXPECT_TRUE(base::fileExists(local() / "ab-version.xen"));
}

TEST_F(HotUpdateTest, WithoutAUrlThePackagedBundlesAreCopiedOnce) {
    publish({{"ui.bundle", "ui"}, {"art/art.bundle", "art"}}, packaged.path() / "AssetBundles");

    // PowerCut lists this folder, and no update has run yet that could have created it.
    base::createFolder(local());
    PowerCut cut(local());
    diskCalls = {.recording = true};
    End end = update("");
    diskCalls.recording = false;
    // The list and the version that come after the copies must not name a copy that a power cut could leave short.
    EXPECT_THAT(cut.faults(diskCalls.made), IsEmpty());
    EXPECT_TRUE(end.ok);
    EXPECT_EQ(end.text, "拷贝完成");
    EXPECT_EQ(base::readFile(local() / "art/art.bundle"), "art");
    EXPECT_TRUE(base::fileExists(local() / "ab-md5list.bytes"));
    EXPECT_EQ(base::readFile(local() / "ab-version.xen"),
              base::readFile(packaged.path() / "AssetBundles" / "ab-version.xen"));
    EXPECT_THAT(progress, testing::Each(testing::Le(1.0f)));

    end = update("");
    EXPECT_EQ(end.text, "StreamingAssets和沙盒完全相同.不需要拷贝");
}

} // namespace
} // namespace app::AssetsUplate
