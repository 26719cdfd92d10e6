/*
 * Checks reading JSON through JsonHelper, writing it through JsonObject, and the way from one to
 * the other. The getters answer with a default or skip an entry where the type does not fit, and
 * text that cannot be parsed becomes an empty object, so callers get a value in each case.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "common/JsonHelper.h"
#include "common/JsonObject.h"

namespace quav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string reparsed(const std::string& text) {
    return JsonHelper::convertDocumentToString(JsonHelper::parseStringToJson(text));
}

TEST(JsonHelper, GettersTakeOnlyTheirOwnType) {
    // Of the two entries named "int" the first counts. The text holds a zero character, at which
    // getString stops, giving "5".
    const auto json = JsonHelper::parseStringToDocumentType(
        R"({"int": 3, "int": 4, "whole": 3.0, "big": 3000000000, "text": "5\u0000x", "yes": true})");
    EXPECT_EQ(JsonHelper::getInt(json, "int", -1), 3);
    EXPECT_EQ(JsonHelper::getDouble(json, "int", -1), 3);
    EXPECT_EQ(JsonHelper::getLong(json, "big", -1), 3'000'000'000);
    EXPECT_EQ(JsonHelper::getString(json, "text"), "5");
    // 3.0 is no int though it is whole, 3000000000 is above the largest int of 2147483647, and
    // "in" must not match the longer key "int".
    for (const char* key : {"whole", "big", "text", "yes", "in", "missing"}) {
        EXPECT_EQ(JsonHelper::getInt(json, key, -1), -1) << key;
    }
    EXPECT_FALSE(JsonHelper::getBool(json, "int"));
    EXPECT_EQ(JsonHelper::getString(JsonHelper::getValue(json, "int"), "text", "none"), "none");
}

TEST(JsonHelper, ListsSkipWhatDoesNotBelong) {
    const auto json =
        JsonHelper::parseStringToJson(R"({"mixed": [1, "a", 2.5, null, [3]], "object": {"a": 1}})");
    EXPECT_THAT(JsonHelper::getInts(json, "mixed"), ElementsAre(1));
    // A whole number is taken as a double too, while getInts leaves out 2.5.
    EXPECT_THAT(JsonHelper::getDoubles(json, "mixed"), ElementsAre(1, 2.5));
    EXPECT_THAT(JsonHelper::getStrings(json, "mixed"), ElementsAre("a"));
    EXPECT_THAT(JsonHelper::getInts(json, "object"), IsEmpty());
}

TEST(JsonHelper, WhatDoesNotParseIsAnEmptyObject) {
    for (const char* text : {"", "[1,", "[1,]", "{} {}", "NaN", "[1e999]", "\"\\"}) {
        EXPECT_EQ(reparsed(text), "{}") << text;
    }
    // A million nested brackets are valid JSON but must be refused without exhausting the stack.
    EXPECT_EQ(reparsed(std::string(1'000'000, '[') + std::string(1'000'000, ']')), "{}");
    // Brackets inside a string are no nesting. The escaped quote before them must not be taken for
    // the end of the string, or the 500 brackets would count as depth.
    const std::string bracketsInText = "[\"\\\"" + std::string(500, '[') + "\"]";
    EXPECT_EQ(reparsed(bracketsInText), bracketsInText);
}

TEST(JsonObject, WritesEachTypeAsItsReaderExpects) {
    enum class Result { Refused = -3 };
    const std::vector<std::vector<int>> melds{{1, 2}, {}};
    const auto describe = [](const auto& meld) { return JsonObject().add("size", meld.size()); };
    // 5.0 keeps its fraction so that it reads back as a double, and NaN, which JSON cannot
    // express, is written as 0.0.
    EXPECT_EQ(JsonObject()
                  .add("money", 5.0)
                  .add("result", Result::Refused)
                  .add("name", "Bạn \"A\"")
                  .add("on", true)
                  .add("nan", std::nan(""))
                  .add("melds", melds)
                  .add("items", melds, describe)
                  .toString(),
              R"({"money":5.0,"result":-3,"name":"Bạn \"A\"","on":true,"nan":0.0,"melds":[[1,2],[]],)"
              R"("items":[{"size":2},{"size":0}]})");
}

TEST(JsonObject, TheLargestSumsSurviveTheText) {
    // Walks down from fifteen nines in steps of three percent, so that sums of each length are
    // compared exactly, without a tolerance.
    for (double money = 999'999'999'999'999; money > 1; money = std::floor(money * 0.97)) {
        const auto json = JsonHelper::parseStringToJson(JsonObject().add("money", money).toString());
        ASSERT_EQ(JsonHelper::getDouble(json, "money"), money);
    }
}

}  // namespace
}  // namespace quav
