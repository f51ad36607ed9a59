/*
 * Finds the bundle that holds an asset or scene, loads it after the bundles it depends on, and
 * hands out the asset, falling back to the assets packaged with the app. Two text files fill the
 * tables first: the file list creates packages and their entries, then the dependency list links
 * packages to each other. A load goes from the asked path through the entry to its package, and
 * the result is cached under the asked path until it is unloaded. The operations work on a
 * `CatalogueTables` passed in by the caller, and `AssetBundleData` binds them to its own tables
 * and settings.
 */
#include "app/assets/catalogue/AssetBundleData.h"

#include "app/assets/update/FileTool.h"
#include "app/toolkit/log/Log.h"
#include "app/toolkit/text/CString_Extend.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/sound/AudioSource.h"

#include <algorithm>

namespace app {

namespace {

using CoreUtils::Log;

// In the file list only this mark opens a package; in the dependency list either mark does.
constexpr std::string_view block = AssetBundleUtils::bundleMark;
constexpr std::string_view arrow = AssetBundleUtils::dependentMark;

/// The path without its suffix, and the suffix; a scene's is its whole ".scene.xml".
std::pair<std::string, std::string> stemAndSuffix(const std::string& path) {
    if (engine::kindOfPath(path) == AssetKind::Scene)
        return {path.substr(0, path.size() - std::string_view(".scene.xml").size()), "scene.xml"};
    // A dot at the very start is no suffix: ".hidden" stays whole, while "ui/icon.png" gives
    // "ui/icon" and "png".
    const size_t k = path.rfind('.');
    if (k == std::string::npos || k < 1)
        return {path, ""};
    return {path.substr(0, k), path.substr(k + 1)};
}

std::string fileNameOf(const std::string& stem) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole stem is
    // returned.
    return stem.substr(stem.rfind('/') + 1);
}

std::string withoutTab(std::string_view line) {
    return std::string(line.starts_with('\t') ? line.substr(1) : line);
}

/// The packaged name to try for a path below a resources folder: what follows the first "resources/" or
/// "resourcesab" in it, in the path's own case, without its suffix. None when no "Resources/" follows its start.
std::optional<std::string> packagedNameInResources(const std::string& path) {
    // This test minds the case, unlike the split below, and a path that begins with "Resources/"
    // is refused as well.
    if (const size_t at = path.find("Resources/"); at == std::string::npos || at == 0)
        return std::nullopt;
    // For "Assets/Game/Resources/UI/Panel.prefab" the lower-cased path splits into "assets/game/"
    // and "ui/panel.prefab"; the second piece is cut from the original as "UI/Panel.prefab", and
    // without its suffix gives "UI/Panel".
    const std::string lower = base::toLower(path);
    std::string marked = lower;
    // Both markers become a line break, so that one split serves for either; positions in `lower`
    // must match those in `path` for the cut below to hold.
    for (const std::string_view marker : {"resources/", "resourcesab"})
        marked = base::replaceAll(marked, marker, "\n");
    const std::vector<std::string> pieces = base::split(marked, '\n', base::EmptyParts::Drop);
    // The lower-cased piece is found again in the path, to keep its own case.
    std::string name = pieces.size() >= 2 ? path.substr(lower.find(pieces[1]), pieces[1].size()) : path;
    if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0)
        name.resize(dot);
    return name;
}

