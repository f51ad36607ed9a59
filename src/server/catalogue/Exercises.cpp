#include "server/catalogue/Exercises.h"

namespace server {

std::vector<Score> writeExercises() {
    return {};
}

Json rhythmsByMetre(Instrument) {
    return Json::object();
}

} // namespace server
