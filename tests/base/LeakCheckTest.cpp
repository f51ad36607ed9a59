// The leak check of a sanitized build, over the thread-local data of a library loaded at run time.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr std::uintptr_t pageSize = 4096;

std::uintptr_t addressOf(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}

/// What the library offers.
struct Library {
    std::size_t blockSize;
    std::uintptr_t (*block)();
};

/// A thread whose block of the library's thread-local data the C library makes where the thread's next block of the
/// heap of that size was to go, as near as can be foreseen, just past a page when it can. It keeps the block until it
/// is let go.
class Placer {
public:
    explicit Placer(const Library& library) : _thread([&library, this] { place(library); }) {}

    ~Placer() {
        {
            const std::scoped_lock lock(_mutex);
            _letGo = true;
        }
        _changed.notify_all();
        _thread.join();
    }

    /// Where the block starts, once it is made.
    std::uintptr_t block() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _block != 0; });
        return _block;
    }

private:
    void place(const Library& library) {
        // The heap hands a thread its blocks of one size one after another, a step apart.
        std::vector<void*> taken;
        taken.reserve(2 * pageSize);
        for (std::uintptr_t step = 0; taken.size() < taken.capacity();) {
            taken.push_back(std::malloc(library.blockSize));
            if (taken.size() > 1)
                step = addressOf(taken.back()) - addressOf(taken[taken.size() - 2]);
            if (step != 0 && (addressOf(taken.back()) + step) % pageSize == 16)
                break;
        }
        const std::uintptr_t block = library.block();
        {
            std::unique_lock lock(_mutex);
            _block = block;
            _changed.notify_all();
            _changed.wait(lock, [&] { return _letGo; });
        }
        for (void* one : taken)
            std::free(one);
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::uintptr_t _block = 0;
    bool _letGo = false;
    // Last, so that it starts once the rest is there.
    std::thread _thread;
};

// The GL driver's compiler, loaded at run time, uses thread-local data on the drawing thread, and the C library makes
// its block there as a small block of the heap. One that starts just past a page, as one in some hundreds does, once
// made the leak check fault in its own thread, whatever the change that moved the heap there.
TEST(LeakCheck, PassesOverAThreadLocalBlockOfALoadedLibraryWhereverItLies) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "only a sanitized build checks for leaks";
#else
    void* library = dlopen(THREAD_LOCAL_LIBRARY, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto* size = static_cast<const std::size_t*>(dlsym(library, "threadLocalBlockSize"));
    const auto block = reinterpret_cast<std::uintptr_t (*)()>(dlsym(library, "threadLocalBlock"));
    ASSERT_TRUE(size && block);
    const Library offered{*size, block};
    // A thread that was to have its block where the next one went, but had it elsewhere, tries again.
    std::vector<std::unique_ptr<Placer>> placers;
    while (placers.size() < 20 && (placers.empty() || placers.back()->block() % pageSize != 16))
        placers.push_back(std::make_unique<Placer>(offered));
    ASSERT_EQ(placers.back()->block() % pageSize, 16) << "no block could be made just past a page";
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

} // namespace
