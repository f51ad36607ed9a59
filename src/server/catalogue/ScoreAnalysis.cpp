#include "server/catalogue/ScoreAnalysis.h"

namespace server {

void analyse(Score&) {
    throw std::runtime_error("the catalogue is not connected to the score parser yet");
}

Json chordGradesOf(const Score&) {
    throw std::runtime_error("the catalogue is not connected to the score parser yet");
}

Json chordScoreOf(const Score& score) {
    return chordGradesOf(score);
}

} // namespace server
