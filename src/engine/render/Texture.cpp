/*
 * Holds pixels, or just the size of a rendered target, behind shared handles, and records what
 * changes in them. Changes to pixels go through markChanged(), which queues the parts to send
 * until takeChangedParts() collects them. Both these and rendered changes reach remember(), which
 * raises the revision and logs the area in texture coordinates. Those who drew an earlier revision
 * can then ask whether an area has changed since. The records and the table of living textures are
 * shared without a lock.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine {

// The table of living textures holds plain pointers, so it keeps nothing alive; the destructor
// takes the entry out. Sharing from `this` lets fromId() join the existing owners.
struct Texture::Data : std::enable_shared_from_this<Data> {
    /// Never destroyed, because textures in static storage may go last.
    static std::unordered_map<int, Data*>& living() {
        static auto& all = *new std::unordered_map<int, Data*>;
        return all;
    }

    explicit Data(Picture first) : picture(std::move(first)) { living()[id] = this; }
    ~Data() { living().erase(id); }

    static inline int lastId = 0;
    // Counts from 1, which leaves 0 as the id of no texture.
    const int id = ++lastId;
    Picture picture;
    uint64_t revision = 0;
    // In pixels with rows from the top, clipped to the picture, and no two parts share a row.
    std::vector<Part> changed;
    /// The latest changes, each with the revision it made and where it lies in texture coordinates.
    std::deque<std::pair<uint64_t, Rect>> recent;
    // For a picture, unset until isOpaque() first scans it.
    std::optional<bool> opaque;
    /// The size of a rendered texture, which has no picture.
    std::optional<PixelSize> rendered;
};

Texture::Texture(Picture picture) : _data(std::make_shared<Data>(std::move(picture))) {}

Texture Texture::decode(std::string_view bytes) {
    auto picture = Picture::decode(bytes);
    return picture ? Texture(std::move(*picture)) : Texture();
}

Texture Texture::load(const std::filesystem::path& file) {
    auto picture = Picture::load(file);
    return picture ? Texture(std::move(*picture)) : Texture();
}

Texture Texture::fromId(int id) {
    Texture texture;
    if (const auto found = Data::living().find(id); found != Data::living().end())
        texture._data = found->second->shared_from_this();
    return texture;
}

// An empty picture still creates a record, which can then carry the size. It counts as see-through
// until setRenderedOpaque() says otherwise.
Texture Texture::rendered(PixelSize size) {
    Texture texture{Picture()};
    texture._data->rendered = size;
    texture._data->opaque = false;
    return texture;
}

PixelSize Texture::pixelSize() const {
    if (!_data)
        return PixelSize(0);
    return _data->rendered ? *_data->rendered : _data->picture.size();
}

bool Texture::isRendered() const {
    return _data && _data->rendered;
}

// Only the revision and the log move on; there are no pixels in memory to queue for sending.
void Texture::markRendered() const {
    remember({{0, 0}, pixelSize()});
}

void Texture::markRendered(PixelSize min, PixelSize max) const {
    remember({glm::max(min, PixelSize(0)), glm::min(max, pixelSize())});
}

int Texture::id() const {
    return _data ? _data->id : 0;
}

const Picture& Texture::picture() const {
    static const Picture none;
    return _data ? _data->picture : none;
}

uint64_t Texture::revision() const {
    return _data ? _data->revision : 0;
}

void Texture::setRenderedOpaque(bool opaque) const {
    if (_data && _data->rendered)
        _data->opaque = opaque;
}

// A picture that has changed since its creation counts as not opaque without another scan. The
// stored answer therefore belongs to the first picture alone and cannot go stale.
bool Texture::isOpaque() const {
    if (_data && _data->rendered)
        return _data->opaque.value_or(false);
    if (!_data || _data->revision != 0)
        return false;
    if (!_data->opaque) {
        const Picture& picture = _data->picture;
        bool opaque = !picture.empty();
        for (int y = 0; opaque && y < picture.height(); ++y)
            opaque = std::ranges::all_of(picture.row(y), [](Pixel pixel) { return pixel.a == 255; });
        _data->opaque = opaque;
    }
    return *_data->opaque;
}

// Looks at the revisions after `earlier` up to and including `later`. When the log cannot tell,
// the answer is true, which costs a needless redraw rather than leaving old pixels on show.
bool Texture::changedWithin(const Rect& uv, uint64_t earlier, uint64_t later) const {
    if (earlier == later)
        return false;
    if (!knowsChangesBetween(earlier, later))
        return true;
    // Sampling between texels reaches half of one beyond the coordinates.
    const Vec2 texel = 1.0f / glm::max(size(), Vec2(1));
    const Rect reach{uv.min - texel, uv.max + texel};
    return std::ranges::any_of(_data->recent, [&](const auto& change) {
        const auto& [revision, part] = change;
        return revision > earlier && revision <= later && part.min.x < reach.max.x && reach.min.x < part.max.x &&
               part.min.y < reach.max.y && reach.min.y < part.max.y;
    });
}

Rect Texture::changedBetween(uint64_t earlier, uint64_t later) const {
    const Rect whole{{0, 0}, {1, 1}};
    if (earlier == later)
        return {};
    if (!knowsChangesBetween(earlier, later))
        return whole;
    Rect changed;
    for (const auto& [revision, part] : _data->recent)
        if (revision > earlier && revision <= later)
            changed = changed.empty() ? part : Rect{glm::min(changed.min, part.min), glm::max(changed.max, part.max)};
    if (changed.empty())
        return {};
    const Vec2 texel = 1.0f / glm::max(size(), Vec2(1));
    return Rect{changed.min - texel, changed.max + texel}.intersection(whole);
}

// Revisions in the log follow one another without gaps, so it suffices that the oldest is no later
// than `earlier` + 1. At revision 100 the 64 kept entries start at 37, so changes since 36 are
// known and those since 35 are not.
bool Texture::knowsChangesBetween(uint64_t earlier, uint64_t later) const {
    // The first picture alone is drawn from mipmaps.
    return _data && earlier <= later && earlier != 0 && !_data->recent.empty() &&
           _data->recent.front().first <= earlier + 1;
}

void Texture::setPicture(Picture picture) const {
    // The new picture must be in place first, because markChanged() clips to the size it finds
    // there.
    data().picture = std::move(picture);
    markChanged({{0, 0}, data().picture.size()});
}

void Texture::setPixels(PixelSize size, std::span<const uint8_t> bytes, PixelOrder order) const {
    // Checked before anything is altered, so a refused frame leaves the old picture whole. Rows
    // must follow one another without padding.
    if (size.x < 0 || size.y < 0 || bytes.size() < size_t(size.x) * size.y * sizeof(Pixel))
        throw std::invalid_argument("Too few bytes for a frame of that size");
    Picture& target = data().picture;
    if (target.size() != size)
        target = Picture(size);

    // Red and blue trade places: Rgba reads them at 0 and 2, the other order at 2 and 0. Green and
    // alpha stay put.
    const int red = order == PixelOrder::Rgba ? 0 : 2;
    const uint8_t* source = bytes.data();
    for (int y = 0; y < size.y; ++y) {
        for (Pixel& pixel : target.row(y)) {
            pixel = {source[red], source[1], source[2 - red], source[3]};
            source += sizeof(Pixel);
        }
    }
    markChanged({{0, 0}, size});
}

void Texture::paste(const Picture& patch, PixelSize corner) const {
    data().picture.paste(patch, corner);
    markChanged({corner, corner + patch.size()});
}

// Logs the part, then merges it with the queued parts whose rows it meets. With rows 0-10 and
// 20-30 queued, a change to rows 5-25 leaves a single part of rows 0-30.
void Texture::markChanged(Part part) const {
    remember(part);
    const PixelSize size = data().picture.size();
    std::vector<Part>& changed = data().changed;
    // A new picture, perhaps of another size, leaves nothing of the old to send.
    if (part.min == PixelSize(0) && part.max == size)
        changed.clear();
    // Parts that share a row become one, until none do.
    for (auto overlapping = changed.begin(); overlapping != changed.end();) {
        if (overlapping->min.y < part.max.y && part.min.y < overlapping->max.y) {
            part = {glm::min(part.min, overlapping->min), glm::max(part.max, overlapping->max)};
            changed.erase(overlapping);
            // erase() invalidates the iterator, so the scan starts over with the grown part.
            overlapping = changed.begin();
        } else {
            ++overlapping;
        }
    }
    // A patch may stick out or miss the picture altogether; what lies outside is cut off, and an
    // empty rest is not queued.
    part = {glm::max(part.min, PixelSize(0)), glm::min(part.max, size)};
    if (part.min.x < part.max.x && part.min.y < part.max.y)
        changed.push_back(part);
}

// In a picture 100 rows high, rows 0-25 are logged as 0.75 to 1. The lower limit of 1 avoids
// dividing by zero for an empty picture. Each call adds exactly one revision and one entry, which
// knowsChangesBetween() relies on.
void Texture::remember(Part part) const {
    constexpr size_t kept = 64;
    Data& data = this->data();
    const Vec2 size = glm::max(Vec2(pixelSize()), Vec2(1));
    // Rows count from the top, texture coordinates from the bottom.
    data.recent.emplace_back(++data.revision, Rect{{part.min.x / size.x, 1 - part.max.y / size.y},
                                                   {part.max.x / size.x, 1 - part.min.y / size.y}});
    if (data.recent.size() > kept)
        data.recent.pop_front();
}

// Empties the queue as it returns it, so each part is handed out once.
std::vector<Texture::Part> Texture::takeChangedParts() const {
    return std::exchange(data().changed, {});
}

// Changes need a record and throw without one, whereas queries such as size and revision answer
// zero. The methods are const because they alter the shared record, not the handle.
Texture::Data& Texture::data() const {
    if (!_data)
        throw std::logic_error("Changing a texture that is none");
    return *_data;
}

} // namespace engine
