// Test calls into two native libraries that the app does not ship, "test.dll" and "ImageChangeDll.dll", loaded by
// name when a call is made.
#pragma once

#include "base/Files.h"

#include <string>
#include <vector>

namespace app::CoreUtils::Kit::CC {

/// Each call throws `std::runtime_error` when its library or entry cannot be found.
struct CCpp {
    /// Sends 1000 zero bytes to `sent`(memory, length).
    static void S_callCpp(const std::vector<std::string>& args = {});
    /// Sends "test" twice to `sent`(socket 0, memory, length).
    static void S_callCpp2(const std::vector<std::string>& args = {});
    /// Hands the bytes to `MainDll` and returns its output buffer of 415811 bytes.
    static base::Bytes S_callCpp3(const base::Bytes& bytes);
};

} // namespace app::CoreUtils::Kit::CC
