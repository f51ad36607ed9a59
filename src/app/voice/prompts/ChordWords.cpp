/*
 * Splits a spoken chord name into entries of ChordWords, dropping blanks and handing back the part
 * it could not split.
 */
#include "app/voice/prompts/ChordWords.h"

namespace app {

ChordWordSplit splitIntoChordWords(std::string_view spokenName) {
    constexpr int MostPasses = 51;
    ChordWordSplit split;
    std::string_view rest = spokenName;
    // The passes are limited because text that fits no word never gets shorter. After a match the
    // search starts again at the top of the list.
    for (int pass = 0; pass < MostPasses && !rest.empty(); ++pass) {
        for (const std::string_view word : ChordWords) {
            if (rest.starts_with(' ')) {
                rest.remove_prefix(1);
            } else if (rest.starts_with(word)) {
                split.words.emplace_back(word);
                rest.remove_prefix(word.size());
                break;
            }
        }
    }
    split.rest = rest;
    return split;
}

} // namespace app
