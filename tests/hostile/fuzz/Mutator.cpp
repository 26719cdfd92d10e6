/*
 * Turns the text of some entries into another that is still written as entries, with values that
 * are hard to handle. The text is parsed, entries of the sample are taken in and spoiled, more are
 * spoiled at random, and the list becomes text again. Spoiling goes by the look of a value: JSON
 * changes at one place in its tree, a flag flips, and the rest become awkward numbers or texts.
 * The helpers share one set of dice, so a roll added or moved changes what a seed gives.
 */
#include "hostile/fuzz/Mutator.h"

#include <algorithm>

#include "common/JsonHelper.h"
#include "hostile/tour/Sample.h"

namespace quav::hostile {
namespace {

using test::Dice;

constexpr int kMostChanges = 24;
constexpr int kMostRepeats = 40;
constexpr int kWrongTypeOdds = 5;
constexpr int kWrongPlaceOdds = 20;

// Kept as text because they serve both as whole entry values and, once parsed, inside JSON, so
// each must be valid JSON. Several sit at an edge: 2147483647 is the last that a signed 32-bit
// integer holds, 2147483648 the first it does not.
constexpr const char* kNumbers[] = {"0",
                                    "1",
                                    "-1",
                                    "2",
                                    "3",
                                    "4",
                                    "5",
                                    "9",
                                    "100",
                                    "-100",
                                    "0.5",
                                    "-0.5",
                                    "1e-300",
                                    "86400",
                                    "1749988800",
                                    "2147483646",
                                    "2147483647",
                                    "-2147483648",
                                    "2147483648",
                                    "4294967296",
                                    "999999999999999",
                                    "1e15",
                                    "1e18",
                                    "9223372036854775807",
                                    "-9223372036854775808",
                                    "18446744073709551615",
                                    "1e39",
                                    "1.7e308",
                                    "-1.7e308"};
// Plain strings, not JSON: they replace whole entry values or strings within JSON. "\xe1\xbb", for
// one, breaks off inside a three-byte UTF-8 character.
constexpr const char* kTexts[] = {"",
                                  " ",
                                  "{",
                                  "}",
                                  "{}",
                                  "{0}{1}{9}",
                                  "{0:>999999999}",
                                  "{0:.999999999f}",
                                  "%s%n",
                                  "\xff\xfe",
                                  "\xe1\xbb",
                                  "e\u0302\u0301\u0301",
                                  "\U0001F0A1",
                                  "\u202e\u05d0",
                                  "\r\t",
                                  "/",
                                  "..",
                                  "../../x",
                                  "/dev/zero",
                                  "x.png",
                                  "http://",
                                  "https://example.org/x.png",
                                  "ui",
                                  "localize.json",
                                  "nan",
                                  "inf",
                                  "-inf",
                                  "2147483648",
                                  "reward",
                                  "read",
                                  "update",
                                  "share",
                                  "function",
                                  "money",
                                  "play",
                                  "quick_play",
                                  "shop_table",
                                  "game_center",
                                  "leader_board",
                                  "daily_bonus",
                                  "time_bonus",
                                  "hourly_bonus",
                                  "welcome_back"};
constexpr const char* kOddities[] = {"null", "true",          "false",          "[]", "{}", "[[]]", "[{}]",
                                     "\"\"", "[null,1,\"\"]", R"("\n\u0000\n")"};

// Lists the value and all below it, parents first. The pointers lead into the document itself, so
// they hold only until its values are moved or erased.
void collect(JsonValue& value, std::vector<JsonValue*>& all) {
    all.push_back(&value);
    if (value.IsArray()) {
        for (JsonValue& element : value.GetArray()) {
            collect(element, all);
        }
    } else if (value.IsObject()) {
        for (auto& member : value.GetObject()) {
            collect(member.value, all);
        }
    }
}

// Four times in five the piece is one of kTexts, otherwise the sound text itself. One time in five
// it is repeated, up to 39 times more, so 40 pieces are the longest.
std::string awkwardText(const std::string& sound, Dice& dice) {
    const std::string piece = dice.oneIn(kWrongTypeOdds) ? sound : dice.pick(kTexts);
    std::string text = piece;
    for (int repeats = dice.oneIn(kWrongTypeOdds) ? dice.below(kMostRepeats) : 0; repeats > 0; --repeats) {
        text += piece;
    }
    return text;
}

// Drops an element, or repeats it.
void spoilArray(JsonValue& array, JsonDocument& document, Dice& dice) {
    // The array must not be empty, or there is no index to draw.
    const int index = dice.below(array.Size());
    if (dice.oneIn(2)) {
        array.Erase(array.Begin() + index);
        return;
    }
    for (int repeats = dice.oneIn(2) ? 1 : dice.below(kMostRepeats); repeats > 0; --repeats) {
        // PushBack takes over the value it is given, so the element is copied first; handed over
        // itself, it would leave a null behind.
        array.PushBack(JsonValue(array[index], document.GetAllocator()), document.GetAllocator());
    }
}

// Changes a single value at any depth, the root included. A null, an empty array or an empty
// object stays as it is unless the roll for a wrong type comes up.
void spoilJson(JsonDocument& document, Dice& dice) {
    std::vector<JsonValue*> values;
    collect(document, values);
    JsonValue& value = *dice.pick(values);
    const auto become = [&](const char* json) {
        // The parsed document is a temporary, so its content is copied into the memory of the one
        // that stays.
        value.CopyFrom(JsonHelper::parseStringToJson(json), document.GetAllocator());
    };
    if (dice.oneIn(kWrongTypeOdds)) {
        become(dice.oneIn(2) ? dice.pick(kOddities) : dice.pick(kNumbers));
    } else if (value.IsNumber()) {
        become(dice.pick(kNumbers));
    } else if (value.IsBool()) {
        value.SetBool(!value.GetBool());
    } else if (value.IsString()) {
        value.SetString(awkwardText(value.GetString(), dice).c_str(), document.GetAllocator());
    } else if (value.IsArray() && !value.Empty()) {
        spoilArray(value, document, dice);
    } else if (value.IsObject() && !value.ObjectEmpty()) {
        value.EraseMember(value.MemberBegin() + dice.below(value.MemberCount()));
    }
}

void spoil(Entry& entry, Dice& dice) {
    if (dice.oneIn(kWrongPlaceOdds) && entry.place != Place::Remote) {
        // The draw stops short of Place::Seed, so no entry is moved there. It may hit the old
        // place, and then nothing changes.
        entry.place = static_cast<Place>(dice.below(static_cast<int>(Place::Seed)));
    } else if (entry.value.starts_with('[') || entry.value.starts_with('{')) {
        JsonDocument document = JsonHelper::parseStringToJson(entry.value);
        spoilJson(document, dice);
        entry.value = JsonHelper::convertDocumentToString(document);
    } else if (entry.value == "true" || entry.value == "false") {
        entry.value = entry.value == "true" ? "false" : "true";
    } else {
        // Only the characters count: "1e18" is a number, but so is "..".
        const bool isNumber = entry.value.find_first_not_of("0123456789-.e") == std::string::npos;
        // The inequality swaps the kinds one time in five: a number then becomes a text, and a
        // text a number.
        entry.value =
            isNumber != dice.oneIn(kWrongTypeOdds) ? dice.pick(kNumbers) : awkwardText(entry.value, dice);
    }
}

// Takes an entry in, in place of any with its key.
void adopt(std::vector<Entry>& entries, Entry entry) {
    std::erase_if(entries, [&entry](const Entry& other) { return other.key == entry.key; });
    // It must go last, as mutate spoils the newcomer through entries.back().
    entries.push_back(std::move(entry));
}

}  // namespace

std::string mutate(std::string_view text, Dice& dice) {
    std::vector<Entry> entries = parseEntries(text);
    // From 1 to 24 newcomers, so the list has something to draw from below even when the text held
    // no entries.
    for (int newcomers = 1 + dice.below(kMostChanges); newcomers > 0; --newcomers) {
        adopt(entries, dice.pick(sample()));
        spoil(entries.back(), dice);
    }
    for (int changes = dice.below(kMostChanges); changes > 0; --changes) {
        // Of two the longer, which has more to spoil.
        Entry& first = entries[dice.below(entries.size())];
        Entry& second = entries[dice.below(entries.size())];
        spoil(first.value.size() > second.value.size() ? first : second, dice);
    }
    if (dice.oneIn(2)) {
        // Comes after all the spoiling, so this number goes out as drawn.
        adopt(entries, {Place::Seed, "luck", std::to_string(dice.below(RAND_MAX))});
    }
    return toText(entries);
}

}  // namespace quav::hostile
