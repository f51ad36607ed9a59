/*
 * Holds the players' settings in memory as key-value sets and carries them to and from one text
 * file per game and player. The gets, sets and deletions go through current(), which makes the
 * instance, hooks it to the host monitor and loads the current player's set if it is not in memory
 * yet. Changes then wait in memory for a save, which a pause, the quit or a deletion sets off. The
 * state is static and shared: the current game and player names select the set, so after a switch
 * of either the same key may give another value.
 */
#include "app/toolkit/store/CPlayerPrefs.h"

#include "app/toolkit/log/Log.h"
#include "app/toolkit/tasks/CHostMonitor.h"

#include <cerrno>

using namespace engine;

namespace app::ToolkitUtils {

using CoreUtils::Log;

namespace {

/// The monitor that the store listens to. A new one, made after the old was destroyed, is listened to again.
Ref<CHostMonitor> listenedTo;

} // namespace

CPlayerPrefs::CPlayerPrefs() {
    Log::i(tag, "C_PlayerPrefs____注册保存事件____");
}

void CPlayerPrefs::listenToTheHost() {
    // GetInstance() comes here each time, so this return keeps one monitor from getting the
    // listeners twice, which would save twice at every pause.
    if (listenedTo)
        return;
    CHostMonitor& monitor = CHostMonitor::GetInstance();
    listenedTo = monitor;
    monitor.d_OnApplicationPauseEvent.add([](bool paused) {
        // The end of a pause raises the same event with false and needs no save. The monitor also
        // sends a lost focus as true.
        if (paused)
            Save();
    });
    // A desktop app may quit with neither a pause nor a focus loss before it.
    monitor.d_ApplicationQuit.add([] { Save(); });
}

CPlayerPrefs& CPlayerPrefs::GetInstance() {
    // The constructor is private, so std::make_unique could not reach it.
    if (!_instance)
        _instance.reset(new CPlayerPrefs());
    listenToTheHost();
    return *_instance;
}

void CPlayerPrefs::S_Init() {
    if (!loaded(_currentPlayerId))
        S_ReadData(_currentPlayerId);
}

// Matches the game as well as the player, since a set of an earlier game that failed to save may
// still be here under the same id. The pointer leads into the vector: use it before dataDic grows
// or shrinks.
CPlayerPrefs::LoadedData* CPlayerPrefs::loadedEntry(std::string_view playerId) {
    const auto found = std::ranges::find_if(dataDic, [playerId](const LoadedData& entry) {
        return entry.game == _currentGameName && entry.playerId == playerId;
    });
    return found == dataDic.end() ? nullptr : &*found;
}

C_M4Data* CPlayerPrefs::loaded(std::string_view playerId) {
    LoadedData* entry = loadedEntry(playerId);
    return entry ? entry->data.get() : nullptr;
}

C_M4Data& CPlayerPrefs::loadedOrNew(std::string_view playerId) {
    if (C_M4Data* data = loaded(playerId))
        return *data;
    // Growing the vector may move the entries, but each set sits behind a unique_ptr, so
    // references to sets handed out earlier still hold.
    return *dataDic.emplace_back(_currentGameName, std::string(playerId), std::make_unique<C_M4Data>()).data;
}

C_M4Data& CPlayerPrefs::current() {
    GetInstance().S_Init();
    // Not null here: S_Init() has just seen to the set, and S_ReadData() adds an empty one even
    // where there is no file.
    return *loaded(_currentPlayerId);
}

const std::string& CPlayerPrefs::currentPlayerId() {
    GetInstance();
    return _currentPlayerId;
}

namespace {

// Each map is searched alone, so the type matters as much as the key: after SetLong("a", 5), with
// no double stored under "a", GetDouble("a", 1) gives 1.
template <class Map, class Value>
Value valueIn(const Map& map, std::string_view key, Value defaultValue) {
    const auto found = map.find(key);
    return found == map.end() ? defaultValue : Value(found->second);
}

// The key is looked up as a view first, so that a std::string is built only for a key that is new.
template <class Map, class Value>
void setIn(Map& map, std::string_view key, Value value) {
    if (const auto found = map.find(key); found != map.end())
        found->second = std::move(value);
    else
        map.emplace(std::string(key), std::move(value));
}

template <class Map>
void eraseIn(Map& map, std::string_view key) {
    if (const auto found = map.find(key); found != map.end())
        map.erase(found);
}

/// The text of a player's file; none while it has none, which is no error.
std::optional<std::string> savedText(const std::string& file) {
    return base::fileExists(file) ? base::readFile(file) : std::nullopt;
}

} // namespace

int64_t CPlayerPrefs::GetLong(std::string_view key, int64_t defaultValue) {
    return valueIn(current().longDic, key, defaultValue);
}

double CPlayerPrefs::GetDouble(std::string_view key, double defaultValue) {
    return valueIn(current().doubleDic, key, defaultValue);
}

std::string CPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return valueIn(current().stringDic, key, std::string(defaultValue));
}

