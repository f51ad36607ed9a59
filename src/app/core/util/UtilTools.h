// The app's small shared operations: display texts, local paths, colours, arrays, files and measuring.
#pragma once

#include "app/native/score/ConvertUtil.h"
#include "base/Json.h"
#include "base/Math.h"
#include "base/OrderedMap.h"

#include <functional>

namespace engine {
class Node;
class Picture;
class Text;
} // namespace engine

namespace app {

struct UtilTools {
    // Counts, durations and dates. Time stamps are seconds since the Unix epoch, and dates are local.

    /// "999", "1.0k", "1w", "12.3w"
    static std::string convertPlayCount(int count);
    /// "1:05"
    static std::string GetMinuteWithSecond(float second);
    /// A time in a clip as `GetMinuteWithSecond` writes it, or "-:--" while the clip's length is not known (0): before
    /// it has loaded, or when it cannot be loaded.
    static std::string GetClipTime(float second, float clipLength);
    /// By type: 1 "2019/01/31", 2 with the time, 3 "2019-01-31", 4 with the time, 5 "08:00:00", 6 "00:00", any other
    /// "2019.01.31". A text that is no time stamp is logged and gives "".
    static std::string GetTime(std::string_view timeStamp, int type);
    /// A certificate's period. One that has not ended runs until now.
    static std::string calDiplomaTime(int64_t beginTime, int64_t endTime, int type = 0);
    static std::string getDiplomaNumber(std::string_view number, int64_t endTime);
    static uint64_t currentMillisecond();
    /// Units of 100 ns since the year 1.
    static int64_t Ticks();
    static int getTimeStamp();

    // Local paths. Whatever the ids and addresses hold, the result stays inside its folder.

    /// The app data folder with `relativePath`, which begins with "/", appended.
    static std::string appDataPath(std::string_view relativePath = {});
    /// The last segment of an address as a file name; "" when it has none.
    static std::string getLastPath(std::string_view url);
    static std::string getMp3Path(std::string_view url);
    static std::string lessonPath(std::string_view lessonId);
    static std::string demosPath(std::string_view lessonId);
    static std::string URLtoDemoPath(std::string_view url, std::string_view demoId, bool isMp4);
    static std::string lessonFilePath1(std::string_view lessonId, std::string_view url, std::string_view extension);
    /// As above, but relative to the app data folder.
    static std::string lessonLastFilePath(std::string_view lessonId, std::string_view url, std::string_view extension);
    /// Looks for a score as a full path, in the app data folder and among the packaged files; else the demo score.
    static std::string findBgtPath(std::string bgtName);

    // Colours.

    /// As `ColorUtil::hexToColor`, but an empty text gives clear white and a malformed one, silently, red.
    static base::Color hexToColor(std::string_view hex);
    /// "RRGGBBAA"
    static std::string ColorToHex(base::Color color);
    static base::Color getColor(int r, int g, int b, int a);

    // Arrays. Bytes are little-endian.

    static std::string arrToString(const auto& array) { return ConvertUtil::listToString(array); }
    static std::string listToString(const auto& list) { return ConvertUtil::listToString(list); }
    /// These four convert each item, and keep an absent list absent.
    static List<int> byteArrToIntArr(const List<uint8_t>& bytes);
    static List<int> sbyteArrToIntArr(const List<int8_t>& bytes);
    static List<uint8_t> intArrToByteArr(const List<int>& numbers);
    static List<int8_t> intArrToSByteArr(const List<int>& numbers);
    /// These five pack and unpack.
    static List<uint8_t> floatArr2ByteArr(const List<float>& numbers);
    static List<uint8_t> intArr2ByteArr(const List<int>& numbers);
    static List<uint8_t> shortArr2ByteArr(const List<int16_t>& numbers); ///< One zero byte for no numbers.
    static List<float> byteArr2FloatArr(const List<uint8_t>& bytes);
    static List<int> byteArr2IntArr(const List<uint8_t>& bytes);
    /// Keeps every second sample.
    static List<float> convert32to16k(const List<float>& samples);
    /// Both ends are included. Throws `std::out_of_range`.
    static List<int16_t> SplitArray(const List<int16_t>& Source, int StartIndex, int EndIndex);
    /// Whether it can be the denominator of a time signature.
    static bool checkDen(int den);

