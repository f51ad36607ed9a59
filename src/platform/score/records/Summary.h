// A score's summary record, with the memory that it points to, so that it can outlive its score.
#pragma once

#include "platform/score/RawRecords.h"
#include "platform/score/model/Score.h"
#include "platform/score/records/Arena.h"

namespace platform::score {

class Summary : public raw::BgtInfor {
public:
    explicit Summary(const Score& score);

private:
    Arena _arena;
};

} // namespace platform::score
