#include "app/serialization/core/CInt4.h"

#include "app/serialization/core/TextCut.h"
#include "app/toolkit/log/Log.h"
#include "app/toolkit/text/CString_Extend.h"
#include "base/Numbers.h"

#include <deque>
#include <map>
#include <memory>
#include <unordered_map>

namespace app::CoreUtils {

struct Interning {
    // Storage that never moves, so that ids can be held by pointer for the life of the process.
    std::deque<std::unique_ptr<CInt4>> instances;
    // Nested by a, b, c and d. The first three levels can exist without a leaf, because
    // S_SetInitDic makes only those.
    std::map<int32_t, std::map<int32_t, std::map<int32_t, std::map<int32_t, const CInt4*>>>> _Dic;
    // Filled for byte and short ids only; for the other length types _id stays 0 and would collide
    // here.
    std::unordered_map<int64_t, const CInt4*> _idDic;
    // Parsed texts, registered names and names from the hook share this table.
    std::unordered_map<std::string, const CInt4*> _nameDic;

    static Interning& the() {
        static Interning interning;
        return interning;
    }

    // Needs at least four parts and a quadruple that find does not hold yet. A second create for
    // the same parts would point the tables at a new instance and break comparison by pointer.
    const CInt4* create(std::span<const int32_t> parts, ELengthType lengthType) {
        CInt4::S_SetInitDic(parts);
        // Plain new, because the private constructor is open to this friend but not to
        // std::make_unique.
        const CInt4& made = *instances.emplace_back(new CInt4(parts, lengthType));
        if (lengthType == ELengthType::e04_byte4 || lengthType == ELengthType::e10_short4)
            _idDic[made._id] = &made;
        _Dic[parts[0]][parts[1]][parts[2]][parts[3]] = &made;
        return &made;
    }

    // Searches level by level with find, where operator[] would insert empty levels for ids that
    // are only asked about.
    const CInt4* find(std::span<const int32_t> parts) const {
        const auto a = _Dic.find(parts[0]);
        if (a == _Dic.end())
            return nullptr;
        const auto b = a->second.find(parts[1]);
        if (b == a->second.end())
            return nullptr;
        const auto c = b->second.find(parts[2]);
        if (c == b->second.end())
            return nullptr;
        const auto d = c->second.find(parts[3]);
        return d == c->second.end() ? nullptr : d->second;
    }
};

namespace {

struct Constants {
    const CInt4* zero;
    const CInt4* minValue;
    const CInt4* maxValue;
};

// Made at first use, zero first, without range tests.
const Constants& constants() {
    // Uses create directly, since Get would enter constants() again while this static is still
    // being initialised.
    static const Constants made = [] {
        Interning& interning = Interning::the();
        const std::array<int32_t, 4> zero{0, 0, 0, 0};
        const std::array<int32_t, 4> min{-32768, 0, 0, 0};
        const std::array<int32_t, 4> max{32768, 65536, 65536, 65536};
        const CInt4* z = interning.create(zero, ELengthType::e00_null);
        return Constants{z, interning.create(min, ELengthType::e10_short4),
                         interning.create(max, ELengthType::e10_short4)};
    }();
    return made;
}

std::string partsLog(std::span<const int32_t> array) {
    return CString_Extend::ToStringLog(array);
}

} // namespace

const CInt4& CInt4::zero() {
    return *constants().zero;
}
const CInt4& CInt4::minValue() {
    return *constants().minValue;
}
const CInt4& CInt4::maxValue() {
    return *constants().maxValue;
}

CInt4::CInt4(std::span<const int32_t> parts, ELengthType lengthType) : _lengthType(lengthType) {
    std::copy_n(parts.begin(), 4, _array.begin());
    const auto [a, b, c, d] = _array;
    if (lengthType == ELengthType::e04_byte4) {
        const uint32_t bits = (uint32_t(a) << 24) | (uint32_t(b) << 16) | (uint32_t(c) << 8) | uint32_t(d);
        _id = int32_t(bits);
    } else if (lengthType == ELengthType::e10_short4) {
        // Two's complement arithmetic in 64 bits, done unsigned so that overflow is defined.
        _id = int64_t(uint64_t(int64_t(a)) * uint64_t(c_intMax3) + uint64_t(int64_t(b)) * uint64_t(c_intMax2) +
                      uint64_t(int64_t(c)) * uint64_t(c_intMax1) + uint64_t(int64_t(d)));
    }
}

const CInt4* CInt4::Get(int32_t aa, int32_t bb, int32_t cc, int32_t dd, bool isShowErrorLog) {
    const std::array<int32_t, 4> parts{aa, bb, cc, dd};
    return Get(std::span<const int32_t>(parts), isShowErrorLog);
}

const CInt4* CInt4::Get(std::span<const int32_t> array, bool isShowErrorLog) {
    constants();
    if (array.size() < 4) {
        if (isShowErrorLog)
            Log::E(fmt::format("C_Int4转化出错____int[] int4长度不够_____.{0}", partsLog(array)), partsLog(array));
        return &zero();
    }
    ELengthType lengthType = ELengthType::e12_int8;
    if (S_IsStandardBytes(array, isShowErrorLog))
        lengthType = ELengthType::e04_byte4;
    else if (S_IsStandardInt4(array, isShowErrorLog))
        lengthType = ELengthType::e10_short4;
    return Get(array, lengthType);
}

const CInt4* CInt4::Get(std::span<const int32_t> array, ELengthType lengthType) {
    constants();
    if (array.size() < 4)
        return &zero();
    Interning& interning = Interning::the();
    if (const CInt4* found = interning.find(array))
        return found;
    return interning.create(array.first(4), lengthType);
}

const CInt4* CInt4::Get(int64_t id, bool isShowErrorLog) {
    constants();
    Interning& interning = Interning::the();
    if (const auto found = interning._idDic.find(id); found != interning._idDic.end())
        return found->second;
    // Division truncates toward zero and the remainder keeps the dividend's sign, as the stored ids expect.
    std::array<int64_t, 4> parts{};
    if (id < c_intMax1)
        parts = {id / c_byteMax3, (id % c_byteMax3) / c_byteMax2, (id % c_byteMax2) / c_byteMax1, id % c_byteMax1};
    else
        parts = {id / c_intMax3, (id % c_intMax3) / c_intMax2, (id % c_intMax2) / c_intMax1, id % c_intMax1};
    return Get(int32_t(parts[0]), int32_t(parts[1]), int32_t(parts[2]), int32_t(parts[3]), isShowErrorLog);
}

const CInt4* CInt4::Get(std::string_view name, bool isShowErrorLog) {
    constants();
    Interning& interning = Interning::the();
    const std::string key(name);
    // Looked up before parsing, so a registered name wins over what its text would parse to.
    if (const auto found = interning._nameDic.find(key); found != interning._nameDic.end())
        return found->second;
    const auto pieces = WeDataCore::cutAt(name, {",", "，", "_", ".", " "}, true);
    if (pieces.size() < 4)
        return &zero();
    std::array<int32_t, 4> parts{};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto part = base::parseInt(pieces[i]);
        if (!part)
            return &zero();
        parts[i] = *part;
    }
    const CInt4* id = Get(std::span<const int32_t>(parts), isShowErrorLog);
    interning._nameDic[key] = id;
    return id;
}

