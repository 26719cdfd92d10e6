#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

namespace {

struct Enumerator {
    std::string name;
    int id;
    std::string comments;
};

std::string readSource(const std::string& path) {
    std::ifstream file(std::string(QUAV_TEXT_SOURCES) + "/" + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Each enumerator of TextId, with the comments above it and beside it.
std::vector<Enumerator> readEnumerators() {
    const std::string header = readSource("src/common/TextId.h");
    const std::regex entry(R"(((?: *//.*\n)*) *(\w+) = (\d+),(.*))");
    std::vector<Enumerator> enumerators;
    for (std::sregex_iterator it(header.begin(), header.end(), entry), end; it != end; ++it) {
        enumerators.push_back({it->str(2), std::stoi(it->str(3)), it->str(1) + it->str(4)});
    }
    return enumerators;
}

/// Stray braces count too, so that a malformed placeholder makes a difference.
std::set<std::string> placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d\}|[{}])");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

std::string textOf(const rapidjson::Value& record, const char* language) {
    const auto member = record.FindMember(language);
    return member != record.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
}

TEST(Texts, EveryIdHasBothLanguagesWithItsPlaceholders) {
    rapidjson::Document records;
    records.Parse<rapidjson::kParseValidateEncodingFlag>(readSource("assets/data/localize.json").c_str());
    ASSERT_TRUE(records.IsArray());

    int previousId = 0;
    const rapidjson::Value* record = records.Begin();
    for (const Enumerator& enumerator : readEnumerators()) {
        SCOPED_TRACE(enumerator.name);
        ASSERT_GT(enumerator.id, previousId) << "ids must be unique and ascending";
        ASSERT_NE(record, records.End()) << "no record";
        ASSERT_EQ((*record)["ID"].GetInt(), enumerator.id);
        for (const char* language : {"VIETNAMESE", "ENGLISH"}) {
            const std::string text = textOf(*record, language);
            EXPECT_NE(text, "") << language;
            EXPECT_EQ(placeholders(text), placeholders(enumerator.comments)) << language;
        }
        previousId = enumerator.id;
        ++record;
    }
    EXPECT_EQ(record, records.End()) << "a record has no enumerator";
}

}  // namespace