bool CPlayerPrefs::HasKey(std::string_view key) {
    const C_M4Data& data = current();
    return data.longDic.contains(key) || data.doubleDic.contains(key) || data.stringDic.contains(key);
}

void CPlayerPrefs::SetLong(std::string_view key, int64_t value) {
    setIn(current().longDic, key, value);
}

void CPlayerPrefs::SetDouble(std::string_view key, double value) {
    setIn(current().doubleDic, key, value);
}

void CPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    setIn(current().stringDic, key, std::string(value));
}

void CPlayerPrefs::DeleteKey(std::string_view key) {
    C_M4Data& data = current();
    eraseIn(data.longDic, key);
    eraseIn(data.doubleDic, key);
    eraseIn(data.stringDic, key);
    Save();
}

void CPlayerPrefs::DeleteAll() {
    C_M4Data& data = current();
    data.longDic.clear();
    data.doubleDic.clear();
    data.stringDic.clear();
    Save();
}

base::Saved CPlayerPrefs::Save() {
    base::Saved first;
    // A failure does not end the loop: of sets A, B and C, where B and C fail, A is written and
    // B's error is returned.
    for (LoadedData& entry : dataDic)
        if (const base::Saved saved = save(entry); !saved && first)
            first = saved;
    return first;
}

base::Saved CPlayerPrefs::Save(const std::string& playerId) {
    LoadedData* entry = loadedEntry(playerId);
    if (!entry) {
        Log::EF(tag, "{0}..无法保存数据.玩家数据不存在...", playerId);
        return base::Saved(ENOENT);
    }
    return save(*entry);
}

base::Saved CPlayerPrefs::save(LoadedData& entry) {
    // S_GetDataPath() builds paths under the current game only, so a kept set of an earlier game
    // must take its path from dataPathOf(), or it would land in the wrong game's folder.
    const std::string file =
        entry.game == _currentGameName ? S_GetDataPath(entry.playerId) : dataPathOf(entry.game, entry.playerId);
    Log::i(tag, "C_PlayerPrefs保存路径___" + file);
    const base::Saved saved = base::writeFile(file, entry.data->S_GetDataString());
    // Every pause saves again: the log hears of a file that cannot be written once, not at each of them.
    if (saved)
        entry.saveFailed = false;
    else if (!std::exchange(entry.saveFailed, true))
        Log::EF(tag, "C_PlayerPrefs保存失败___{0}", file);
    return saved;
}

C_M4Data& CPlayerPrefs::S_ReadData(const PlayerId& playerId) {
    const std::string id = playerId.value_or(_currentPlayerId);
    const std::string file = S_GetDataPath(id);
    const std::optional<std::string> text = savedText(file);
    if (text)
        Log::i(tag, "C_PlayerPrefs读取数据___" + *text);
    // S_Read() merges: values in the file overwrite those in memory, while keys that the file
    // lacks stay as they are. Without a file the set is just left as it is, or added empty.
    _currentData = &loadedOrNew(id);
    if (text)
        _currentData->S_Read(*text);
    return *_currentData;
}

