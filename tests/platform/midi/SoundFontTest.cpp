#include "platform/midi/Synth.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::midi {
namespace {

/// Little-endian, as the file is.
class Writer {
public:
    Writer& number(uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            _bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        return *this;
    }
    Writer& name(std::string_view text, size_t size) {
        std::string padded(text);
        padded.resize(size);
        _bytes.insert(_bytes.end(), padded.begin(), padded.end());
        return *this;
    }
    Writer& chunk(std::string_view id, const base::Bytes& content) {
        name(id, 4).number(static_cast<uint32_t>(content.size()), 4);
        _bytes.insert(_bytes.end(), content.begin(), content.end());
        return *this;
    }
    Writer& list(std::string_view id, std::string_view type, const base::Bytes& content) {
        Writer inner;
        inner.name(type, 4)._bytes.insert(inner._bytes.end(), content.begin(), content.end());
        return chunk(id, inner._bytes);
    }
    const base::Bytes& bytes() const { return _bytes; }

private:
    base::Bytes _bytes;
};

constexpr uint32_t Frames = 32;
constexpr uint32_t Padding = 46; // the zeros that must follow each sample
constexpr ptrdiff_t SampleBytes = 2 * (Frames + Padding);

/// The smallest whole sound font: one preset, 0 in bank 0, of one instrument that plays a sine wave over and over.
base::Bytes smallSoundFont() {
    Writer samples;
    for (uint32_t i = 0; i < Frames; ++i)
        samples.number(static_cast<uint16_t>(std::lround(12000 * std::sin(2 * std::numbers::pi * i / Frames))), 2);
    samples.number(0, 2 * Padding);

    constexpr int Instrument = 41, SampleId = 53, SampleModes = 54;
    const auto generators = [](std::initializer_list<std::pair<int, int>> entries) {
        Writer list;
        for (const auto& [kind, amount] : entries)
            list.number(kind, 2).number(amount, 2);
        return list.number(0, 4).bytes();
    };
    const auto bags = [](int generatorCount) {
        return Writer().number(0, 4).number(generatorCount, 2).number(0, 2).bytes();
    };
    Writer presets, instruments, sampleHeaders;
    presets.name("Sine", 20).number(0, 2).number(0, 2).number(0, 2).number(0, 12);
    presets.name("EOP", 20).number(0, 4).number(1, 2).number(0, 12);
    instruments.name("Sine", 20).number(0, 2).name("EOI", 20).number(1, 2);
    sampleHeaders.name("Sine", 20).number(0, 4).number(Frames, 4).number(0, 4).number(Frames, 4);
    sampleHeaders.number(44100, 4).number(60, 1).number(0, 1).number(0, 2).number(1, 2);
    sampleHeaders.name("EOS", 46);

    Writer info, sampleData, presetData, font;
    info.chunk("ifil", Writer().number(2, 2).number(1, 2).bytes()).chunk("isng", Writer().name("EMU8000", 8).bytes());
    info.chunk("INAM", Writer().name("Small", 6).bytes());
    sampleData.chunk("smpl", samples.bytes());
    presetData.chunk("phdr", presets.bytes()).chunk("pbag", bags(1)).chunk("pmod", Writer().number(0, 10).bytes());
    presetData.chunk("pgen", generators({{Instrument, 0}}));
    presetData.chunk("inst", instruments.bytes()).chunk("ibag", bags(2)).chunk("imod", Writer().number(0, 10).bytes());
    presetData.chunk("igen", generators({{SampleModes, 1}, {SampleId, 0}})).chunk("shdr", sampleHeaders.bytes());
    Writer body;
    body.list("LIST", "INFO", info.bytes()).list("LIST", "sdta", sampleData.bytes());
    body.list("LIST", "pdta", presetData.bytes());
    return font.list("RIFF", "sfbk", body.bytes()).bytes();
}

/// Opens the font, plays a note on it and says how loud that was; none when it is refused.
std::optional<double> loudnessOf(const base::Path& file) {
    const auto synth = Synth::open(file);
    if (!synth)
        return std::nullopt;
    synth->strike({.start = 0, .length = 1, .pitch = 60, .velocity = 100}, {});
    std::vector<float> block(4096);
    synth->mix(block, [] {});
    double loudest = 0;
    for (const float sample : block)
        loudest = std::max<double>(loudest, std::abs(sample));
    return loudest;
}

// A font that is cut short or has garbage where its lengths and indices stand is refused or played; it never brings
// the process down or hangs it.
TEST(SoundFont, ADamagedFontIsRefusedOrPlayedAndNeverCrashes) {
    const base::TemporaryFolder folder;
    const base::Bytes whole = smallSoundFont();
    ASSERT_TRUE(base::writeFile(folder.path() / "whole.sf2", whole));
    ASSERT_GT(loudnessOf(folder.path() / "whole.sf2").value_or(0), 0.01);

    int variant = 0;
    const auto open = [&](const base::Bytes& bytes) {
        const base::Path file = folder.path() / fmt::format("{}.sf2", variant++);
        ASSERT_TRUE(base::writeFile(file, bytes, base::FileAccess::Default, base::Sync::Later));
        const std::optional<double> loudness = loudnessOf(file);
        EXPECT_TRUE(!loudness || std::isfinite(*loudness)) << file;
    };
    for (size_t length = 0; length < whole.size(); ++length)
        open({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)});
    // The sample points are only sound; everything else is a length, an index or a name.
    const auto points = std::ranges::search(whole, std::string_view("smpl")).end() + 4;
    const auto pointsEnd = points + SampleBytes;
    for (auto at = whole.begin(); at < whole.end(); at += at >= points && at < pointsEnd ? SampleBytes : 3) {
        base::Bytes damaged = whole;
        // Every place of the two- and four-byte fields, the largest value and nothing in turn.
        std::fill_n(damaged.begin() + (at - whole.begin()), std::min<std::ptrdiff_t>(4, whole.end() - at),
                    (at - whole.begin()) % 2 == 0 ? 0xFF : 0x00);
        open(damaged);
    }
}

} // namespace
} // namespace platform::midi