// The strings and the callback are taken by value because the task outlives the call that starts
// it: references to the caller's arguments would dangle after the first `co_await`. An empty `url`
// means that there is no bundle to fetch and the scene is loaded by name alone.
engine::Task loadSceneTask(std::string url, std::string sceneName, LoadSceneMode mode, bool async,
                           std::function<void()> callback) {
    // A scene bundle is fetched by its file name with ".ab"; the packer writes it without, so both are tried.
    const std::string file = url.starts_with("file://") ? url.substr(std::string_view("file://").size()) : url;
    const bool hasSuffix = !file.empty() && base::fileExists(file + ".ab");
    // Held for the task, as the scene is built from it.
    const std::shared_ptr<engine::AssetBundle> bundle =
        file.empty() ? nullptr : engine::AssetBundle::loadFromCacheOrDownload(hasSuffix ? url + ".ab" : url, 1);
    co_await engine::nextFrame();
    if (!async) {
        mode == LoadSceneMode::Single ? engine::Scenes::load(sceneName) : engine::Scenes::loadAdditive(sceneName);
    } else {
        // The asynchronous way loads additively even for `Single`, so the old scenes stay until
        // the new one is nearly ready; they are then unloaded here by hand, just before the new
        // one is activated.
        engine::Ref<engine::Scene> scene = engine::Scenes::loadAdditive(sceneName);
        // The wait ends at 0.9 and not at 1, since the rest is left to the activation allowed
        // below. A null scene skips both the wait and the activation.
        while (scene && scene->loadProgress() < 0.9f)
            co_await engine::endOfFrame();
        if (scene) {
            if (mode == LoadSceneMode::Single)
                for (const engine::Ref<engine::Scene>& other : engine::Scenes::all())
                    if (other != scene)
                        engine::Scenes::unload(other);
            scene->allowActivation();
        }
        co_await engine::nextFrame();
    }
    // Runs on both ways, also when the asynchronous load gave no scene, so the callback is no
    // proof of success.
    if (callback)
        callback();
}

} // namespace

// Paths differing only in case share one entry, and a path listed again returns the entry it
// already has.
std::shared_ptr<ABObj> ABObj::Get(const std::string& assetsPath, CatalogueTables& data) {
    const auto found = data.m_assetsPath_abDic.find(base::toLower(assetsPath));
    return found != data.m_assetsPath_abDic.end() ? found->second : Init(assetsPath, data);
}

// Creates the entry and files it in the three tables that `Find` searches: by full path, by file
// name and by routing path. The keys are in lower case because they derive from the lower-cased
// `assetsPath`.
std::shared_ptr<ABObj> ABObj::Init(const std::string& path, CatalogueTables& data) {
    auto entry = std::make_shared<ABObj>();
    // Has to come before the `AddRoutingPath` calls, which put `self()` into the lists.
    entry->_self = entry;
    entry->assetsPath = base::toLower(path);
    const auto [stem, suffix] = stemAndSuffix(entry->assetsPath);
    entry->fileName = fileNameOf(stem);
    entry->assetType = engine::kindOfPath(entry->assetsPath);
    // The suffix is both key and value, so `LoadData` reports an unknown type once, however many
    // files have it.
    if (entry->assetType == AssetKind::None)
        AssetBundleUtils::o_unknownTypeDic.set(suffix, suffix);
    entry->isScene = entry->assetType == AssetKind::Scene;
    data.m_assetsPath_abDic[entry->assetsPath] = entry;
    // File names need not be unique, so each one keeps a list, in the order of the file list;
    // `GetAB_list` chooses from it.
    data.m_fileName_abDic[entry->fileName].push_back(entry);
    // The routing path is what follows the folder: with the folder "Assets/Res/", the stem
    // "assets/res/ui/icon" is routed as "ui/icon". An entry may get a route from several folders.
    for (const std::string& folder : data.routingDirArr)
        if (stem.starts_with(base::toLower(folder)))
            entry->AddRoutingPath(stem.substr(folder.size()), data);
    // A middle part counts anywhere but at the start, and its first occurrence decides: were it
    // "/x/", the stem "a/x/b/x/c" would be routed as "b/x/c".
    for (const std::string& middle : midSpiltPathArr)
        if (const size_t at = stem.find(middle); at != std::string::npos && at > 0)
            entry->AddRoutingPath(stem.substr(at + middle.size()), data);
    return entry;
}

// Files that differ only in suffix share a route and stand side by side in its list. The same
// asset is added once, even if two rules give it the same route.
void ABObj::AddRoutingPath(const std::string& routingPath, CatalogueTables& data) {
    std::vector<std::shared_ptr<ABObj>>& list = data.m_loadPath_abDic[routingPath];
    if (std::ranges::none_of(list, [this](const auto& known) { return known->assetsPath == assetsPath; }))
        list.push_back(self());
}

// The entry refers back to its package weakly, as the `lock()` calls of its users show, while the
// package holds its entries in `abList`; the two therefore do not keep each other alive. If
// several packages list an entry, it loads from the last one.
void ABObj::SetParent(const std::shared_ptr<ABPackage>& package) {
    m_abPackage = package;
    if (std::ranges::find(package->abList, self()) == package->abList.end())
        package->abList.push_back(self());
}

