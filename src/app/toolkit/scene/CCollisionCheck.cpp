/*
 * Registers the contact forwarder as a component with an empty schema.
 */
#include "app/toolkit/scene/CCollisionCheck.h"

using namespace engine;

namespace app::ToolkitUtils {

REGISTER_COMPONENT(CCollisionCheck);

void CCollisionCheck::describe(Schema<CCollisionCheck>) {}

} // namespace app::ToolkitUtils
