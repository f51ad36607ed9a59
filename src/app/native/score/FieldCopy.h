// Copies fields of the same name from the native record `from` into its twin `to`, naming each field once.
// For the conversions' source files only.
#pragma once

#include "app/native/score/PtrConvert.h"
#include "app/native/score/ScoreSummary.h"
#include "platform/score/RawRecords.h"

#include <bit>

namespace app::fieldCopy {

template <class To, class From>
void copy(To& to, From from) {
    to = from;
}

inline void copy(std::string& to, const char* from) {
    if (from)
        to = from;
}

inline void copy(BGTPoint& to, platform::score::raw::BGTPoint from) {
    to = {from.x, from.y};
}

template <class To, class From>
void copyList(List<To>& to, const From* from, int count) {
    if (!from || count < 1)
        return;
    to = List<To>::ofSize(count);
    for (To& item : to)
        copy(item, *from++);
}

/// The same, with the list cut from one of `pools`, which hands out lists of each type by `take<T>(count)`.
template <class To, class From, class Pools>
void copyList(List<To>& to, const From* from, int count, Pools& pools) {
    if (!from || count < 1)
        return;
    to = pools.template take<To>(count);
    for (To& item : to)
        copy(item, *from++);
}

} // namespace app::fieldCopy

// Each rescan unrolls one more field; these give enough for the longest record.
#define FIELDS_RESCAN(...) FIELDS_RESCAN16(FIELDS_RESCAN16(FIELDS_RESCAN16(FIELDS_RESCAN16(__VA_ARGS__))))
#define FIELDS_RESCAN16(...) FIELDS_RESCAN4(FIELDS_RESCAN4(FIELDS_RESCAN4(FIELDS_RESCAN4(__VA_ARGS__))))
#define FIELDS_RESCAN4(...) FIELDS_RESCAN1(FIELDS_RESCAN1(FIELDS_RESCAN1(FIELDS_RESCAN1(__VA_ARGS__))))
#define FIELDS_RESCAN1(...) __VA_ARGS__
#define FIELDS_CALL ()
#define FIELDS_NEXT() FIELDS_EACH
#define FIELDS_EACH(step, count, field, ...)                                                                           \
    step(count, field) __VA_OPT__(, FIELDS_NEXT FIELDS_CALL(step, count, __VA_ARGS__))
#define FIELDS_VALUE(count, field) fieldCopy::copy(to.field, from->field)
#define FIELDS_LIST(count, field) fieldCopy::copyList(to.field, from->field, count)
#define FIELDS_UNWRAP(...) __VA_ARGS__
#define FIELDS_POOLED_LIST(countAndPools, field) fieldCopy::copyList(to.field, from->field, FIELDS_UNWRAP countAndPools)

/// Numbers, points and texts.
#define COPY(...) FIELDS_RESCAN(FIELDS_EACH(FIELDS_VALUE, , __VA_ARGS__))
/// Arrays of `count` items.
#define COPY_LISTS(count, ...) FIELDS_RESCAN(FIELDS_EACH(FIELDS_LIST, count, __VA_ARGS__))
/// The same, cut from `pools` (see `fieldCopy::copyList`).
#define COPY_POOLED_LISTS(pools, count, ...) FIELDS_RESCAN(FIELDS_EACH(FIELDS_POOLED_LIST, (count, pools), __VA_ARGS__))
/// A table of `count` rows, whose `lengths` were copied before.
#define COPY_ROWS(count, field, lengths) to.field = PtrConvert::convertArrArr(from->field, count, to.lengths)