// The kind is only a preference. A single candidate is returned whatever its kind, and among
// several the first of the wanted kind wins, or simply the first if none matches or no kind is
// asked for.
std::shared_ptr<ABObj> ABObj::GetAB_list(const std::vector<std::shared_ptr<ABObj>>* list, AssetKind kind) {
    if (!list || list->empty())
        return nullptr;
    if (list->size() == 1)
        return list->front();
    for (const auto& entry : *list)
        if (kind != AssetKind::None && entry->assetType == kind)
            return entry;
    return list->front();
}

// Tries the most exact key first. With "assets/res/" as a routing folder, "assets/res/ui/icon.png"
// is found by "Assets/Res/UI/Icon.png" as full path, by "UI/Icon" as route and by "Icon" as file
// name. The last two tables are keyed without suffix.
std::shared_ptr<ABObj> ABObj::Find(const std::string& path, AssetKind kind, const CatalogueTables& data) {
    const std::string key = base::toLower(path);
    if (const auto found = data.m_assetsPath_abDic.find(key); found != data.m_assetsPath_abDic.end())
        return found->second;
    // Gives a pointer into the table, to spare a copy of the list, or null for an unknown key,
    // which `GetAB_list` takes as no result.
    const auto listOf = [&key](const auto& table) {
        const auto found = table.find(key);
        return found == table.end() ? nullptr : &found->second;
    };
    if (std::shared_ptr<ABObj> routed = GetAB_list(listOf(data.m_loadPath_abDic), kind))
        return routed;
    return GetAB_list(listOf(data.m_fileName_abDic), kind);
}

// The name is looked up as it stands, while `Init` files packages under lower-cased names, so
// callers have to pass it in lower case.
std::shared_ptr<ABPackage> ABPackage::Get(const std::string& name, const CatalogueTables& data) {
    const auto found = data.m_abFileName_abPackageDic.find(name);
    return found == data.m_abFileName_abPackageDic.end() ? nullptr : found->second;
}

// A package that is already known keeps its first `assetsDir`; the one passed here is then
// ignored.
std::shared_ptr<ABPackage> ABPackage::Set(const std::string& name, const std::string& assetsDir,
                                          CatalogueTables& data) {
    std::shared_ptr<ABPackage> known = Get(name, data);
    return known ? known : Init(name, assetsDir, data);
}

std::shared_ptr<ABPackage> ABPackage::Init(const std::string& name, const std::string& assetsDir,
                                           CatalogueTables& data) {
    auto package = std::make_shared<ABPackage>();
    package->abFileName = base::toLower(name);
    package->assetsDir = assetsDir;
    data.m_abFileName_abPackageDic[package->abFileName] = package;
    return package;
}

// Loads the dependencies depth first and the package's own bundle last, so that what it refers to
// is there before it. Calling it again is cheap, as a loaded package returns at once. `tag` is a
// copy that grows along the chain, so the log shows the way that led here.
void ABPackage::LoadAssetBundle(CatalogueTables& data, std::string tag) {
    if (assetBundleObj)
        return;
    tag += "-->" + abFileName;
    // Still set means that this package is further up the same chain. If a needs b and b needs a,
    // the second visit to a logs "-->a-->b-->a" and returns; b then loads, and a after it. Without
    // this test the recursion would never end.
    if (isStartLoadAssetBundle) {
        Log::E(data.packageTag, "依赖文件..循环.........................." + tag);
        return;
    }
    Log::i(data.packageTag, "依赖文件....." + tag);
    isStartLoadAssetBundle = true;
    // A dependency that is not in the catalogue is logged together with all known names, then
    // passed over: the package itself is still loaded.
    for (const std::string& name : relyArr) {
        const std::shared_ptr<ABPackage> dependency = Get(name, data);
        if (!dependency) {
            Log::E(data.packageTag, "当前依赖的ab文件在整个ab列表中 都不存在................name==" + name);
            int number = 0;
            for (const auto& [known, package] : data.m_abFileName_abPackageDic)
                Log::iF(data.packageTag, "ab列表...{0}.............{1}", number++, known);
            continue;
        }
        if (!dependency->assetBundleObj)
            dependency->LoadAssetBundle(data, tag);
    }
    // For a package of scenes only the dependencies are loaded here and `assetBundleObj` stays
    // empty; `loadSceneTask` fetches the scene's own bundle.
    if (!isScenes) {
        const std::string file = data.root() + "/" + abFileName;
        if (base::fileExists(file)) {
            Log::i(data.packageTag, "加载ab=" + abFileName + "..(AB包).........filePath=" + file);
            assetBundleObj = engine::AssetBundle::loadFromFile(file);
        } else {
            Log::Ex(data.packageTag, file + "....小游戏ab包.文件不存在");
        }
    }
    // Cleared however the load ended, so that a package is not taken for a cycle for ever after a missing file.
    isStartLoadAssetBundle = false;
}

