// The hot update's three list files: the version file, the text list published beside the bundles, and the binary
// list kept in the local copy; building, writing, reading and comparing them.
#pragma once

#include "app/assets/update/Md5File.h"

namespace app::AssetsUplate {

struct FileTool {
    static constexpr const char* c_assetsVersionName = "/ab-version.xen";
    static constexpr const char* c_assetsMd5ListName = "/ab-md5List.xen";
    static constexpr const char* c_assetsMd5ListBytesName = "/ab-md5list.bytes";
    static constexpr const char* c_mxen = ".xen";
    static constexpr const char* tag = "AssetsUpdatePart.FileTool";
    static const std::vector<std::string> ignoreSuffix;

    /// A path from a list that may be joined to the local folder: relative, without ".." parts, either slash.
    static bool isSafeRelativePath(std::string_view path);

    /// None, with `length` 3, when the file cannot be read.
    static std::optional<std::string> GetMD5HashFromFile(const std::string& fullPath, int64_t& length);
    /// Every file below the folder but the list files themselves. None when one cannot be read.
    static std::optional<Md5List> GetMd5Dic(const std::string& dir);
    static std::string GetVersionTime();

    static bool FileMd5DicSaveToTxt(const Md5List& fileDataDic, const std::string& version, std::string saveDir);
    /// Numbers the entries 0 to count − 1 first, so that every record has its place. Empty when it could not be saved.
    static std::string FileMd5DicSaveToBytes(const Md5List& list, std::string saveDir);
    /// Builds the binary list's bytes, numbering the entries as it goes.
    static base::Bytes bytesOf(const Md5List& list);

    static Md5List FileMd5DicReadBytes(const std::string& path);
    /// A record whose path is unsafe is left out, as a file the list does not name.
    static Md5List readBytes(std::span<const uint8_t> bytes);
    /// None when a size is no number, a path is unsafe, or text has no line of a list at all; a byte-order mark in
    /// front is dropped.
    static std::optional<Md5List> FileMd5DicReadTxt(std::string_view data);
    static std::optional<Md5List> FileMd5DicReadTxt(const std::vector<std::string>& lineArr);
    static std::optional<Md5List> FileMd5DicReadTxt_File(const std::string& assetsDir);
    static std::optional<Md5List> FileMd5DicReadTxt_www(std::string assetsDir);

    /// Waits on the calling thread; none when loading failed.
    static std::optional<std::string> WWWGetText(const std::string& path);
    static bool WWWCopyFile(const std::string& targetPath, const std::string& sourceName);
    static std::string WWWFilePathFix(const std::string& path) { return path; }

    /// What differs: the entries to download in `newCfg`'s order, then those to delete in `oldCfg`'s.
    static Md5List CheckMd5Change(const Md5List& newCfg, const Md5List& oldCfg, Md5List& noChangeCfg);
    /// The developer's list builder: lists the folder and writes its text list and version file. None when a file
    /// cannot be read.
    static std::optional<Md5List> CreatAssetsConfigExe(const std::string& assetsDir, bool isTest);
};

} // namespace app::AssetsUplate
