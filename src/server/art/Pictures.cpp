/*
 * Composes covers, banners and avatars as SVG text in which later pieces are painted over earlier
 * ones: sky, sparkles, discs and hills, then the subject and the lettering. Covers and banners
 * vary through one random sequence, started from the artwork's seed and passed by reference from
 * step to step, so adding or reordering a draw can change the shapes after it. Avatars use
 * remainders of the user's number instead. Each drawing works in its own canvas units, and
 * document() wraps the result and sets its size in pixels.
 */
#include "server/art/Pictures.h"

#include "base/Digest.h"
#include "base/Paths.h"
#include "base/Random.h"
#include "server/art/Lettering.h"

#include <algorithm>
#include <fmt/format.h>

namespace server {

namespace {

struct Palette {
    std::string_view name, skyTop, skyBottom, farHill, nearHill;
};

constexpr Palette palettes[] = {
    {"night", "#1B2559", "#5560B8", "#323C8C", "#1A2050"},  {"dusk", "#6B4AA8", "#F79A8C", "#8A4F9E", "#4A2F73"},
    {"sunset", "#F7694B", "#FFC879", "#D9553F", "#8F3038"}, {"amber", "#FF871B", "#FFD166", "#F07A1A", "#C2530E"},
    {"meadow", "#4DB8D8", "#CDF2D2", "#5FBF7A", "#2E8B57"}, {"forest", "#1F6F5C", "#8FD3A8", "#2C8067", "#174D42"},
    {"sea", "#2C8BE0", "#A8E6F5", "#2E9BD6", "#17609E"},    {"lagoon", "#12A5A5", "#B5F0DC", "#17999B", "#0C6672"},
    {"rose", "#F0628F", "#FFCDBD", "#E05A86", "#A83668"},   {"cherry", "#B91F35", "#F5795B", "#A81E33", "#6E1226"},
    {"lilac", "#7C6FE8", "#E0CCFA", "#8672DE", "#5243A6"},  {"slate", "#34495E", "#8FB0C7", "#466580", "#253746"},
};

constexpr float motifSize = 200;

struct Canvas {
    float width, height;
};

// Fifteen hexadecimal digits of the hash make 60 bits, which fit an unsigned long long, so stoull
// does not overflow. Equal seeds start equal sequences.
base::Random randomFor(const Artwork& artwork) {
    return base::Random(std::stoull(base::md5(artwork.seed).substr(0, 15), nullptr, 16));
}

// A name that is not in the table leaves the choice to the random sequence. The reference points
// into the static table, so it outlives both arguments.
const Palette& paletteOf(const Artwork& artwork, base::Random& random) {
    const auto named = std::ranges::find(palettes, artwork.palette, &Palette::name);
    return named != std::end(palettes) ? *named : random.pick(palettes);
}

// The viewBox keeps the drawing's units while width and height give the pixels: a banner of 690 by
// 240 at 1.5 comes out as 1035 by 360.
std::string document(Canvas canvas, float pixelsPerUnit, std::string_view content) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}">{}</svg>)",
                       canvas.width * pixelsPerUnit, canvas.height * pixelsPerUnit, canvas.width, canvas.height,
                       content);
}

// The gradient runs straight down a square canvas and aslant on a wide one: to (0, 320) for a
// cover, to (690, 192) for a banner. Past its end the bottom colour continues.
std::string sky(Canvas canvas, const Palette& palette) {
    return fmt::format(
        R"(<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="{2}" y2="{3}">)"
        R"(<stop offset="0" stop-color="{0}"/><stop offset="1" stop-color="{1}"/></linearGradient></defs>)"
        R"svg(<rect width="{4}" height="{5}" fill="url(#sky)"/>)svg",
        palette.skyTop, palette.skyBottom, canvas.width > canvas.height ? canvas.width : 0, canvas.height * 0.8f,
        canvas.width, canvas.height);
}

std::string disc(float x, float y, float radius, float opacity) {
    return fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="#FFF" fill-opacity="{:.2f}"/>)", x, y,
                       radius, opacity);
}

std::string sparkles(Canvas canvas, base::Random& random) {
    std::string drawing;
    for (int count = 0; count < 14; ++count) {
        // Separate statements fix the order of the draws, since C++ does not specify in which
        // order the arguments of one call are evaluated.
        const float x = random.range(0.0f, canvas.width);
        const float y = random.range(0.0f, canvas.height * 0.65f);
        const float radius = random.range(1.5f, 4.0f);
        drawing += disc(x, y, radius, random.range(0.2f, 0.55f));
    }
    return drawing;
}

/// A smooth ridge that strays from `level` by up to `swing`.
std::string hill(Canvas canvas, float level, float swing, std::string_view colour, base::Random& random) {
    // The middle lies on the opposite side of the level from the left end. With a level of 268, a
    // swing of 20 and a side of 1, the left end falls at 274 to 288 and the middle at 248 to 262,
    // which is a crest because y grows downwards; a side of -1 makes it a dip.
    const float step = canvas.width / 2;
    const float side = random.chance(0.5f) ? 1 : -1;
    const float left = level + side * random.range(0.3f, 1.0f) * swing;
    const float middle = level - side * random.range(0.3f, 1.0f) * swing;
    const float right = level + side * random.range(-0.3f, 1.0f) * swing;
    // On a width of 400 this falls between 120 and 280. The control points are level with the ends
    // of their curves, so the two halves meet here without a kink.
    const float crest = step * random.range(0.6f, 1.4f);
    return fmt::format(
        R"(<path d="M0 {0:.1f}C{3:.1f} {0:.1f} {3:.1f} {1:.1f} {4:.1f} {1:.1f}S{5:.1f} {2:.1f} {6} {2:.1f})"
        R"(V{7}H0Z" fill="{8}"/>)",
        left, middle, right, crest / 2, crest, (crest + canvas.width) / 2, canvas.width, canvas.height, colour);
}

