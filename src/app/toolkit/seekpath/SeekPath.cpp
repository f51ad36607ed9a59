/*
 * Passes map and obstacle calls on to whatever path-finding engine is installed in the two static
 * pointers. The pointers are read at each call, so an engine can be installed at any time, and
 * calls made before that are not repeated for it. Map calls without an engine are silently
 * skipped, while a missing obstacle factory is logged.
 */
#include "app/toolkit/seekpath/SeekPath.h"

#include "app/toolkit/log/Log.h"
#include "app/toolkit/text/CString_Extend.h"
#include "base/Log.h"

namespace app::Module::SeekPath {

using CoreUtils::CString_Extend;
using CoreUtils::Log;

namespace {

std::string text(base::Vec3 vector) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
}

} // namespace

void Path_SeekPathMapAdapter::S_CreateGrid(uint8_t gridType) {
    if (o_mapAgent)
        o_mapAgent->S_CreateGrid(gridType);
}

void Path_SeekPathMapAdapter::S_SetBounde(const ToolkitUtils::Bounds& bounds) {
    // Logged even when no map agent is installed, so the line doesn't prove that a grid was built.
    Log::iF("Path_SeekPathMapAdapter",
            CString_Extend::S_SetLogColor("寻路.地形数据...生成......{0}.........{1}", "ff0099"), text(bounds.center),
            text(bounds.size));
    S_SetBounde(bounds.center, bounds.size);
}

void Path_SeekPathMapAdapter::S_SetBounde(base::Vec3 core, base::Vec3 size) {
    if (o_mapAgent)
        o_mapAgent->S_SetBounde(core, size);
}

std::shared_ptr<I_SeekPathObstacle> Path_SeekPathObstacle::S_GetNewObj(engine::Node& go, E_ObcType type,
                                                                       std::span<const float> centerOffect,
                                                                       std::span<const float> areaScale) {
    if (!obstacleObj) {
        base::logError("寻路障碍物无法创建........obstacleObj==null..");
        return nullptr;
    }
    // The installed obstacle only serves as the factory here; callers must check the result for
    // null.
    return obstacleObj->S_GetNewObj(go, type, centerOffect, areaScale);
}

} // namespace app::Module::SeekPath
