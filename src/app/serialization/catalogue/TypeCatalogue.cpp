/*
 * Keeps the run-time table of code modules and their types, and resolves types by full name. The
 * first call that reaches the table fills in the standard and CoreUtils modules, so built-in names
 * resolve before anything else is entered. A lookup goes from module to module, and a module can
 * build a missing array, list or dictionary type on the spot and keep it. Types refer to one
 * another by name and are resolved when asked, so they may be entered in any order. Pointers
 * handed out stay valid because the deques only grow and a replaced type keeps its place.
 */
#include "app/serialization/catalogue/TypeCatalogue.h"

#include <algorithm>
#include <fmt/format.h>

namespace app::CoreUtils::Catalogue {
namespace {

// A deque, because callers hold references to modules while others are appended; a vector would
// move them.
struct Modules {
    std::deque<TypeModule> all;
};

Modules& modulesTable() {
    static Modules modules;
    return modules;
}

void addBuiltIns(TypeModule& standard) {
    const auto plain = [&](std::string_view fullName, std::string_view name) {
        TypeInfo type;
        type.name = name;
        type.fullName = fullName;
        type.displayName = fullName;
        // Everything before the last dot: "System.Int32" gives "System".
        type.nameSpace = std::string(fullName.substr(0, fullName.rfind('.')));
        // The root object type has no base.
        if (fullName != Names::Object)
            type.baseFullName = std::string(Names::Object);
        standard.add(std::move(type));
    };
    plain(Names::Object, "Object");
    plain(Names::Boolean, "Boolean");
    plain(Names::SByte, "SByte");
    plain(Names::Byte, "Byte");
    plain(Names::Int16, "Int16");
    plain(Names::UInt16, "UInt16");
    plain(Names::Int32, "Int32");
    plain(Names::UInt32, "UInt32");
    plain(Names::Single, "Single");
    plain(Names::Double, "Double");
    plain(Names::Int64, "Int64");
    plain(Names::UInt64, "UInt64");
    plain(Names::String, "String");
    plain(Names::Vec2, "Vec2");
    plain(Names::Vec3, "Vec3");
}

// "List`1[[A, M]]" shows as "List`1[A]", and "Dictionary`2[[A, M],[B, N]]" as "Dictionary`2[A,B]".
std::string displayOfGeneric(std::string_view fullName) {
    std::string shown;
    int depth = 0;
    bool skipping = false;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        const char c = fullName[i];
        // Depth 2 is one generic argument, and only its own brackets are dropped; depth 1 and
        // deeper levels keep theirs.
        if (c == '[') {
            ++depth;
            if (depth == 2 && !shown.ends_with('[') && !shown.ends_with(','))
                shown += '[';
            if (depth != 2 || shown.ends_with('`'))
                shown += c;
            continue;
        }
        if (c == ']') {
            if (depth == 2)
                skipping = false;
            if (depth != 2)
                shown += c;
            --depth;
            continue;
        }
        // The first comma inside an argument ends its type name, and the module after it is
        // skipped up to the closing bracket. The comma between two arguments stands at depth 1, so
        // it is copied.
        if (depth == 2 && c == ',' && !skipping) {
            skipping = true;
            continue;
        }
        if (!skipping)
            shown += c;
    }
    return shown;
}

// The serialization library's own types.
void addLibraryTypes(TypeModule& library) {
    const auto add = [&](std::string_view fullName, bool isWeData, std::string_view name) {
        TypeInfo type;
        type.name = name;
        type.fullName = fullName;
        type.displayName = fullName;
        type.nameSpace = std::string(fullName.substr(0, fullName.rfind('.')));
        type.baseFullName = std::string(Names::Object);
        type.isWeData = isWeData;
        library.add(std::move(type));
    };
    add(Names::CInt4, false, "CInt4");
    add(Names::WeData, true, "WeData");
    add(Names::WeCustomType, false, "WeCustomType");
}

} // namespace

const TypeInfo* MemberInfo::type() const {
    return TypeCatalogue::find(typeFullName);
}

// Null for the root type and also for a base that is not entered yet; the name is looked up anew
// on each call.
const TypeInfo* TypeInfo::base() const {
    return baseFullName.empty() ? nullptr : TypeCatalogue::find(baseFullName);
}

