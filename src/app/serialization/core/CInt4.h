// The interned four-part type id a.b.c.d that names every record class, with its numeric id and compact byte form.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace app::CoreUtils {

enum class ELengthType : int32_t { e00_null = 0, e04_byte4 = 4, e10_short4 = 10, e12_int8 = 12 };

/// Each distinct quadruple exists once for the process, so ids compare by pointer as well as by value. Instances are
/// never removed.
class CInt4 {
public:
    static constexpr int64_t c_byteMax1 = 256;
    static constexpr int64_t c_byteMax2 = 65536;
    static constexpr int64_t c_byteMax3 = 16777216;
    static constexpr int64_t c_intMax1 = 65536;
    static constexpr int64_t c_intMax2 = 4294967296;
    static constexpr int64_t c_intMax3 = 281474976710656;
    static constexpr int32_t c_ushortMax = 32768;

    static const CInt4& zero();
    static const CInt4& minValue();
    static const CInt4& maxValue();

    /// An optional hook that names ids for `o_name`.
    static inline std::function<std::string(const CInt4&)> d_GetNameEvent;

    static const CInt4* Get(int32_t aa, int32_t bb, int32_t cc, int32_t dd, bool isShowErrorLog = false);
    /// Fewer than four parts (an absent array is an empty one) give `zero`; parts after the fourth are ignored.
    static const CInt4* Get(std::span<const int32_t> array, bool isShowErrorLog = false);
    /// An id that exists already keeps the length type of its first creation.
    static const CInt4* Get(std::span<const int32_t> array, ELengthType lengthType);
    static const CInt4* Get(int64_t id, bool isShowErrorLog = false);
    /// Names given to ids and texts parsed before are remembered; a text that does not parse gives `zero`.
    static const CInt4* Get(std::string_view name, bool isShowErrorLog = false);
    static const CInt4* S_Register(std::string_view name, const CInt4* onlyPath);

    static bool S_IsStandardBytes(std::span<const int32_t> array, bool isShowErrorLog = false);
    static bool S_IsStandardInt4(std::span<const int32_t> array, bool isShowErrorLog = false);
    static bool S_RangeIsError(int32_t value, int32_t min, int32_t max) { return value < min || value > max; }
    static void S_SetInitDic(std::span<const int32_t> array);

    int64_t o_id() const { return _id; }
    ELengthType o_lengthType() const { return _lengthType; }
    const std::array<int32_t, 4>& array() const { return _array; }
    int32_t a() const { return _array[0]; }
    int32_t b() const { return _array[1]; }
    int32_t c() const { return _array[2]; }
    int32_t d() const { return _array[3]; }

    /// a_b_c_d, the form the text records carry.
    const std::string& ToString() const;
    std::string ToString(std::string_view ss) const;
    std::string ToString0() const;
    const std::string& o_name() const;

    bool Equals(const CInt4* other) const { return other && other->_array == _array; }
    friend bool operator==(const CInt4& left, const CInt4& right) { return left._array == right._array; }
    int32_t GetHashCode() const;

    CInt4(const CInt4&) = delete;
    CInt4& operator=(const CInt4&) = delete;

private:
    friend struct Interning;
    CInt4(std::span<const int32_t> parts, ELengthType lengthType);

    std::array<int32_t, 4> _array{};
    int64_t _id = 0;
    ELengthType _lengthType = ELengthType::e00_null;
    mutable std::string _toString;
    mutable std::string _name;
};

/// Two nones are equal, none and an id are not, and ids are equal when their parts are.
inline bool sameId(const CInt4* left, const CInt4* right) {
    return left == right || (left && right && *left == *right);
}

struct C_Int4_mm {
    /// None, or the id 0.0.0.0.
    static bool isNull(const CInt4* id) { return !id || *id == CInt4::zero(); }
};

} // namespace app::CoreUtils
