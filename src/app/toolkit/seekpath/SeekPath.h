// Adapters that keep game code apart from any path-finding engine: an engine plugs in by installing its map agent and
// its obstacle factory; until then the map calls do nothing and obstacles cannot be made.
#pragma once

#include "app/toolkit/Bounds.h"
#include "engine/scene/Node.h"

#include <memory>
#include <span>

namespace app::Module::SeekPath {

/// The shape of an obstacle.
enum class E_ObcType { Rectangle = 1, Circle = 2, CustomMesh = 3 };

/// What an engine implements for its terrain.
class I_SeekPathMapAdapter {
public:
    virtual ~I_SeekPathMapAdapter() = default;
    virtual void S_CreateGrid(uint8_t gridType) = 0;
    virtual void S_SetBounde(base::Vec3 core, base::Vec3 size) = 0;
};

/// An engine's obstacle, which also serves as the factory of more.
class I_SeekPathObstacle {
public:
    virtual ~I_SeekPathObstacle() = default;
    virtual std::shared_ptr<I_SeekPathObstacle> S_GetNewObj(engine::Node& go, E_ObcType type,
                                                            std::span<const float> centerOffect,
                                                            std::span<const float> areaScale) = 0;
    virtual void S_SetCorePosi(base::Vec3 posi) = 0;
};

struct Path_SeekPathMapAdapter {
    static inline std::shared_ptr<I_SeekPathMapAdapter> o_mapAgent;

    static void S_CreateGrid(uint8_t gridType);
    /// Logs the box first.
    static void S_SetBounde(const ToolkitUtils::Bounds& bounds);
    static void S_SetBounde(base::Vec3 core, base::Vec3 size);
};

struct Path_SeekPathObstacle {
    static inline std::shared_ptr<I_SeekPathObstacle> obstacleObj;

    /// None, and an error line, while no factory is installed.
    static std::shared_ptr<I_SeekPathObstacle> S_GetNewObj(engine::Node& go, E_ObcType type,
                                                           std::span<const float> centerOffect,
                                                           std::span<const float> areaScale);
};

} // namespace app::Module::SeekPath