// Replaces an earlier entry of the same name, and leaves the id's own o_name as it is.
const CInt4* CInt4::S_Register(std::string_view name, const CInt4* onlyPath) {
    Interning::the()._nameDic[std::string(name)] = onlyPath;
    return onlyPath;
}

namespace {

// Tests the parts in order and reports the first that is out of range.
bool partsInRange(std::span<const int32_t> array, const std::array<std::pair<int32_t, int32_t>, 4>& ranges,
                  const std::array<std::string_view, 4>& tags, bool isShowErrorLog) {
    for (std::size_t i = 0; i < 4 && i < array.size(); ++i)
        if (CInt4::S_RangeIsError(array[i], ranges[i].first, ranges[i].second)) {
            if (isShowErrorLog)
                Log::E(fmt::format(fmt::runtime(tags[i]), partsLog(array)), partsLog(array));
            return false;
        }
    // A short array whose parts are all in range still fails, without a log entry.
    return array.size() >= 4;
}

constexpr std::array<std::string_view, 4> rangeTags{"超级错误.___{0}.____.a.越界", "超级错误.____{0}.____.b.越界",
                                                    "超级错误.____{0}.____.c.越界", "超级错误.____{0}.____.d.越界"};

} // namespace

bool CInt4::S_IsStandardBytes(std::span<const int32_t> array, bool isShowErrorLog) {
    return partsInRange(array, {{{0, 255}, {0, 255}, {0, 255}, {0, 255}}}, rangeTags, isShowErrorLog);
}

bool CInt4::S_IsStandardInt4(std::span<const int32_t> array, bool isShowErrorLog) {
    return partsInRange(array, {{{-32768, 32767}, {0, 65535}, {0, 65535}, {0, 65535}}}, rangeTags, isShowErrorLog);
}

// Creates the levels for a, b and c but no leaf, so find still reports the quadruple as missing.
void CInt4::S_SetInitDic(std::span<const int32_t> array) {
    if (array.size() >= 3)
        Interning::the()._Dic[array[0]][array[1]][array[2]];
}

const std::string& CInt4::ToString() const {
    // Built at the first call and kept. The text holds at least its separators, so empty can stand
    // for not built yet.
    if (_toString.empty())
        _toString = ToString("_");
    return _toString;
}

std::string CInt4::ToString(std::string_view ss) const {
    return fmt::format("{0}{4}{1}{4}{2}{4}{3}", a(), b(), c(), d(), ss);
}

std::string CInt4::ToString0() const {
    return fmt::format("{0},{1},{2},{3}", a(), b(), c(), d());
}

// The first answer is kept, so the hook must be set before the first call on an id; without it the
// id stays named "null".
const std::string& CInt4::o_name() const {
    if (!_name.empty())
        return _name;
    if (d_GetNameEvent) {
        _name = d_GetNameEvent(*this);
        // Enters the hook's name for the lookup by text, so that Get finds this id by it.
        Interning::the()._nameDic[_name] = this;
    } else {
        _name = "null";
    }
    return _name;
}

int32_t CInt4::GetHashCode() const {
    if (_id < 65535)
        return int32_t(_id);
    // Taken from the address, which works as equal ids share one instance, but the value holds
    // only within this process and must not be stored.
    return int32_t(std::hash<const void*>{}(this));
}

} // namespace app::CoreUtils
