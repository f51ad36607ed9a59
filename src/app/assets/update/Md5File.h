// One file of a hot-update list, the ordered list of them, and its fixed-size record in the binary list.
#pragma once

#include "base/Files.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace app::AssetsUplate {

enum class E_FileType : int32_t { unknown = 0, e01_noChange = 1, e02_New = 2, e03_delete = 3 };

class Md5File {
public:
    static constexpr uint32_t c_length = 309;
    static constexpr uint32_t c_progressPosi = 300;
    static constexpr const char* tag = "AssetsUpdatePart.Md5File";

    Md5File(std::string path, std::optional<std::string> md5, int64_t fileSize, uint32_t index)
        : m_path(std::move(path)), m_md5(std::move(md5)), m_fileSize(fileSize), index(index) {}

    const std::string m_path;
    /// Absent when the file could not be read.
    const std::optional<std::string> m_md5;
    const int64_t m_fileSize;
    uint32_t index;
    int64_t o_breakpointProgress = 0;
    E_FileType e_fileType = E_FileType::unknown;

    const std::string& dir() const;
    const std::string& name() const;

    /// Same digest and size; the path takes no part.
    bool operator==(const Md5File& other) const { return m_md5 == other.m_md5 && m_fileSize == other.m_fileSize; }

    /// Writes `nn`'s record at its index; the buffer must hold it.
    static void Write(const Md5File& nn, std::span<uint8_t> bytes);
    static std::shared_ptr<Md5File> Read(std::span<const uint8_t> bytes, uint32_t posi, uint32_t index);
    /// Rewrites the record's progress slot in the binary list's bytes, which the caller then saves.
    static void RefreshProgress(const Md5File& nn, std::span<uint8_t> localBytes);

private:
    void getDir() const;

    mutable std::optional<std::pair<std::string, std::string>> _dirAndName;
};

/// Entries by path, in the order their paths were first added; a later entry of a path replaces it in place.
class Md5List {
public:
    using Entry = std::shared_ptr<Md5File>;

    void set(Entry entry);
    Md5File* find(const std::string& path) const;
    /// The shared entry itself, to be kept in another list; null when the path is not listed.
    Entry entry(const std::string& path) const;
    bool contains(const std::string& path) const { return _positions.contains(path); }
    bool erase(const std::string& path);
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string, size_t> _positions;
};

} // namespace app::AssetsUplate