// Loads the bundle on first use, so callers need no preparation. Gives null if the bundle could
// not be loaded, which sends `CatalogueOperations::Load` on to the packaged assets.
AssetObject ABPackage::LoadAsset(const std::string& path, AssetKind kind, CatalogueTables& data) {
    LoadAssetBundle(data, "");
    return assetBundleObj ? assetBundleObj->loadAsset(path, kind) : nullptr;
}

// Dropping the pointer matters as much as the unloading: `LoadAssetBundle` returns early while it
// is set, so the bundle could not be loaded again. Dependencies are left alone, and the caller
// unloads them as packages of their own.
void ABPackage::UnLoadAssetBundle() {
    if (assetBundleObj)
        assetBundleObj->unload(true);
    assetBundleObj.reset();
}

// The order is fixed: the file list creates the packages, and the dependency list can only link
// packages that exist. With `extends` set, the new lists are added to the tables instead of
// replacing them.
void ABData::LoadData(CatalogueTables& data) {
    Log::E(data.dataTag, "加载资源库.............LoadData....");
    if (!data.extends) {
        data.m_abFileName_abPackageDic.clear();
        data.m_assetsPath_abDic.clear();
        data.m_loadPath_abDic.clear();
        data.m_fileName_abDic.clear();
    }
    ReadFile(data.root(), AssetBundleUtils::ab_fileListFileName, data, ReadABFileList);
    for (const auto& [suffix, same] : AssetBundleUtils::o_unknownTypeDic)
        Log::E(data.dataTag, "未知类型 。。。。............." + suffix);
    ReadFile(data.root(), AssetBundleUtils::ab_relyFileName, data, ReadABRelyList);
    if (const std::shared_ptr<ABPackage> font = ABPackage::Get("font.ab", data))
        font->LoadAssetBundle(data, "");
}

// Folder and file name are joined as they stand, so one of them has to bring the slash between
// them. A missing file is logged and leaves the tables as they are, since `reader` is not called.
void ABData::ReadFile(const std::string& path, const std::string& fileName, CatalogueTables& data,
                      void (*reader)(const std::vector<std::string>&, CatalogueTables&)) {
    const std::string file = path + fileName;
    Log::i(data.dataTag, "读取配置文件........................." + file);
    const std::optional<std::string> text = base::readTextFile(file);
    if (!text) {
        Log::E(data.dataTag, "配置文件.不存在........................" + file);
        return;
    }
    reader(base::splitLines(*text), data);
}

// A header line is the mark, the bundle's name, the mark again and a folder; the lines after it
// name the assets in that bundle, one each. With the folder "assets/ui/", the line "icon.png"
// becomes "assets/ui/icon.png".
void ABData::ReadABFileList(const std::vector<std::string>& lines, CatalogueTables& data) {
    std::shared_ptr<ABPackage> selected;
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        if (line.starts_with(block)) {
            // The line starts with the mark, so the first piece is the empty text before it; the
            // name is piece 1 and the folder piece 2.
            const std::vector<std::string> pieces = base::split(line, block);
            if (pieces.size() < 3) {
                Log::E(data.dataTag, "错误..........info=" + line + "..");
                continue;
            }
            // A bundle's name is joined to the bundle folder, so it must stay inside it.
            if (!AssetsUplate::FileTool::isSafeRelativePath(pieces[1])) {
                Log::E(data.dataTag, "错误..........info=" + line + "..");
                // With nothing selected, the asset lines under the refused header are skipped too,
                // instead of going to the package before it.
                selected = nullptr;
                continue;
            }
            selected = ABPackage::Set(pieces[1], pieces[2], data);
            continue;
        }
        if (!selected)
            continue;
        // No slash is put in between, so the folder in the header must end with one.
        const std::shared_ptr<ABObj> entry = ABObj::Get(selected->assetsDir + withoutTab(line), data);
        entry->SetParent(selected);
    }
}

