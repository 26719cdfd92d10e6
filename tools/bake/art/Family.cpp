/*
 * Turns one SVG file into its variants. Without a table the text passes through untouched. With
 * one, rowsOf multiplies the lists of rows out into flat rows, and each row fills in two
 * templates, one for the picture's name and one for its SVG. Rows are copied out of the JSON, so
 * they do not depend on the document they came from.
 */
#include "bake/art/Family.h"

#include <stdexcept>

#include <fmt/core.h>
#include <kainjow/mustache.hpp>

#include "bake/Json.h"

namespace bake {
namespace {

namespace mustache = kainjow::mustache;

using Row = mustache::object;

// Declared ahead because toRow and toData call each other for nested objects.
mustache::data toData(const rapidjson::Value& value);

Row toRow(const rapidjson::Value& value) {
    if (!value.IsObject()) {
        throw std::runtime_error("a row of variants must be an object");
    }
    Row row;
    for (const auto& member : value.GetObject()) {
        row.emplace(member.name.GetString(), toData(member.value));
    }
    return row;
}

mustache::data toData(const rapidjson::Value& value) {
    if (value.IsObject()) {
        return toRow(value);
    }
    if (value.IsArray()) {
        mustache::list items;
        for (const auto& item : value.GetArray()) {
            items.push_back(toData(item));
        }
        return items;
    }
    if (value.IsString()) {
        return std::string(value.GetString());
    }
    // Numbers are passed as text, so 0.50 is filled in as 0.5. What remains is true, false or
    // null, and null counts as false.
    return value.IsNumber() ? mustache::data(fmt::format("{}", value.GetDouble()))
                            : mustache::data(value.IsTrue());
}

// A list of rows, or the name of a shared one.
std::vector<Row> readRows(const rapidjson::Value& list, const Path& tables) {
    if (list.IsString()) {
        // A shared file may itself hold just a name, which is then followed in turn.
        return readRows(readJson(tables / (std::string(list.GetString()) + ".json")), tables);
    }
    if (!list.IsArray()) {
        throw std::runtime_error("variants must be a list of rows or the name of a shared table");
    }
    std::vector<Row> rows;
    for (const auto& row : list.GetArray()) {
        rows.push_back(toRow(row));
    }
    return rows;
}

// Every pairing of a row from each list; the right one wins where both have a column.
std::vector<Row> cross(const std::vector<Row>& left, const std::vector<Row>& right) {
    std::vector<Row> rows;
    for (const Row& first : left) {
        for (const Row& second : right) {
            // insert skips columns that exist already, so starting from the right row makes its
            // values win: {size: 1, color: red} with {size: 2} gives {size: 2, color: red}.
            rows.push_back(second);
            rows.back().insert(first.begin(), first.end());
        }
    }
    return rows;
}

std::vector<Row> rowsOf(const rapidjson::Value& table, const Path& tables) {
    // One empty row is the neutral start of the product: a table without lists still yields one
    // picture, whereas an empty list yields none.
    std::vector<Row> rows(1);
    for (const auto& member : table.GetObject()) {
        const std::string key = member.name.GetString();
        if (key == "defaults") {
            // Defaults go on the left, so the other rows override them wherever "defaults" stands
            // in the table.
            rows = cross({toRow(member.value)}, rows);
        } else if (key == "variants") {
            rows = cross(rows, readRows(member.value, tables));
        } else if (key == "cross" && member.value.IsArray()) {
            // Each list multiplies the rows: 2 variants crossed with lists of 3 and 2 give 12. A
            // later list overrides the columns of an earlier one.
            for (const auto& list : member.value.GetArray()) {
                rows = cross(rows, readRows(list, tables));
            }
        } else if (key != "name") {
            // A "cross" that is not a list ends up here as well; "name" is passed over because
            // expandFamily reads it.
            throw std::runtime_error("the table of variants has an unexpected \"" + key + "\"");
        }
    }
    return rows;
}

mustache::mustache compile(const std::string& text) {
    mustache::mustache result(text);
    // A template that does not parse is reported through its state, so it has to be checked before
    // use.
    if (!result.is_valid()) {
        throw std::runtime_error(result.error_message());
    }
    return result;
}

}  // namespace

std::vector<Variant> expandFamily(const Path& source, const Path& tables) {
    const Path tablePath = Path(source).replace_extension(".json");
    if (!std::filesystem::exists(tablePath)) {
        return {{source.stem(), readFile(source)}};
    }
    const rapidjson::Document table = readJson(tablePath);
    if (!table.IsObject()) {
        throw std::runtime_error("the table of variants must be an object");
    }
    const bool named = table.HasMember("name") && table["name"].IsString();
    // The pattern is a template too: "{{color}}_{{size}}" with red and big gives "red_big". By
    // default the row's own "name" column is used.
    auto name = compile(named ? table["name"].GetString() : "{{name}}");
    auto svg = compile(readFile(source));
    std::vector<Variant> variants;
    for (const Row& row : rowsOf(table, tables)) {
        const mustache::data data(row);
        variants.push_back({name.render(data), svg.render(data)});
    }
    return variants;
}

}  // namespace bake
