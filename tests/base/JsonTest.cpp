/*
 * Checks how JSON is read, shared and written. Reading is lenient: a value of the wrong kind gives
 * a default and a failed parse gives a missing node, so lookups can be chained without checks.
 */
#include "base/Json.h"

#include <gmock/gmock.h>

namespace base {

TEST(Json, ReadsEveryKindLeniently) {
    const struct {
        const char* json;
        std::optional<std::string> text;
        int integer;
        bool flag;
    } cases[] = {
        {"not json", std::nullopt, 0, false},
        {"null", std::nullopt, 0, false},
        {"true", "true", 0, true},
        {R"("false")", "false", 0, false},
        {"0", "0", 0, true},
        {"-2.9", "-2.9", -2, true},
        {"3.0", "3", 3, true},
        {R"(" 12.5")", " 12.5", 12, true},
        {R"("12abc")", "12abc", 0, true},
        {R"("")", "", 0, false},
        {"9007199254740993", "9007199254740993", INT_MAX, true},
        {"[1]", "", 0, false},
    };
    for (const auto& [json, text, integer, flag] : cases) {
        const Json node = Json::parse(json);
        EXPECT_EQ(node.asOptionalText(), text) << json;
        EXPECT_EQ(node.asInt(), integer) << json;
        EXPECT_EQ(node.asBool(), flag) << json;
        EXPECT_TRUE(node["a"][3][-1]["b"].isMissing()) << json;
    }
}

TEST(Json, CopiesShareTheirContentAndClonesDoNot) {
    const Json reply = Json::object({{"z", 0.1f}, {"list", std::vector{1, 2}}, {"a", nullptr}});
    const Json snapshot = reply.clone();
    Json list = reply["list"];
    list.add("三").removeAt(0);
    // Even a temporary copy changes reply. The replaced key keeps its place at the front.
    Json(reply).set("z", true);

    EXPECT_EQ(reply.dump(), R"({"z":true,"list":[2,"三"],"a":null})");
    EXPECT_EQ(snapshot.dump(), R"({"z":0.1,"list":[1,2],"a":null})");
}

TEST(Json, WhateverIsWrittenReadsBack) {
    const Json written = Json::array({"\"\\\n\x01😀", "bad\xFF", std::nan(""), Json::object({{"k", Json::array()}})});
    // Two values change on the way: the invalid byte becomes U+FFFD and NaN, which JSON lacks,
    // becomes null.
    const Json expected = Json::array({"\"\\\n\x01😀", "bad\uFFFD", nullptr, Json::object({{"k", Json::array()}})});
    EXPECT_TRUE(Json::parse(written.dump()) == expected);
    EXPECT_TRUE(Json::parse(written.dumpIndented()) == expected);
}

TEST(Json, RefusesTruncatedAndBottomlessText) {
    EXPECT_TRUE(Json::parse(R"({"a":1)").isMissing());
    // Well formed but nested 100,000 deep, so it is refused for its depth.
    EXPECT_TRUE(Json::parse(std::string(100'000, '[') + std::string(100'000, ']')).isMissing());
}

} // namespace base