// Each header names a package and the lines under it name the bundles it needs. They are gathered
// in `relyDic`, which keeps a repeated name once, and copied into `relyArr`, the list that
// `LoadAssetBundle` walks.
void ABData::ReadABRelyList(const std::vector<std::string>& lines, CatalogueTables& data) {
    std::shared_ptr<ABPackage> selected;
    bool headerKnown = false;
    const auto refresh = [&selected] {
        if (!selected)
            return;
        selected->relyArr.clear();
        for (const auto& [name, empty] : selected->relyDic)
            selected->relyArr.push_back(name);
    };
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        if (line.starts_with(arrow) || line.starts_with(block)) {
            const size_t width = line.starts_with(arrow) ? arrow.size() : block.size();
            const std::shared_ptr<ABPackage> named = ABPackage::Get(line.substr(width), data);
            // Runs before `selected` changes, as it finishes the package whose lines have just
            // ended.
            refresh();
            // The lines under a header that names no known package are skipped, not given to the one before.
            headerKnown = named != nullptr;
            if (named)
                selected = named;
            continue;
        }
        if (selected && headerKnown)
            selected->relyDic.set(withoutTab(line), "");
    }
    // No header follows the last package, so its names are copied here.
    refresh();
}

// Tries the cache, the bundles, the packaged assets under the path as given and last the packaged
// name derived from a resources folder. A path unknown to the catalogue goes straight to the
// packaged assets.
AssetObject CatalogueOperations::Load(CatalogueTables& data, const std::string& path, AssetKind kind) {
    const std::string key = base::toLower(path);
    if (const auto cached = data.assetsPath_memoryObjDic.find(key); cached != data.assetsPath_memoryObjDic.end())
        return cached->second;
    AssetObject object;
    const std::shared_ptr<ABObj> entry = ABObj::Find(path, kind, data);
    // An entry without a living package gives no object here, and the search goes on below.
    if (entry && data.isUseAssetBundleLoad())
        if (const std::shared_ptr<ABPackage> package = entry->m_abPackage.lock())
            object = package->LoadAsset(entry->assetsPath, kind, data);
    Log::i(data.tag, CoreUtils::CString_Extend::S_SetColor(
                         "加载Assets__________" + key + "_____" + (entry ? entry->assetsPath : ""), "996699"));
    // Follows the name being tried, so that a failure is logged with the last one and not with the
    // path asked for.
    std::string used = path;
    if (!object)
        object = engine::BundleAsset::loadPackaged(used, kind);
    if (!object)
        if (std::optional<std::string> name = packagedNameInResources(path)) {
            used = std::move(*name);
            object = engine::BundleAsset::loadPackaged(used, kind);
        }
    if (!object) {
        Log::E(data.tag, "加载失败................path==" + used);
        return nullptr;
    }
    // Only successes are cached, so a path that failed is tried afresh next time. The key is the
    // path as asked, in lower case, so one object may stand under several keys.
    data.assetsPath_memoryObjDic[key] = object;
    SetRefObj(object, data.currRefObjDic, true, true, "fff");
    return object;
}

