/*
 * Turns keyframe text into fixed tables and prints such tables back as text. The reader cleans the
 * text, cuts it at the first '#' and sends each half through readSection, which splits lines into
 * fields, has numbersOf check them and lets a small lambda store the result. The writer prints
 * every entry, zeros included, in the same field order, so the two must change together.
 */
#include "app/hands/GestureText.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

namespace app {

namespace {

// Whole numbers for the indexes, and all the rest as reals; empty when any does not read or an index is off its table.
template <size_t Count>
std::optional<std::array<float, Count>> numbersOf(const std::vector<std::string>& fields,
                                                  std::initializer_list<int> indexLimits) {
    std::array<float, Count> numbers{};
    int field = 0;
    // The caller has already matched the field count, so indexing needs no check here. Limits are
    // exclusive: with 4 phases, 3 passes and 4 rejects the whole line.
    for (int limit : indexLimits) {
        const auto index = base::parseInt(fields[field]);
        if (!index || *index < 0 || *index >= limit)
            return std::nullopt;
        numbers[field++] = static_cast<float>(*index);
    }
    for (; field < static_cast<int>(Count); ++field) {
        const auto value = base::parseFloat(fields[field]);
        if (!value)
            return std::nullopt;
        numbers[field] = *value;
    }
    return numbers;
}

template <size_t Count, class Store>
void readSection(std::string_view section, GestureData& data, std::initializer_list<int> indexLimits, Store store) {
    for (const std::string& line : base::split(section, '\n')) {
        const auto fields = base::split(line, '_');
        // Blank lines, such as the one left after '#', end here without being counted; only a line
        // of the right length with bad values adds to ignoredLines.
        if (fields.size() != Count)
            continue;
        if (const auto numbers = numbersOf<Count>(fields, indexLimits))
            store(*numbers);
        else
            ++data.ignoredLines;
    }
}

} // namespace

GestureData readGestureText(std::string_view raw) {
    std::string text;
    // A carriage return would otherwise cling to the last field of its line.
    for (char c : raw)
        if (c != '\t' && c != '\r')
            text += c;
    const size_t mark = text.find('#');
    const std::string_view all(text);
    GestureData data;
    readSection<9>(all.substr(0, mark), data, {signalTypeCount, gesturePhases, gesturePoints}, [&](const auto& n) {
        data.gestureDataArr[int(n[0])][int(n[1])][int(n[2])] = {{n[3], n[4], n[5]}, {n[6], n[7], n[8]}};
    });
    if (mark != std::string::npos)
        readSection<5>(all.substr(mark + 1), data, {pluckStrings, 2}, [&](const auto& n) {
            data.chordKeySubPosis[int(n[0])][int(n[1])] = {n[2], n[3], n[4]};
        });
    return data;
}

std::string writeGestureText(const GestureData& data) {
    std::string text;
    for (int signal = 0; signal < signalTypeCount; ++signal)
        for (int phase = 0; phase < gesturePhases; ++phase)
            for (int point = 0; point < gesturePoints; ++point) {
                const PointData& p = data.gestureDataArr[signal][phase][point];
                // Rounding makes the round trip approximate: a position of 0.123456 comes back as
                // 0.12346.
                text += fmt::format("{}_{}_{}_{:.5f}_{:.5f}_{:.5f}_{:.3f}_{:.3f}_{:.3f}\n", signal, phase, point,
                                    p.posi.x, p.posi.y, p.posi.z, p.angle.x, p.angle.y, p.angle.z);
            }
    text += "#\n";
    for (int string = 0; string < pluckStrings; ++string)
        for (int sub = 0; sub < 2; ++sub) {
            const base::Vec3& p = data.chordKeySubPosis[string][sub];
            text += fmt::format("{}_{}_{:.5f}_{:.5f}_{:.5f}\n", string, sub, p.x, p.y, p.z);
        }
    return text;
}

} // namespace app
