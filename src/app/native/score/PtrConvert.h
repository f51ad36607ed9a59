// Moves arrays, texts and records between the app's values and the memory of the native libraries.
#pragma once

#include "base/List.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace app {

using base::List;

struct NativeFree {
    void operator()(const void* block) const { std::free(const_cast<void*>(block)); }
};

/// A block of the C heap that is the app's to release, whichever side allocated it.
template <class T>
using NativeBlock = std::unique_ptr<T[], NativeFree>;

/// A block of row addresses together with the rows; a missing row is a null address.
template <class T>
struct NativeTable {
    std::vector<NativeBlock<T>> rows;
    std::vector<T*> addresses;

    void add(NativeBlock<T> row) {
        addresses.push_back(row.get());
        rows.push_back(std::move(row));
    }
    T** get() { return addresses.data(); }
};

/// Whatever is read is a copy of its own. A null address or a length below 1 reads as an absent list.
struct PtrConvert {
    static const void* Add(const void* ptr, int offset) { return static_cast<const char*>(ptr) + offset; }

    template <class T>
    static T PtrToStructure(const void* ptr) {
        T value;
        std::memcpy(&value, ptr, sizeof(T));
        return value;
    }

    template <class T>
    static void StructureToPtr(const T& value, void* ptr) {
        std::memcpy(ptr, &value, sizeof(T));
    }

    template <class T>
    static void StructureToPtr(const List<T>& values, void* ptr) {
        std::ranges::copy(values, static_cast<T*>(ptr));
    }

    /// Null for an absent list.
    template <class T>
    static NativeBlock<T> unConvertArr(const List<T>& arr) {
        if (!arr)
            return nullptr;
        NativeBlock<T> block = allocate<T>(arr.size());
        StructureToPtr(arr, block.get());
        return block;
    }

    template <class T>
    static NativeTable<T> unConvertArrArr(const List<List<T>>& arr) {
        NativeTable<T> table;
        for (const List<T>& row : arr)
            table.add(unConvertArr(row));
        return table;
    }

    static NativeTable<char> unConvertStringArr(const List<std::string>& strArr) {
        NativeTable<char> table;
        for (const std::string& text : strArr) {
            NativeBlock<char> block = allocate<char>(text.size() + 1);
            std::memcpy(block.get(), text.c_str(), text.size() + 1);
            table.add(std::move(block));
        }
        return table;
    }

    static NativeTable<char> convertStringArr2Ptr(const List<std::string>& arr) { return unConvertStringArr(arr); }

    /// `callBack` takes the address of one native element and returns the app's twin of it.
    template <class Native, class ConvertDelegate>
    static auto convertGenericArr(const Native* ptr, int length, ConvertDelegate callBack) {
        using Twins = List<decltype(callBack(ptr))>;
        if (!ptr || length < 1)
            return Twins();
        Twins twins = Twins::ofSize(length);
        for (auto& twin : twins)
            twin = callBack(ptr++);
        return twins;
    }

    template <class T>
    static List<T> convertGenericArr(const T* ptr, int length) {
        return convertGenericArr(ptr, length, PtrToStructure<T>);
    }

    static List<int> convertIntArr(const int* ptr, int length) { return convertGenericArr(ptr, length); }
    static List<float> convertFloatArr(const float* ptr, int length) { return convertGenericArr(ptr, length); }

    /// Reads a block that a library has handed over, and releases it.
    template <class T>
    static List<T> takeArr(T* ptr, int length) {
        const NativeBlock<T> block(ptr);
        return convertGenericArr(ptr, length);
    }

    /// Empty for a null address.
    static std::string convertString(const char* ptr) { return ptr ? ptr : ""; }

    /// A present list of `count` rows; row i has `lengths[i]` items, and is absent when that is not known.
    template <class T>
    static List<List<T>> convertArrArr(const T* const* rows, int count, const List<int>& lengths) {
        auto table = List<List<T>>::ofSize(count);
        for (int i = 0; rows && i < std::min(count, lengths.size()); ++i)
            table[i] = convertGenericArr(rows[i], lengths[i]);
        return table;
    }

    /// A present list of `count` texts.
    static List<std::string> convertStringArr(const char* const* texts, int count) {
        auto list = List<std::string>::ofSize(count);
        for (int i = 0; texts && i < count; ++i)
            list[i] = convertString(texts[i]);
        return list;
    }

private:
    template <class T>
    static NativeBlock<T> allocate(size_t count) {
        NativeBlock<T> block(static_cast<T*>(std::calloc(std::max<size_t>(count, 1), sizeof(T))));
        if (!block)
            throw std::bad_alloc();
        return block;
    }
};

} // namespace app
