// The app's short sound effects, made of bell tones.
#pragma once

#include "engine/audio/Sound.h"

#include <map>
#include <string>

/// By the name of the effect.
std::map<std::string, engine::Sound> makeChimes();
