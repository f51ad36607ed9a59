// The toolkit library's test record.
#pragma once

#include "app/serialization/records/RecordTable.h"

namespace app::CC_M3 {

class WWee : public CoreUtils::WeDataCore::TableRecord<WWee> {
public:
    static constexpr std::string_view _tag = "WWee";
    static const CoreUtils::WeDataCore::RecordTable& S_Table();

    std::optional<std::string> o_name;
};

} // namespace app::CC_M3
