/*
 * Converts list entries to and from fixed-length binary records, and keeps the entries in a list
 * that can be searched by path. A record's position follows from its entry's number, so that
 * number has to match the place in the buffer when a record is written or its progress is updated.
 * The list pairs a vector, which holds the order, with a map from path to position, and changes to
 * one must be carried over to the other.
 */
#include "app/assets/update/Md5File.h"

#include "app/assets/update/BytesUtils.h"
#include "app/toolkit/log/Log.h"
#include "base/Log.h"

namespace app::AssetsUplate {

namespace {

// A record is 258 bytes of path, 34 of digest, 8 of size, 8 of progress and 1 of type, 309 in all;
// the progress starts at 258 + 34 + 8 = 300. A changed slot needs both header constants changed
// too, and lists already saved would no longer fit.
constexpr uint32_t pathSlot = 258, digestSlot = 34;

} // namespace

// Splits at the last slash: "ui/icons/x.ab" gives "ui/icons" and "x.ab", and a path without one
// gets an empty folder. The path is const, so the stored pair never goes stale.
void Md5File::getDir() const {
    const size_t k = m_path.rfind('/');
    if (k == std::string::npos || k < 1)
        _dirAndName.emplace("", m_path);
    else
        _dirAndName.emplace(m_path.substr(0, k), m_path.substr(k + 1));
}

const std::string& Md5File::dir() const {
    if (!_dirAndName)
        getDir();
    return _dirAndName->first;
}

const std::string& Md5File::name() const {
    if (!_dirAndName)
        getDir();
    return _dirAndName->second;
}

void Md5File::Write(const Md5File& nn, std::span<uint8_t> bytes) {
    uint32_t position = nn.index * c_length;
    CoreUtils::Log::iF(std::to_string(nn.index),
                       "写入文件信息到bytes......index=={}........posi=={}......path=={}......totalLength=={}",
                       nn.index, position, nn.m_path, bytes.size());
    BytesUtils::Write(bytes, position, pathSlot, nn.m_path, tag);
    BytesUtils::Write(bytes, position, digestSlot, nn.m_md5, tag);
    BytesUtils::Write(bytes, position, nn.m_fileSize);
    // A full record starts with no progress, whatever the entry holds; RefreshProgress() is what
    // stores it.
    BytesUtils::Write(bytes, position, int64_t{0});
    BytesUtils::Write(bytes, position, static_cast<uint8_t>(static_cast<int32_t>(nn.e_fileType) & 0xFF));
}

// Fields are read in the order Write() lays them down. Each has its own statement because reading
// moves the position, and C++ does not fix the order in which call arguments are evaluated.
std::shared_ptr<Md5File> Md5File::Read(std::span<const uint8_t> bytes, uint32_t posi, uint32_t index) {
    std::string path = BytesUtils::ReadString(bytes, posi, pathSlot, tag);
    CoreUtils::Log::iF(tag, "读取..信息bytes....index=={}........posi=={}......path=={}......totalLength=={}", index,
                       posi, path, bytes.size());
    std::string md5 = BytesUtils::ReadString(bytes, posi, digestSlot, tag);
    const int64_t size = BytesUtils::ReadInt64(bytes, posi);
    auto entry = std::make_shared<Md5File>(std::move(path), std::move(md5), size, index);
    entry->o_breakpointProgress = BytesUtils::ReadInt64(bytes, posi);
    entry->e_fileType = static_cast<E_FileType>(BytesUtils::ReadByte(bytes, posi));
    return entry;
}

// Entry 2 has its progress at 2 * 309 + 300 = 918. The eight bytes must fit the buffer, or nothing
// is written.
void Md5File::RefreshProgress(const Md5File& nn, std::span<uint8_t> localBytes) {
    uint32_t position = nn.index * c_length + c_progressPosi;
    CoreUtils::Log::iF(tag, "写入进度....{}.....index=={}......posi=={}.......Length=={}", nn.m_path, nn.index,
                       position, localBytes.size());
    if (position + 8 > localBytes.size()) {
        CoreUtils::Log::EF(tag, "记录不存在....index=={}", nn.index);
        return;
    }
    BytesUtils::Write(localBytes, position, nn.o_breakpointProgress);
}

void Md5List::set(Entry entry) {
    // The current size is the position a new path will get; for a known path the map keeps its old
    // position, and the entry there is replaced.
    const auto [found, isNew] = _positions.try_emplace(entry->m_path, _entries.size());
    if (isNew)
        _entries.push_back(std::move(entry));
    else
        _entries[found->second] = std::move(entry);
}

// The plain pointer does not keep the entry alive; use entry() to hold on to it.
Md5File* Md5List::find(const std::string& path) const {
    return entry(path).get();
}

Md5List::Entry Md5List::entry(const std::string& path) const {
    const auto found = _positions.find(path);
    return found == _positions.end() ? nullptr : _entries[found->second];
}

bool Md5List::erase(const std::string& path) {
    const auto found = _positions.find(path);
    if (found == _positions.end())
        return false;
    const size_t position = found->second;
    _positions.erase(found);
    _entries.erase(_entries.begin() + static_cast<ptrdiff_t>(position));
    // The vector closed the gap, so later positions move down by one: without the first of three
    // entries, 1 and 2 become 0 and 1. The entries' own numbers stay, as they refer to places in
    // the binary list.
    for (auto& [key, at] : _positions)
        if (at > position)
            --at;
    return true;
}

} // namespace app::AssetsUplate
