// Run-time descriptions of the types that the records, the formats and the generators work with: code modules, their
// types and the annotated members of record classes. Each library enters its types in one table beside its classes.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::CoreUtils {
class CField;
class CTitle4;
} // namespace app::CoreUtils

namespace app::CoreUtils::Catalogue {

class TypeModule;
struct TypeInfo;

/// A field or property of a type, with its descriptor when it is annotated.
struct MemberInfo {
    bool isProperty = false;
    std::string name;
    std::string typeFullName;
    bool isPublic = true;
    const TypeInfo* declaringType = nullptr;
    std::shared_ptr<CField> field;

    const TypeInfo* type() const;
};

/// Full names follow one scheme: "T[]" is an array, "T[][]" an array of arrays, and generic lists and dictionaries
/// carry their arguments as "List`1[[T, Module]]".
struct TypeInfo {
    std::string name;
    std::string fullName;
    /// The generic arguments without module qualifiers: "List`1[T]".
    std::string displayName;
    std::optional<std::string> nameSpace;
    std::string baseFullName;
    bool isEnum = false;
    bool isWeData = false;
    bool isWeCustomType = false;
    std::shared_ptr<CTitle4> title;
    std::vector<MemberInfo> members;
    const TypeModule* module = nullptr;

    const TypeInfo* base() const;
    bool isArray() const { return fullName.ends_with("[]"); }
};

/// A named collection of types, searched by exact full name. Array types of its types are made on first request.
class TypeModule {
public:
    TypeModule(std::string fileName, std::string fullName)
        : fileName(std::move(fileName)), fullName(std::move(fullName)) {}

    const std::string fileName;
    const std::string fullName;

    const TypeInfo* find(std::string_view typeFullName) const;
    /// A type already there under the same full name is replaced in its place. Members that name no declaring type
    /// are declared by the added one.
    const TypeInfo& add(TypeInfo type);
    /// The types as entered, without the array types made on request.
    std::vector<const TypeInfo*> exportedTypes() const;

private:
    friend class TypeCatalogue;
    mutable std::deque<TypeInfo> _types;
    mutable std::deque<bool> _exported;
};

class TypeCatalogue {
public:
    static constexpr std::string_view standardModule = "StandardTypes";

    /// Made on first request; "StandardTypes" holds the built-in types, the lists, the dictionaries and the vectors.
    static TypeModule& module(std::string_view fullName);
    static const TypeModule* findModule(std::string_view fullName);
    static TypeModule& standard() { return module(standardModule); }
    /// Any module's type of that full name.
    static const TypeInfo* find(std::string_view fullName);
    /// Every module in the order of creation.
    static std::vector<const TypeModule*> modules();
};

/// Full names of the built-in types, as the generated C# sources name them.
namespace Names {
inline constexpr std::string_view Object = "System.Object";
inline constexpr std::string_view Boolean = "System.Boolean";
inline constexpr std::string_view SByte = "System.SByte";
inline constexpr std::string_view Byte = "System.Byte";
inline constexpr std::string_view Int16 = "System.Int16";
inline constexpr std::string_view UInt16 = "System.UInt16";
inline constexpr std::string_view Int32 = "System.Int32";
inline constexpr std::string_view UInt32 = "System.UInt32";
inline constexpr std::string_view Single = "System.Single";
inline constexpr std::string_view Double = "System.Double";
inline constexpr std::string_view Int64 = "System.Int64";
inline constexpr std::string_view UInt64 = "System.UInt64";
inline constexpr std::string_view String = "System.String";
inline constexpr std::string_view List = "System.Collections.Generic.List`1";
inline constexpr std::string_view Dictionary = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view Vec2 = "Strumbook.Vec2";
inline constexpr std::string_view Vec3 = "Strumbook.Vec3";
inline constexpr std::string_view CInt4 = "CoreUtils.CInt4";
inline constexpr std::string_view WeData = "CoreUtils.WeDataCore.WeData";
inline constexpr std::string_view WeCustomType = "CoreUtils.WeCustomType";
} // namespace Names

/// The full name of a list of `element`: "System.Collections.Generic.List`1[[element, module]]".
std::string listName(const TypeInfo& element);
std::string dictionaryName(const TypeInfo& key, const TypeInfo& value);

} // namespace app::CoreUtils::Catalogue
