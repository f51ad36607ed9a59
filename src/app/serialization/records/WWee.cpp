/*
 * Builds the table of a record with one string field on the first call and returns that same table
 * afterwards.
 */
#include "app/serialization/records/WWee.h"

namespace app::CC_M3 {

using namespace CoreUtils;
using namespace CoreUtils::WeDataCore;

const RecordTable& WWee::S_Table() {
    static const RecordTable table{
        {4, 8, 11, 5, "测试"},
        {"WWee", "CC_M3", "ToolkitUtils"},
        {field<&WWee::o_name>(72, "o_name", plainKind(E_BaseType::e012_string), "o_name", std::string())},
    };
    return table;
}

} // namespace app::CC_M3