const TypeInfo* TypeModule::find(std::string_view typeFullName) const {
    const auto found = std::ranges::find(_types, typeFullName, &TypeInfo::fullName);
    if (found != _types.end())
        return &*found;
    TypeInfo made;
    // "System.Int32[][]" asks for "System.Int32[]", which asks for "System.Int32"; missing levels
    // are stored from the inside out. An element unknown to this module gives null, so an array
    // lands in the module of its element.
    if (typeFullName.ends_with("[]")) {
        const TypeInfo* element = find(typeFullName.substr(0, typeFullName.size() - 2));
        if (!element)
            return nullptr;
        made.name = element->name + "[]";
        made.displayName = element->displayName + "[]";
        made.nameSpace = element->nameSpace;
        made.isEnum = false;
    } else if (fullName == TypeCatalogue::standardModule &&
               (typeFullName.starts_with(Names::List) || typeFullName.starts_with(Names::Dictionary)) &&
               typeFullName.find("[[") != std::string_view::npos) {
        // The dot is searched backwards from the backtick, so dots in the arguments don't count:
        // "System.Collections.Generic.List`1[[System.Int32, StandardTypes]]" gives "List`1".
        made.name = std::string(
            typeFullName.substr(typeFullName.rfind('.', typeFullName.find('`')) + 1,
                                typeFullName.find('[') - typeFullName.rfind('.', typeFullName.find('`')) - 1));
        made.displayName = displayOfGeneric(typeFullName);
        made.nameSpace = "System.Collections.Generic";
    } else {
        return nullptr;
    }
    made.fullName = typeFullName;
    made.baseFullName = std::string(Names::Object);
    made.module = this;
    // Grows in step with _types, index by index; false keeps the made type out of exportedTypes().
    _exported.push_back(false);
    return &_types.emplace_back(std::move(made));
}

const TypeInfo& TypeModule::add(TypeInfo type) {
    type.module = this;
    const auto found = std::ranges::find(_types, type.fullName, &TypeInfo::fullName);
    TypeInfo* stored = nullptr;
    if (found != _types.end()) {
        *found = std::move(type);
        // A type that was first made on request counts as exported once it is entered here.
        _exported[std::size_t(found - _types.begin())] = true;
        stored = &*found;
    } else {
        _exported.push_back(true);
        stored = &_types.emplace_back(std::move(type));
    }
    // Done after storing, because members must point to the stored copy and not to the parameter,
    // which ends with this call.
    for (MemberInfo& member : stored->members)
        if (!member.declaringType)
            member.declaringType = stored;
    return *stored;
}

std::vector<const TypeInfo*> TypeModule::exportedTypes() const {
    std::vector<const TypeInfo*> types;
    for (std::size_t i = 0; i < _types.size(); ++i)
        if (_exported[i])
            types.push_back(&_types[i]);
    return types;
}

TypeModule& TypeCatalogue::module(std::string_view fullName) {
    Modules& modules = modulesTable();
    if (modules.all.empty()) {
        TypeModule& standard =
            modules.all.emplace_back(std::string(standardModule) + ".dll", std::string(standardModule));
        addBuiltIns(standard);
        addLibraryTypes(modules.all.emplace_back("CoreUtils.dll", "CoreUtils"));
    }
    const auto found = std::ranges::find(modules.all, fullName, &TypeModule::fullName);
    if (found != modules.all.end())
        return *found;
    return modules.all.emplace_back(std::string(fullName) + ".dll", std::string(fullName));
}

// Unlike module(), an unknown name gives null and adds nothing.
const TypeModule* TypeCatalogue::findModule(std::string_view fullName) {
    standard();
    const Modules& modules = modulesTable();
    const auto found = std::ranges::find(modules.all, fullName, &TypeModule::fullName);
    return found == modules.all.end() ? nullptr : &*found;
}

// The standard module is first in the table, so its types win over equal names elsewhere.
const TypeInfo* TypeCatalogue::find(std::string_view fullName) {
    standard();
    for (const TypeModule& module : modulesTable().all)
        if (const TypeInfo* type = module.find(fullName))
            return type;
    return nullptr;
}

std::vector<const TypeModule*> TypeCatalogue::modules() {
    standard();
    std::vector<const TypeModule*> all;
    for (const TypeModule& module : modulesTable().all)
        all.push_back(&module);
    return all;
}

// The element must already belong to a module. Names are compared as exact text, so the spacing
// here is part of the type's identity.
std::string listName(const TypeInfo& element) {
    return fmt::format("{}[[{}, {}]]", Names::List, element.fullName, element.module->fullName);
}

// String to Int32 ends in "[[System.String, StandardTypes],[System.Int32, StandardTypes]]", with
// no space between the two arguments.
std::string dictionaryName(const TypeInfo& key, const TypeInfo& value) {
    return fmt::format("{}[[{}, {}],[{}, {}]]", Names::Dictionary, key.fullName, key.module->fullName, value.fullName,
                       value.module->fullName);
}

} // namespace app::CoreUtils::Catalogue