    // JSON.

    static base::StringMap jsonObjectToDict(const base::Json& object);
    /// Absent for a node that is no array.
    static List<std::string> jsonArrToStringArr(const base::Json& array);
    static List<int> jsonArrToIntArr(const base::Json& array);

    // The screen. Drawing positions are thousandths of it.

    static base::Vec2 convertAbsPos(base::Vec2 position);
    static base::Vec2 convertRelPos(base::Vec2 position);
    static base::Vec2 convertToAbsDrawPos(base::Vec2 position);
    static base::Vec2 convertToRelDrawPos(base::Vec2 position);
    /// The sum of the advances of the characters of `str` in the control's font and size.
    static float GetTextLength(std::string_view str, const engine::Text& text);
    /// Lays the node out at once, and gives the size that its content asks for.
    static base::Vec2 GetPreferredSize(engine::Node& node);
    static float HandleSelfFittingAlongAxis(int axis, engine::Node& node);
    /// What the screen shows in `area`, drawn only as far as the layer that holds `shown`: what lies above it, such as
    /// a banner of the host, is not part of the picture.
    static engine::Picture CaptureCamera(const engine::Node& shown, const base::Rect& area);
    static void SavePNG(const engine::Picture& picture, const std::string& savePath);

    // Diagnostics, at the error level.

    static void DebugLogErr(std::string_view str, bool needTimestamp);
    /// A line a frame; a negative depth means 64.
    static void PrintStack(int deep);

    // Asset-bundle folders and versions.

    static constexpr const char* AssetDir = "AssetBundles";
    static std::string AssetBundleLocalExtractPath();
    static std::string DataPath() { return AssetBundleLocalExtractPath(); }
    static std::string AssetBundlePackagePath();
    static std::string assetBundleFlagFilePath() { return AssetBundleLocalExtractPath() + "/done.flg"; }
    static std::string assetBundleInfoFilePath() { return AssetBundleLocalExtractPath() + "/info.txt"; }
    /// The version of the installed bundles, or else the app's own.
    static std::string localVersion();
    /// Two to four numbers joined by dots, as every version is; anything else from a file or a server is none.
    static bool isVersion(std::string_view text);
    /// -1, 0 or 1. Throws `std::invalid_argument` unless both have two to four numbers.
    static int compareVersion(std::string_view ver1, std::string_view ver2);

    // Files, digests and links.

    static void CreateDirIfNotExists(const std::string& dirFullPath);
    static void deleteFile(const std::string& filePath);
    /// These two keep a text in the app data folder.
    static void saveStringFile(std::string_view strContent, const std::string& fileName);
    static std::string getSavedString(const std::string& fileName);
    /// -1 when there is no such file.
    static int64_t getFileSize(const std::string& filePath);
    /// Sub-folders do not count.
    static int64_t getDirectorySize(const std::string& path);
    /// A packaged text, named with or without its extension. A missing one is logged and gives "".
    static std::string GetTextFromResources(const std::string& path);
    static std::string GetJsonFromLocal(const std::string& path) { return GetTextFromResources(path); }
    /// Throws `std::runtime_error` when the file cannot be read.
    static std::string md5file(const std::string& file);
    static std::string md5String(std::string_view str);
    static std::string base64String(std::string_view str);
    /// Undoes backslash escapes. Throws `std::invalid_argument` for an unknown one.
    static std::string Unicode2String(std::string_view source);
    static bool isHttpLink(std::string_view txt);
    /// By the ending: 1 video, 2 audio, 3 picture, 4 score, 5 subtitles, -1 anything else.
    static int isMediaLink(std::string_view txt);

    // The flashlight, on Android. It works between `initFlashLight` and `releaseAndroidCamera`.

    static constexpr const char* torchModeStr = "torch";
    static constexpr const char* offModeStr = "off";
    /// The host's torch, which the launch connects. Without one the flashlight stays dark.
    static inline std::function<bool()> isHostTorchOn;
    static inline std::function<void(bool on)> switchHostTorch;

    /// Whether it is lit.
    static bool initFlashLight();
    static bool isFlashLightOn();
    static void startFlash();
    static void stopFlash();
    static void releaseAndroidCamera();
};

} // namespace app
