// A key-value settings store that keeps its data in text files of the app data folder, one file per player id, grouped
// under a game name. Values change in memory; files are written on a pause, a focus loss or the quit, on deletions
// and on explicit saves.
#pragma once

#include "app/toolkit/store/C_M4Data.h"
#include "base/Files.h"

#include <memory>
#include <optional>
#include <vector>

namespace app::ToolkitUtils {

class CHostMonitor;

/// Everything is static but `S_Init`, and runs on the UI thread.
class CPlayerPrefs {
public:
    static constexpr const char* tag = "CPlayerPrefs";
    /// The data set in use while no player id was set.
    static constexpr const char* e_startData = "defData";
    /// The key under which "defData" names the default player.
    static constexpr const char* c_playerId = "c_playerId";

    using PlayerId = std::optional<std::string>;

    /// Made on first use, when it starts saving on every pause and at the quit.
    static CPlayerPrefs& GetInstance();

    static const std::string& currentPlayerId();
    static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
    static double GetDouble(std::string_view key, double defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    /// In any of the three maps.
    static bool HasKey(std::string_view key);
    /// These change the memory only.
    static void SetLong(std::string_view key, int64_t value);
    static void SetDouble(std::string_view key, double value);
    static void SetString(std::string_view key, std::string_view value);
    /// From all three maps; then saves every loaded data set.
    static void DeleteKey(std::string_view key);
    /// Empties the current player's data set; then saves every loaded one.
    static void DeleteAll();

    /// Every loaded data set to its own file, in the order they were loaded; the first failure, if any. A set that
    /// cannot be written stays in memory for the next save, and its failure is logged once until it is saved.
    static base::Saved Save();
    /// A data set that was never loaded is logged and not written.
    static base::Saved Save(const std::string& playerId);

    /// Reads the file of that player (the current one by default) over its data set, and makes that set current.
    static C_M4Data& S_ReadData(const PlayerId& playerId = {});
    static std::string S_GetDataPath(const PlayerId& playerId = {});
    /// The current player's data set, read from its file when it is not loaded or is empty.
    static C_M4Data& currentData();

    /// Saves and forgets every loaded data set first, so that no game's values reach another game's files. A set that
    /// could not be saved is kept, under its own game, for the saves after.
    static void S_SetGameName(std::string_view name);
    static void S_SetPlayerId(std::string_view playerId);
    /// Recorded in "defData", which is saved at once.
    static void S_SetDefaultPlayerId(std::string_view playerId);
    /// As saved in the file of "defData"; "0" when none is. Loaded data sets are left as they are.
    static std::string S_GetDefaultPlayerId();

    /// Loads the current player's data set when it is not loaded.
    void S_Init();

    static const std::string& currentGameName() { return _currentGameName; }
    /// Whether the store's folder had to be made.
    static bool isNewDevice() { return _isNewDevice; }

private:
    CPlayerPrefs();

    /// A data set with the game that it belongs to.
    struct LoadedData {
        std::string game;
        std::string playerId;
        std::unique_ptr<C_M4Data> data;
        /// Its last save failed, and that was logged.
        bool saveFailed = false;
    };

    /// Of the current game.
    static LoadedData* loadedEntry(std::string_view playerId);
    static C_M4Data* loaded(std::string_view playerId);
    static base::Saved save(LoadedData& loaded);
    static std::string dataPathOf(std::string_view game, std::string_view playerId);
    static C_M4Data& loadedOrNew(std::string_view playerId);
    /// The current player's data set, loaded if needed.
    static C_M4Data& current();
    static void listenToTheHost();

    static inline std::unique_ptr<CPlayerPrefs> _instance;
    static inline std::string path;
    static inline bool pathIsUpdate = true;
    static inline C_M4Data* _currentData = nullptr;
    static inline std::string _currentGameName = "G01";
    static inline std::string _currentPlayerId = e_startData;
    /// In the order they were loaded; the sets stay where they are while more are added. Only the sets of other games
    /// that could not be saved belong to a game but the current one.
    static inline std::vector<LoadedData> dataDic;
    static inline bool _isNewDevice = false;
};

} // namespace app::ToolkitUtils
