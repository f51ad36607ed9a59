// Reads the base courses from content/catalogue/courses.json.
#pragma once

#include "server/catalogue/Entries.h"

namespace server {

/// A video lesson is left out for as long as the build has not generated its file.
std::vector<Course> readCourses();

} // namespace server
