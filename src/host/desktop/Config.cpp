/*
 * Reads a JSON file of settings into typed values for the host. load gets a checked document from
 * readObject, looks each member up in kConfigKeys and converts it to the type listed there.
 * Trouble with the file as a whole throws a UsageError before any value is stored, while an
 * unknown key or a wrong type only adds a warning. get then answers from the stored values, or
 * with the caller's fallback.
 */
#include "host/desktop/Config.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/writer.h>

#include "host/desktop/ConfigKeys.h"
#include "host/desktop/UsageError.h"

namespace quav {
namespace {

constexpr size_t kMaxFileMebibytes = 16;
constexpr int kMaxDepth = 64;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Does not return, so callers need no other way out after it.
[[noreturn]] void refuse(const std::string& file, std::string_view reason) {
    throw UsageError(fmt::format("--config {}: {}", file, reason));
}

// In pieces, as the file may be a pipe.
std::string readText(const std::string& file) {
    // Closes the file on each way out, including the throws below; a null stream is not closed.
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream) {
        refuse(file, std::strerror(errno));
    }
    std::string text;
    char piece[BUFSIZ];
    while (const size_t count = std::fread(piece, 1, sizeof piece, stream.get())) {
        text.append(piece, count);
        // Checked after each piece, so that an endless pipe is stopped too. The shift makes 16 MiB
        // into 16777216 bytes, and a file of exactly that size still passes.
        if (text.size() > kMaxFileMebibytes << 20) {
            refuse(file, fmt::format("larger than {} MiB", kMaxFileMebibytes));
        }
    }
    // fread returns 0 at the end and on an error alike, and only this tells them apart. On Linux a
    // directory, for instance, opens without complaint and fails at the first read.
    if (std::ferror(stream.get())) {
        refuse(file, std::strerror(errno));
    }
    return text;
}

bool isDeeperThan(const rapidjson::Value& value, int depth) {
    // Tested before looking inside, so the recursion goes at most one level past the limit,
    // however deep the file is. Plain values count as a level: with depth 1, {"a":1} passes and
    // {"a":[1]} does not.
    if (depth < 0) {
        return true;
    }
    if (value.IsArray()) {
        return std::any_of(value.Begin(), value.End(),
                           [&](auto& item) { return isDeeperThan(item, depth - 1); });
    }
    return value.IsObject() && std::any_of(value.MemberBegin(), value.MemberEnd(), [&](auto& member) {
               return isDeeperThan(member.value, depth - 1);
           });
}

size_t lineAt(std::string_view text, size_t offset) {
    return std::ranges::count(text.substr(0, offset), '\n') + 1;
}

rapidjson::Document readObject(const std::string& file) {
    const std::string whole = readText(file);
    std::string_view text = whole;
    // A whole byte-order mark may lead. A plain stream keeps the parser from dropping part of one, and a zero
    // byte is refused first, since the parser would take it for the end of the file.
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    if (const size_t zero = text.find('\0'); zero != text.npos) {
        refuse(file, fmt::format("line {}: a zero byte", lineAt(text, zero)));
    }
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::Document document;
    // The iterative parser does not use the call stack for nesting, so even a very deep file gets
    // as far as the depth check below. The other flag makes malformed UTF-8 a parse error.
    document.ParseStream<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(stream);
    if (document.HasParseError()) {
        refuse(file, fmt::format("line {}: {}", lineAt(text, document.GetErrorOffset()),
                                 rapidjson::GetParseError_En(document.GetParseError())));
    }
    if (!document.IsObject()) {
        refuse(file, "not a JSON object");
    }
    // Has to come before any value is written back as text, because Accept recurses through the
    // nested values.
    if (isDeeperThan(document, kMaxDepth)) {
        refuse(file, "nested too deeply");
    }
    // The parser has copied the strings, so the document outlives the text it was read from.
    return document;
}

// Also used for key names in warnings, where it adds the quotes and escapes control characters, so
// that a line break in a name does not split the message.
std::string jsonText(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

// The empty value when `value` is not of that type.
HostValue convert(const rapidjson::Value& value, ConfigType type) {
    switch (type) {
        case ConfigType::Boolean: return value.IsBool() ? value.GetBool() : HostValue();
        // Takes 3 but neither 3.0 nor 2147483648, which is one past the range.
        case ConfigType::Integer: return value.IsInt() ? value.GetInt() : HostValue();
        // Whole numbers count as well, so 3 is stored as 3.0.
        case ConfigType::Number: return value.IsNumber() ? value.GetDouble() : HostValue();
        case ConfigType::Text: return value.IsString() ? std::string(value.GetString()) : HostValue();
        case ConfigType::Json: break;
    }
    // An object or array is kept as compact JSON text, and a string passes through as it is.
    // Numbers, booleans and null give the empty value.
    return value.IsObject() || value.IsArray() ? jsonText(value) : convert(value, ConfigType::Text);
}

// Completes the "must be" of the warning in load, so the wording has to match what convert
// accepts.
std::string_view describe(ConfigType type) {
    switch (type) {
        case ConfigType::Boolean: return "true or false";
        case ConfigType::Integer: return "a whole number of 32 bits";
        case ConfigType::Number: return "a number";
        case ConfigType::Text: return "a text";
        case ConfigType::Json: break;
    }
    return "an object, an array or a text";
}

}  // namespace

// There are no other games to promote.
Config::Config() : _values{{"function_game_center_enable", false}} {}

std::vector<std::string> Config::load(const std::string& file) {
    const rapidjson::Document document = readObject(file);
    std::vector<std::string> warnings;
    for (const auto& member : document.GetObject()) {
        const std::string name(member.name.GetString(), member.name.GetStringLength());
        const auto* key = std::ranges::find(kConfigKeys, name, &ConfigKey::name);
        if (key == std::end(kConfigKeys)) {
            warnings.push_back(fmt::format("{}: unknown key {}", file, jsonText(member.name)));
        } else if (HostValue value = convert(member.value, key->type); value != HostValue()) {
            // The last valid value wins when a key appears twice, and loading a second file adds
            // to the first.
            _values[name] = std::move(value);
        } else {
            // Nothing is stored here, so a value already held for the key stays.
            warnings.push_back(
                fmt::format("{}: \"{}\" must be {}; using the default", file, name, describe(key->type)));
        }
    }
    return warnings;
}

HostValue Config::get(const std::string& key, const HostValue& fallback) const {
    const auto found = _values.find(key);
    // The fallback also sets the expected type: a stored text asked for with a boolean fallback
    // gives the fallback, so callers can rely on the alternative they passed in.
    return found != _values.end() && found->second.index() == fallback.index() ? found->second : fallback;
}

}  // namespace quav
