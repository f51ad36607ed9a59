/*
 * Packs payloads into marked frames and cuts them out of a TCP stream again, where one read may
 * hold part of a frame or several. S_RecvCuttingBytes appends each read to the caller's buffer,
 * checks its head, and lets cutFrames deliver the complete frames. The caller must keep one buffer
 * per connection and pass the same one each time, as it carries the unfinished frame from call to
 * call.
 */
#include "app/toolkit/socket/CBytes.h"

#include "app/toolkit/log/Log.h"
#include "app/toolkit/socket/C_Extend_Bytes.h"
#include "base/Text.h"

#include <algorithm>
#include <ranges>

namespace app::CoreUtils {

using namespace base;

namespace {

constexpr const char* tag = "CBytes";
constexpr uint8_t startMark = 0xD2;
constexpr uint8_t trailer[] = {0xC9, 0xC8};
constexpr size_t headSize = 2;
// Two head bytes, one length byte, one payload byte and the two trailer bytes.
constexpr size_t shortestFrame = 6;

bool hasHead(ByteView bytes, int mostLengthBytes) {
    // Reads two bytes, so callers check the size first. The second byte holds the mark plus the
    // count of length bytes: D4 means two.
    return bytes[0] == startMark && bytes[1] > startMark && bytes[1] <= startMark + mostLengthBytes;
}

bool hasTrailer(ByteView frame) {
    return std::ranges::equal(frame.last(std::size(trailer)), trailer);
}

void handOver(ByteView payload, const CBytes::PayloadHandler& handler) {
    try {
        // The handler gets its own copy, since the view points into a buffer that is erased
        // afterwards. An exception is caught here so that the frames behind this one are still
        // delivered.
        if (handler)
            handler(Bytes(payload.begin(), payload.end()));
    } catch (const std::exception& error) {
        const std::string text = fmt::format("消息处理出错586___{}", error.what());
        Log::Ex(text, text, error);
    }
}

/// How many bytes at the end belong to a frame that is not complete yet; none after bad data.
size_t cutFrames(ByteView rest, const CBytes::PayloadHandler& handler) {
    // Six bytes also cover the head and the longest accepted length field, 2 + 4, so the reads
    // below stay inside.
    while (rest.size() >= shortestFrame) {
        const int lengthBytes = rest[1] - startMark;
        const bool isLengthSized = lengthBytes >= 1 && lengthBytes <= 4;
        const int32_t length = isLengthSized ? C_Extend_Bytes::S_256进制到10进制(rest, headSize, lengthBytes) : -1;
        if (length < 0) {
            Log::iF(tag, "超级错误..长度不对........{0}.", rest[1]);
            return 0;
        }
        // Summed in 64 bits, so that a length near the 32-bit limit can't wrap. A 5-byte payload
        // with one length byte ends at 2 + 1 + 5 + 2 = 10; if only 8 bytes are there, all 8 wait
        // for the next read.
        const uint64_t end = headSize + lengthBytes + uint64_t(length) + std::size(trailer);
        if (end > rest.size())
            break;
        if (!hasTrailer(rest.first(end))) {
            Log::iF(tag, "超级错误..协议结束对不上.....{0}...{1}.", rest[end - 2], rest[end - 1]);
            return 0;
        }
        handOver(rest.subspan(headSize + lengthBytes, length), handler);
        rest = rest.subspan(end);
    }
    return rest.size();
}

} // namespace

Bytes CBytes::S_MessageSerialize(const std::vector<ByteView>& parts) {
    size_t length = 0;
    for (const ByteView part : parts)
        length += part.size();
    const Bytes lengthBytes = C_Extend_Bytes::S_10进制到256进制(static_cast<int32_t>(length));

    // A payload of 300 bytes with the two length bytes 01 2C starts D2 D4 01 2C.
    Bytes frame{startMark, static_cast<uint8_t>(startMark + lengthBytes.size())};
    const auto append = [&](ByteView bytes) { std::ranges::copy(bytes, std::back_inserter(frame)); };
    append(lengthBytes);
    std::ranges::for_each(parts, append);
    append(trailer);
    return frame;
}

Bytes CBytes::S_MessageSerialize(uint8_t moduleType, uint8_t msgType, ByteView bytes) {
    // The two type bytes are part of the payload and count in its length: a body of 3 bytes gives
    // a length of 5.
    const uint8_t kind[] = {moduleType, msgType};
    return S_MessageSerialize(std::vector<ByteView>{kind, bytes});
}

Bytes CBytes::S_MessageSerialize(uint8_t moduleType, uint8_t msgType, std::string_view msg) {
    return S_MessageSerialize(moduleType, msgType, asBytes(msg));
}

Bytes CBytes::S_MessageSerialize(std::string_view msg) {
    return S_MessageSerialize(std::vector{asBytes(msg)});
}

bool CBytes::S_L3BytesIsSerialize(ByteView bytes) {
    return bytes.size() >= shortestFrame && hasHead(bytes, 9) && hasTrailer(bytes);
}

void CBytes::S_RecvCuttingBytes(ByteView newBytes, size_t usefulLength, Bytes& oldData,
                                const PayloadHandler& d_msgHande) {
    if (!newBytes.data())
        return Log::iF(tag, "错误...newBytes == null.");
    // The buffer may be larger than what was received, so only its useful part is taken, and never
    // more than it holds.
    std::ranges::copy(newBytes.first(std::min(usefulLength, newBytes.size())), std::back_inserter(oldData));
    if (oldData.size() < headSize)
        return;

    if (!hasHead(oldData, 10)) {
        Log::iF(tag, "超级错误...协议开头对不上.....{0}...{1}...{2}", oldData[0], oldData[1],
                oldData.size() > 2 ? oldData[2] : 0);
        return oldData.clear();
    }
    // Only logs: cutFrames leaves so short a rest alone, and it is kept for the next call.
    if (oldData.size() < shortestFrame)
        S_msgError(oldData, 0);
    // The handlers run while views into oldData are in use, so they must not change that buffer.
    const size_t kept = cutFrames(oldData, d_msgHande);
    // Keeps the last bytes, the start of an unfinished frame; 0 empties the buffer.
    oldData.erase(oldData.begin(), oldData.end() - kept);
}

void CBytes::S_msgError(ByteView newBytes, int loopCount) {
    constexpr size_t dumpedBytes = 21;
    Log::iF(tag, " TCP接收到错误的消息____ {0}____ {1}....{2}", loopCount, newBytes.size(),
            validUtf8(asChars(newBytes)));
    // The first 21 bytes as decimal numbers, since the data may not be readable as text.
    std::string dump;
    for (const uint8_t byte : newBytes | std::views::take(dumpedBytes))
        dump += fmt::format("{}_", byte);
    Log::iF(tag, " 消息的开头____ {0}____ {1}....{2}", loopCount, newBytes.size(), dump);
}

} // namespace app::CoreUtils