// Records what a template refers to by building a throwaway copy of its tree and looking through
// the components; objects of other kinds are ignored. The map entries let `UnLoadAssetBundle` find
// these assets later.
void CatalogueOperations::SetRefObj(const AssetObject& object, std::map<AssetObject, std::string>& map,
                                    bool isThoroughDelete, bool, const std::string& tag) {
    if (!object || object->kind() != AssetKind::Template)
        return;
    // A thorough delete tagged "fff" gives "1_fff"; `UnLoadAssetBundle` tests for the prefix "1_",
    // so the two must change together.
    const std::string value = fmt::format("{}_{}", isThoroughDelete ? 1 : 0, tag);
    std::unique_ptr<engine::Node> tree;
    try {
        tree = object->buildTemplate();
    } catch (const std::exception& error) {
        // The template is still handed out; its own build will tell what is wrong with it.
        Log::E("AssetBundleUtils", std::string("引用记录失败: ") + error.what());
    }
    if (!tree)
        return;
    // The art and the sounds that the template's images and audio sources show, inactive ones included, as the
    // loaded bundles hold them. Our fonts come with the app and are no bundle's to unload.
    const auto record = [&map, &value](const std::string& name, AssetKind kind) {
        // The search goes through all loaded bundles without stopping at the first hit: if two
        // hold an asset of this name, both are recorded.
        for (const std::shared_ptr<engine::AssetBundle>& bundle : engine::AssetBundle::allLoaded())
            if (AssetObject referenced = bundle->loadAsset(name, kind))
                map[referenced] = value;
    };
    // The tree is walked with a list of its own instead of recursion, so a deep template does not
    // use up the call stack. The raw pointers stay valid because `tree` owns the nodes until the
    // function ends.
    std::vector<const engine::Node*> pending{tree.get()};
    while (!pending.empty()) {
        const engine::Node* node = pending.back();
        pending.pop_back();
        for (const engine::Component* component : node->components()) {
            if (const auto* image = dynamic_cast<const engine::Image*>(component); image && image->sprite())
                record(image->sprite().name(), AssetKind::Sprite);
            else if (const auto* source = dynamic_cast<const engine::AudioSource*>(component); source && source->clip())
                record(source->clip()->name(), AssetKind::Audio);
        }
        pending.insert(pending.end(), node->children().begin(), node->children().end());
    }
}

// Lets go of the recorded references, the bundles and the cache, in that order. The catalogue
// itself stays, so a later `Load` opens the bundles again without reading the lists anew.
void CatalogueOperations::UnLoadAssetBundle(CatalogueTables& data) {
    Log::E(data.tag, "..UnLoadAssetBundle............");
    for (const auto& [object, value] : data.currRefObjDic) {
        Log::iF(data.tag, ".删除资源_内存对象__tag=={0}_____________{1}______________{2}", value, object->path(),
                object->shortName());
        // A thorough delete lets the object go at once: no cache hands it out again.
        if (value.starts_with("1_"))
            std::erase_if(data.assetsPath_memoryObjDic,
                          [&object](const auto& entry) { return entry.second == object; });
    }
    // Emptied only after the loop above, which still needs the keys and their tags.
    data.currRefObjDic.clear();
    if (data.isUseAssetBundleLoad())
        for (const auto& [name, package] : data.m_abFileName_abPackageDic)
            package->UnLoadAssetBundle();
    // What the cache still held came from the unloaded bundles.
    data.assetsPath_memoryObjDic.clear();
}

namespace {

/// The bundle that holds a scene, loaded; none, with the reason logged, for an empty name or an unknown scene.
std::shared_ptr<ABPackage> loadedScenePackage(CatalogueTables& data, const std::string& sceneName) {
    // An empty name is refused before the search, so that it gets a log message of its own.
    if (sceneName.empty()) {
        Log::E(data.tag, "无法加载...loadPath==null....");
        return nullptr;
    }
    // Asking for the kind `Scene` prefers the scene when other assets share its name.
    const std::shared_ptr<ABObj> entry = ABObj::Find(sceneName, AssetKind::Scene, data);
    const std::shared_ptr<ABPackage> package = entry ? entry->m_abPackage.lock() : nullptr;
    if (!package) {
        Log::E(data.tag, "资源不存在.....无法加载.........loadPath==" + sceneName);
        return nullptr;
    }
    package->LoadAssetBundle(data, "");
    // A package is returned even if some dependency failed to load; such failures are only logged.
    return package;
}

std::string bundleUrl(const CatalogueTables& data, const ABPackage& package) {
    return "file://" + data.root() + "/" + package.abFileName;
}

} // namespace

void CatalogueOperations::LoadScene(CatalogueTables& data, const std::string& sceneName, LoadSceneMode mode,
                                    std::function<void()> callback) {
    Log::i(data.tag, "主项目.加载场景.........." + sceneName);
    if (!data.isUseAssetBundleLoad()) {
        mode == LoadSceneMode::Single ? engine::Scenes::load(sceneName) : engine::Scenes::loadAdditive(sceneName);
        return;
    }
    // The dependencies have to be loaded before the task starts, as the task fetches nothing but
    // the scene's own bundle.
    const std::shared_ptr<ABPackage> package = loadedScenePackage(data, sceneName);
    if (!package)
        return;
    AssetBundleUtils::Host::host().startTask(
        loadSceneTask(bundleUrl(data, *package), sceneName, mode, false, std::move(callback)));
}

