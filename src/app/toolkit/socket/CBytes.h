// The frame of the toolkit's TCP messages: D2, D2 + n, a big-endian length of n bytes, the payload, C9 C8.
#pragma once

#include "base/Files.h"

#include <functional>

namespace app::CoreUtils {

using ByteView = std::span<const uint8_t>;

struct CBytes {
    using PayloadHandler = std::function<void(base::Bytes payload)>;

    /// The payload is the parts in their order.
    static base::Bytes S_MessageSerialize(const std::vector<ByteView>& parts);
    static base::Bytes S_MessageSerialize(uint8_t moduleType, uint8_t msgType, ByteView bytes);
    static base::Bytes S_MessageSerialize(uint8_t moduleType, uint8_t msgType, std::string_view msg);
    static base::Bytes S_MessageSerialize(std::string_view msg);
    /// Whether the bytes begin and end like a frame; the length is not checked.
    static bool S_L3BytesIsSerialize(ByteView bytes);

    /// Hands over the frames that `newBytes` completes and keeps the rest in `oldData`. Bad data is logged and
    /// dropped with all that follows it.
    static void S_RecvCuttingBytes(ByteView newBytes, size_t usefulLength, base::Bytes& oldData,
                                   const PayloadHandler& d_msgHande);
    static void S_msgError(ByteView newBytes, int loopCount);
};

} // namespace app::CoreUtils
