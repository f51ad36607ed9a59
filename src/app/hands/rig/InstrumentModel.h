// The meshes of the generated instruments, in the neck's space of Instrument.h: the body with its sound hole and
// rosette, the neck and headstock with tuners, the fretboard with nut, frets and inlay dots, the bridge and saddle,
// and the strings. Wood is coloured by vertex, with a grain along its length.
#pragma once

#include "app/hands/rig/Instrument.h"
#include "engine/render/Mesh.h"

namespace app::InstrumentModel {

using engine::Mesh;

/// The height of the body's top, below the fretboard's.
inline constexpr float bodyTop = -0.009f;

/// The parts that the body hides as one, for a view from behind the neck.
Mesh body(const InstrumentMetrics& metrics);
Mesh neck(const InstrumentMetrics& metrics);
Mesh fretboard(const InstrumentMetrics& metrics);
Mesh headstock(const InstrumentMetrics& metrics);
/// Frets, nut, saddle and tuner posts: the metal and bone, which stay in every view.
Mesh hardware(const InstrumentMetrics& metrics);
/// A string along its own y, centred, as long as it runs from nut to saddle.
Mesh string(const InstrumentMetrics& metrics, int index);
/// A capo's padded bar across the neck, centred on string 1's line.
Mesh capo(const InstrumentMetrics& metrics);
/// A small disc that marks a pressed point.
Mesh cursor();

/// The body's outline: two bouts and a waist, from the neck joint (x = 0) towards the tail.
std::vector<base::Vec2> bodyOutline(const InstrumentMetrics& metrics);

} // namespace app::InstrumentModel
