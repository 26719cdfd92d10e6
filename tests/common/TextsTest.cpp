/*
 * Compares three sources that must agree: the enumerators of TextId, the records of localize.json
 * and the uses of the ids in the game's code. They are read as plain text with patterns, so the
 * layout of the header matters. An enumerator's comments name its placeholders, and both the
 * translations and the calls are measured against them.
 */
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "engine/storage/Files.h"

namespace {

struct Enumerator {
    std::string name;
    int id;
    std::string comments;
};

// The build defines this macro as the root of the sources, below which "src" and "assets" are
// looked up.
const std::filesystem::path kProject = QUAV_TEXT_SOURCES;

std::string readSource(const std::filesystem::path& path) {
    return engine::readFile(kProject / path).value();
}

// Each enumerator of TextId, with the comments above it and beside it.
std::vector<Enumerator> readEnumerators() {
    const std::string header = readSource("src/common/TextId.h");
    // The groups are the comment lines directly above, the name, the id and the rest of the line
    // after the comma. An enumerator without that comma is not found.
    const std::regex entry(R"(((?: *//.*\n)*) *(\w+) = (\d+),(.*))");
    std::vector<Enumerator> enumerators;
    for (std::sregex_iterator it(header.begin(), header.end(), entry), end; it != end; ++it) {
        enumerators.push_back({it->str(2), std::stoi(it->str(3)), it->str(1) + it->str(4)});
    }
    return enumerators;
}

// Stray braces count too, so that a malformed placeholder makes a difference.
std::set<std::string> placeholders(const std::string& text) {
    // The whole placeholder is tried first, so a brace is taken alone only where no "{digit}"
    // fits. The result is a set: a text that uses {0} twice has one placeholder.
    static const std::regex placeholder(R"(\{\d\}|[{}])");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

std::string textOf(const rapidjson::Value& record, const char* language) {
    const auto member = record.FindMember(language);
    return member != record.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
}

// How many values follow the id at that place, if it is in the first argument of a call of `text`; else
// none.
std::size_t valuesGiven(std::string_view code, std::size_t idAt) {
    // Cuts the code after the last bracket, comma or semicolon before the id. In `text(ok ?
    // TextId::A : TextId::B, n)` this leaves "text(" at the end for both ids, so each is seen in
    // the first argument.
    const std::string_view before = code.substr(0, code.find_last_of("(){},;", idAt) + 1);
    if (!before.ends_with("text(")) {
        return 0;
    }
    std::size_t values = 0;
    // The scan starts inside the call, hence depth 1, and ends at its closing bracket. In
    // `text(TextId::A, sum(x, y), z)` the comma inside sum is at depth 2, so the count is 2.
    int depth = 1;
    for (std::size_t at = idAt; depth > 0; ++at) {
        const char character = code.at(at);
        depth += character == '(' ? 1 : character == ')' ? -1 : 0;
        values += character == ',' && depth == 1 ? 1 : 0;
    }
    return values;
}

// For each name of a TextId in the game's code, the numbers of values that its uses fill in.
std::map<std::string, std::set<std::size_t>> readUses() {
    std::map<std::string, std::set<std::size_t>> uses;
    const std::regex qualified(R"(TextId::(\w+))");
    const std::regex bare(R"(\b([A-Z]\w+))");
    for (const auto& file : std::filesystem::recursive_directory_iterator(kProject / "src")) {
        const std::string code = file.is_regular_file() ? readSource(file) : "";
        if (code.find("TextId") == std::string::npos) {
            continue;
        }
        // Where the enumerators are used without their prefix, each capitalised word is collected.
        // Words that are no ids do no harm, since the map is later asked for enumerators' names
        // alone.
        const std::regex& name = code.find("using enum TextId") == std::string::npos ? qualified : bare;
        for (std::sregex_iterator it(code.begin(), code.end(), name), end; it != end; ++it) {
            uses[it->str(1)].insert(valuesGiven(code, it->position()));
        }
    }
    return uses;
}

TEST(Texts, EveryIdIsUsedWithAValueForEachPlaceholder) {
    auto uses = readUses();
    for (const Enumerator& enumerator : readEnumerators()) {
        // An unused id gets an empty set here, which never equals a set of one number, so it fails
        // as well. Uses that fill in different numbers of values fail too.
        EXPECT_EQ(uses[enumerator.name], std::set{placeholders(enumerator.comments).size()})
            << enumerator.name;
    }
}

TEST(Texts, EveryIdHasBothLanguagesWithItsPlaceholders) {
    rapidjson::Document records;
    // With this flag, text that is not valid UTF-8 fails to parse, and the check for an array
    // below catches it.
    records.Parse<rapidjson::kParseValidateEncodingFlag>(readSource("assets/data/localize.json").c_str());
    ASSERT_TRUE(records.IsArray());

    int previousId = 0;
    const rapidjson::Value* record = records.Begin();
    for (const Enumerator& enumerator : readEnumerators()) {
        SCOPED_TRACE(enumerator.name);
        // Enumerators and records are walked in step, so both must be in the same order. These
        // checks stop the test at the first mismatch, before a record past the end is read or all
        // later pairs are compared out of step.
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
