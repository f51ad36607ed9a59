#include "app/toolkit/tips/CCpp.h"

#include <fmt/format.h>

#include <dlfcn.h>

#include <cstring>
#include <memory>

namespace app::CoreUtils::Kit::CC {

namespace {

constexpr const char* testLibrary = "test.dll";
constexpr const char* imageLibrary = "ImageChangeDll.dll";

/// The libraries stay loaded once found, as they would be once bound.
template <class Function>
Function* entry(const char* library, const char* name) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw std::runtime_error(fmt::format("No native library {}: {}", library, dlerror()));
    void* found = dlsym(handle, name);
    if (!found)
        throw std::runtime_error(fmt::format("No entry {} in {}", name, library));
    return reinterpret_cast<Function*>(found);
}

/// Native memory that holds a copy of the bytes, freed however the call ends.
std::unique_ptr<uint8_t[]> nativeCopy(const void* bytes, size_t length) {
    auto memory = std::make_unique<uint8_t[]>(length);
    std::memcpy(memory.get(), bytes, length);
    return memory;
}

} // namespace

void CCpp::S_callCpp(const std::vector<std::string>&) {
    using Sent = void(void* msg, int msgLen);
    Sent* sent = entry<Sent>(testLibrary, "sent");
    const std::vector<uint8_t> zeros(1000);
    const auto memory = nativeCopy(zeros.data(), zeros.size());
    sent(memory.get(), static_cast<int>(zeros.size()));
}

void CCpp::S_callCpp2(const std::vector<std::string>&) {
    using Sent = void(int64_t socket, void* msg, int len);
    Sent* sent = entry<Sent>(testLibrary, "sent");
    const std::string text = "test";
    // Once as the text's bytes, once as a native string with its terminator left out of the count.
    const auto bytes = nativeCopy(text.data(), text.size());
    sent(0, bytes.get(), static_cast<int>(text.size()));
    const auto native = nativeCopy(text.c_str(), text.size() + 1);
    sent(0, native.get(), static_cast<int>(text.size()));
}

base::Bytes CCpp::S_callCpp3(const base::Bytes& bytes) {
    using MainDll = int(const uint8_t* pObject, int* len, uint8_t* data);
    MainDll* mainDll = entry<MainDll>(imageLibrary, "MainDll");
    base::Bytes data(415811);
    int length = 0;
    mainDll(bytes.data(), &length, data.data());
    return data;
}

} // namespace app::CoreUtils::Kit::CC
