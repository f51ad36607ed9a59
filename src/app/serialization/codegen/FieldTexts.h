// The values that the generators' templates insert for one field, computed once, and the tables of lines by code.
#pragma once

#include "app/serialization/codegen/CodeModel.h"
#include "app/serialization/codegen/Template.h"
#include "app/toolkit/log/Log.h"
#include "base/Text.h"

#include <array>
#include <set>
#include <vector>

namespace app::CoreUtils::WeDataCore {

/// The named values a template line can take, in the order a row lists them.
enum class V {
    Name,
    TypeText,
    TypeTextDotted,
    TypeTextNoArray,
    ElementText,
    CodeName,
    ElementCodeName,
    Index,
    Label,
    Caption,
    Explain,
    DefaultText,
    ClassFullName,
    ShowType,
    ValueMin,
    ValueMax,
    LinkStruct,
    SortLayer,
    DeclaringType,
    SimpleTypeName,
    Zero,
};

struct FieldTexts {
    explicit FieldTexts(const C_Field& field, const C_Class& type);
    /// Values that a generator fills itself, for naming models of its own.
    FieldTexts(int code, int elementCode) : code(code), elementCode(elementCode) {}
    void set(V v, std::string text) { values[size_t(v)] = std::move(text); }

    int code;
    int elementCode;
    std::array<std::string, size_t(V::Zero) + 1> values;

    const std::string& operator[](V v) const { return values[size_t(v)]; }
};

/// Lines of one field for the codes of a row; `elementCode` narrows a row to fields with that element code. A row
/// without codes is the one for every other code, and must come last.
struct Row {
    std::set<int> codes;
    std::vector<std::string_view> lines;
    std::vector<V> values;
    bool message = false;
    int elementCode = 0;
};
using Table = std::vector<Row>;

/// The values of every field of a class, in model order.
std::vector<FieldTexts> textsOf(const C_Class& type);

const Row& rowFor(const Table& table, const FieldTexts& field);
/// Appends the row's lines with its values; true when the row asks for a message.
bool putRow(std::string& out, const Row& row, const FieldTexts& field);

/// One member group of a generated class: its opening lines, a table of lines per field by code, lines around each
/// field's row, and its closing lines.
struct Group {
    std::vector<std::string_view> open;
    Table rows;
    std::vector<std::string_view> close;
    /// Called for a field whose row asks for a message.
    void (*message)(const FieldTexts&) = nullptr;
    /// Lines before and after each field's row: {0} is the field's index, {1} its caption, {2} its explanation.
    std::vector<std::string_view> before = {};
    std::vector<std::string_view> after = {};
};

/// The opening and closing lines take `values`.
void emit(const Group& group, const std::vector<FieldTexts>& fields, std::string& ssb,
          std::initializer_list<std::string_view> values = {});

/// The type id as its four parts joined by ",".
std::string idText(const CInt4* id);

/// The body of a register function: for each module a comment that lists its classes' tags, then one call a class,
/// written from `call` with the class's name (by `nameOf`), its tag, "NULL" and its id.
template <class Assemblies, class NameOf>
void putRegistrations(std::string& source, const Assemblies& assemblys, std::string_view indent, std::string_view call,
                      NameOf nameOf) {
    for (const auto& assembly : assemblys) {
        plain(source, "\r\n\r\n");
        plain(source, indent);
        plain(source, "//");
        for (const auto& type : assembly->o_classList)
            if (!type->xml.a_title4_tag.empty())
                put(source, "{0},", {type->xml.a_title4_tag});
        plain(source, "\r\n\r\n");
        for (const auto& type : assembly->o_classList)
            put(source, call, {nameOf(*type), type->xml.a_title4_tag, "NULL", idText(type->xml.a_title4_onlyId)});
    }
}
/// A header prologue with its markers filled: "@" is the relative-path prefix and "?" a double quote.
std::string prologue(const std::string& header, std::string_view prefix);
/// The C and C++ sources begin with it.
inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// The language model of each module that has record classes, in order, with the line that the C and C++ runs log
/// for every module.
template <class Model>
std::vector<std::unique_ptr<Model>> modelsOf(const std::vector<std::shared_ptr<C_Assembly>>& assemblys,
                                             const std::string& tag);

/// The codes from `first` to `last`.
std::set<int> codes(int first, int last, std::initializer_list<int> more = {});

} // namespace app::CoreUtils::WeDataCore

namespace app::CoreUtils::WeDataCore {

template <class Model>
std::vector<std::unique_ptr<Model>> modelsOf(const std::vector<std::shared_ptr<C_Assembly>>& assemblys,
                                             const std::string& tag) {
    std::vector<std::unique_ptr<Model>> kept;
    for (std::size_t i = 0; i < assemblys.size(); ++i) {
        if (!assemblys[i])
            continue;
        Log::iF(tag, "程序集__{0}_____{1}_____{2}", i, assemblys[i]->o_namespace,
                assemblys[i]->o_savePath.value_or(""));
        if (!assemblys[i]->o_classList.empty())
            kept.push_back(std::make_unique<Model>(S_ToXml(*assemblys[i])));
    }
    return kept;
}

} // namespace app::CoreUtils::WeDataCore