std::string CPlayerPrefs::dataPathOf(std::string_view game, std::string_view playerId) {
    // Player "7" of game "G01" gets G01/C_PlayerPrefs/7.txt below the data folder.
    return fmt::format("{0}/{1}/C_PlayerPrefs/{2}.txt", C_Path::o_dataPath(), game, playerId);
}

std::string CPlayerPrefs::S_GetDataPath(const PlayerId& playerId) {
    const std::string id = playerId.value_or(_currentPlayerId);
    const std::string file = dataPathOf(_currentGameName, id);
    // The folder is looked at once at the start and once after a change of game or player.
    // pathIsUpdate stays set until the current player's own path is asked for; another player's
    // path does not clear it.
    if (id == _currentPlayerId && pathIsUpdate) {
        const std::string folder = base::Path(file).parent_path().string();
        if (!base::folderExists(folder)) {
            base::createFolder(folder);
            // Nothing sets this back during the run. The folder lies under the game name, so a
            // game without a folder sets it too.
            _isNewDevice = true;
        }
        Log::iF(tag, "当前设备____isNewDevice={0}____{1}", _isNewDevice ? "True" : "False", file);
        path = file;
        pathIsUpdate = false;
    }
    return file;
}

C_M4Data& CPlayerPrefs::currentData() {
    GetInstance();
    if (C_M4Data* data = loaded(_currentPlayerId)) {
        _currentData = data;
        // A loaded but empty set is read again, in case its file has gained contents since.
        if (data->empty())
            S_ReadData(_currentPlayerId);
        return *_currentData;
    }
    return S_ReadData(_currentPlayerId);
}

void CPlayerPrefs::S_SetGameName(std::string_view name) {
    GetInstance().S_Init();
    if (name == _currentGameName)
        return;
    // The sets are written to the old game's files before they are dropped; one that cannot be written yet is kept.
    Save();
    // This compares with the old name, so it has to run before _currentGameName changes.
    std::erase_if(dataDic, [](const LoadedData& entry) { return entry.game == _currentGameName && !entry.saveFailed; });
    // The set it pointed to may just have been erased.
    _currentData = nullptr;
    _currentGameName = name;
    Log::iF(tag, "C_PlayerPrefs___切换游戏名称___________{0}___", name);
    pathIsUpdate = true;
}

void CPlayerPrefs::S_SetPlayerId(std::string_view playerId) {
    GetInstance().S_Init();
    if (playerId == _currentPlayerId)
        return;
    // The old player's set stays loaded and is still written by Save(), so a switch back finds its
    // values in memory.
    _currentPlayerId = playerId;
    Log::iF(tag, "C_PlayerPrefs___切换玩家Id___________{0}___", playerId);
    pathIsUpdate = true;
    // Called for its side effects: it makes a missing folder now and so settles isNewDevice().
    S_GetDataPath();
}

void CPlayerPrefs::S_SetDefaultPlayerId(std::string_view playerId) {
    // A set already in memory is used as it is, because reading the file over it would undo
    // changes not saved yet.
    C_M4Data& data = loaded(e_startData) ? *loaded(e_startData) : S_ReadData(std::string(e_startData));
    data.stringDic[c_playerId] = std::string(playerId);
    Save(e_startData);
}

std::string CPlayerPrefs::S_GetDefaultPlayerId() {
    C_M4Data saved;
    if (const std::optional<std::string> text = savedText(S_GetDataPath(std::string(e_startData))))
        saved.S_Read(*text);
    return valueIn(saved.stringDic, c_playerId, std::string("0"));
}

} // namespace app::ToolkitUtils