/// The motif or the emblem, in a square of `size` around (x, y).
std::string subject(const Artwork& artwork, float x, float y, float size) {
    if (artwork.motif.empty()) {
        return letter(artwork.emblem,
                      {.x = x, .y = y, .size = size * 0.62f, .maxWidth = size * 1.3f, .isCentred = true});
    }
    const std::string file =
        base::readFile(base::contentFolder() / "catalogue" / "motifs" / base::plainFileName(artwork.motif + ".svg"))
            .value_or("");
    // Keeps what stands between the outer svg tags, so the first '>' in a motif file has to be the
    // end of its opening tag. For an empty file find() returns npos, adding one wraps it to 0, and
    // the group stays empty.
    const size_t start = file.find('>') + 1;
    // Motifs are drawn in a square of 200 units. On a cover with a title, a size of 230 around
    // (200, 160) moves the motif to (85, 45) and scales it by 1.15.
    return fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", x - size / 2, y - size / 2,
                       size / motifSize, file.substr(start, file.rfind("</svg>") - start));
}

} // namespace

std::string drawCover(const Artwork& artwork) {
    constexpr Canvas canvas{400, 400};
    base::Random random = randomFor(artwork);
    const Palette& palette = paletteOf(artwork, random);
    const bool hasTitle = !artwork.title.empty();
    // With a title the subject and both hills sit higher, which leaves the foot of the cover to
    // the lettering.
    const float middle = hasTitle ? 160 : 190;

    std::string content = sky(canvas, palette) + sparkles(canvas, random);
    content += disc(200, middle, 165, 0.07f) + disc(200, middle, 128, 0.1f);
    content += hill(canvas, hasTitle ? 268 : 315, 20, palette.farHill, random);
    content += hill(canvas, hasTitle ? 298 : 350, 10, palette.nearHill, random);
    content += subject(artwork, 200, middle, 230);
    content += letter(artwork.title, {.x = 200, .y = 348, .size = 52, .maxWidth = 340, .isCentred = true});
    return document(canvas, 1, content);
}

std::string drawBanner(const Artwork& artwork) {
    constexpr Canvas canvas{690, 240};
    base::Random random = randomFor(artwork);
    const Palette& palette = paletteOf(artwork, random);

    std::string content = sky(canvas, palette) + sparkles(canvas, random);
    content += disc(545, 116, 135, 0.1f) + disc(545, 116, 100, 0.12f);
    content += hill(canvas, 198, 14, palette.farHill, random);
    content += hill(canvas, 220, 8, palette.nearHill, random);
    content += subject(artwork, 545, 116, 185);
    // The lettering may reach 52 + 385 = 437, which ends before the square of a motif begins at
    // 545 - 92.5 = 452.5.
    content += letter(artwork.title, {.x = 52, .y = 84, .size = 46, .maxWidth = 385});
    content += letter(artwork.subtitle, {.x = 52, .y = 140, .size = 23, .maxWidth = 385, .opacity = 0.9f});
    return document(canvas, 1.5f, content);
}

std::string drawAvatar(int user) {
    constexpr std::string_view furs[] = {"#FFFFFF", "#FFD9A0", "#F5B971", "#E4E7EE", "#D9A77C"};
    constexpr std::string_view ears[] = {
        R"(<circle cx="56" cy="66" r="23"/><circle cx="144" cy="66" r="23"/>)",
        R"(<path d="M42 96L46 36L92 66ZM158 96L154 36L108 66Z"/>)",
        R"(<ellipse cx="74" cy="52" rx="15" ry="36"/><ellipse cx="126" cy="52" rx="15" ry="36"/>)",
    };
    constexpr std::string_view face =
        R"(<circle cx="77" cy="108" r="7" fill="#3B2F2F"/><circle cx="123" cy="108" r="7" fill="#3B2F2F"/>)"
        R"(<g fill="#FF8A80" fill-opacity="0.55"><circle cx="60" cy="128" r="10"/><circle cx="140" cy="128" r="10"/></g>)"
        R"(<ellipse cx="100" cy="122" rx="7" ry="5" fill="#3B2F2F"/><path d="M86 132Q93 142 100 131Q107 142 114 132" )"
        R"(fill="none" stroke="#3B2F2F" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>)";

    constexpr Canvas canvas{200, 200};
    // Stepping by five visits every palette, and starts the first user on the app's own colour.
    const Palette& palette = palettes[(user % std::size(palettes) * 5 + 10) % std::size(palettes)];
    // User 2 gets the palette at (10 + 10) % 12 = 8, the fur at 2 and the ears at 2. With twelve
    // palettes, five furs and three pairs of ears, the same animal returns after 60 users. The
    // ears take their fill from the group, while the face brings its own colours and so stands
    // outside it.
    return document(canvas, 1,
                    fmt::format(R"({}<g fill="{}">{}<ellipse cx="100" cy="114" rx="64" ry="56"/>)"
                                R"(<ellipse cx="100" cy="204" rx="52" ry="44"/></g>{})",
                                sky(canvas, palette), furs[user % std::size(furs)], ears[user % std::size(ears)],
                                face));
}

} // namespace server
