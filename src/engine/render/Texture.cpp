#include "engine/render/Texture.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine {

struct Texture::Data : std::enable_shared_from_this<Data> {
    /// Never destroyed, because textures in static storage may go last.
    static std::unordered_map<int, Data*>& living() {
        static auto& all = *new std::unordered_map<int, Data*>;
        return all;
    }

    explicit Data(Picture first) : picture(std::move(first)) { living()[id] = this; }
    ~Data() { living().erase(id); }

    static inline int lastId = 0;
    const int id = ++lastId;
    Picture picture;
    uint64_t revision = 0;
    Rows changed;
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

void Texture::setPicture(Picture picture) const {
    data().picture = std::move(picture);
    markChanged({0, height()});
}

void Texture::setPixels(PixelSize size, std::span<const uint8_t> bytes, PixelOrder order) const {
    if (size.x < 0 || size.y < 0 || bytes.size() < size_t(size.x) * size.y * sizeof(Pixel))
        throw std::invalid_argument("Too few bytes for a frame of that size");
    Picture& target = data().picture;
    if (target.size() != size)
        target = Picture(size);

    const int red = order == PixelOrder::Rgba ? 0 : 2;
    const uint8_t* source = bytes.data();
    for (int y = 0; y < size.y; ++y) {
        for (Pixel& pixel : target.row(y)) {
            pixel = {source[red], source[1], source[2 - red], source[3]};
            source += sizeof(Pixel);
        }
    }
    markChanged({0, size.y});
}

void Texture::paste(const Picture& patch, PixelSize corner) const {
    data().picture.paste(patch, corner);
    markChanged({corner.y, corner.y + patch.height()});
}

void Texture::markChanged(Rows rows) const {
    Rows& changed = data().changed;
    if (changed.first < changed.end)
        rows = {std::min(rows.first, changed.first), std::max(rows.end, changed.end)};
    changed = {std::max(rows.first, 0), std::min(rows.end, height())};
    ++data().revision;
}

Texture::Rows Texture::takeChangedRows() const {
    return std::exchange(data().changed, {});
}

Texture::Data& Texture::data() const {
    if (!_data)
        throw std::logic_error("Changing a texture that is none");
    return *_data;
}

} // namespace engine