void CatalogueOperations::LoadSceneAsync(CatalogueTables& data, const std::string& sceneName, LoadSceneMode mode,
                                         std::function<void(float)>, std::function<void()> callback) {
    Log::i(data.tag, "小游戏.加载场景.........." + sceneName);
    if (!data.isUseAssetBundleLoad()) {
        // The empty address makes the task skip the bundle and load the scene by its name.
        AssetBundleUtils::Host::host().startTask(loadSceneTask("", sceneName, mode, true, nullptr));
        return;
    }
    const std::shared_ptr<ABPackage> package = loadedScenePackage(data, sceneName);
    if (!package)
        return;
    AssetBundleUtils::Host::host().startTask(
        loadSceneTask(bundleUrl(data, *package), sceneName, mode, true, std::move(callback)));
}

// Looks through the cache only, so assets not yet loaded are not found, and an object cached under
// two paths is listed twice.
std::vector<AssetObject> CatalogueOperations::FindObjectsOfTypeAll(const CatalogueTables& data, AssetKind kind) {
    std::vector<AssetObject> found;
    for (const auto& [key, object] : data.assetsPath_memoryObjDic)
        if (object->kind() == kind)
            found.push_back(object);
    return found;
}

void CatalogueOperations::UnloadAsset(CatalogueTables& data, const AssetObject& object) {
    // Compares the objects and not the keys, as the same object may be cached under, say,
    // "ui/icon" and "icon", and one key left over would still hand it out.
    std::erase_if(data.assetsPath_memoryObjDic, [&object](const auto& entry) { return entry.second == object; });
    data.currRefObjDic.erase(object);
}

AssetBundleData::AssetBundleData() : assetBundlRootPath(CatalogueTables::persistentFolder()) {
    tables.tag = _tag;
    tables.dataTag = "MainAssetsManager.ABData";
    tables.packageTag = "MainAssetsManager.ABPackage";
    // These functions read the members at each call, so a later change of the root path or the
    // switch takes effect at once. They hold `this`, so the tables must not outlive this object or
    // be used from a copy of it.
    tables.root = [this] { return assetBundlRootPath; };
    tables.isUseAssetBundleLoad = [this] { return isUseAssetBundleLoad; };
    tables.routingDirArr = CatalogueTables::bundleResourceFolders;
}

// Has to run before assets can come from bundles: with empty tables `Load` finds no entry and
// tries only the packaged assets.
void AssetBundleData::Init() {
    ABData::LoadData(tables);
}

AssetObject AssetBundleData::Load(const std::string& path, AssetKind kind) {
    return CatalogueOperations::Load(tables, path, kind);
}

AssetObject AssetBundleData::GetBuiltinResource(AssetKind kind, const std::string& path) {
    // Goes past the catalogue and the cache, so the object is not recorded and
    // `FindObjectsOfTypeAll` does not list it on account of this call.
    return engine::BundleAsset::loadPackaged(path, kind);
}

std::vector<AssetObject> AssetBundleData::FindObjectsOfTypeAll(AssetKind kind) const {
    return CatalogueOperations::FindObjectsOfTypeAll(tables, kind);
}

void AssetBundleData::UnloadAsset(const AssetObject& object) {
    CatalogueOperations::UnloadAsset(tables, object);
}

void AssetBundleData::LoadScene(const std::string& sceneName, LoadSceneMode mode, std::function<void()> callback) {
    CatalogueOperations::LoadScene(tables, sceneName, mode, std::move(callback));
}

void AssetBundleData::LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode,
                                     std::function<void(float)> progress, std::function<void()> callback) {
    CatalogueOperations::LoadSceneAsync(tables, sceneName, mode, std::move(progress), std::move(callback));
}

void AssetBundleData::UnLoadAssetBundle() {
    CatalogueOperations::UnLoadAssetBundle(tables);
}

} // namespace app
