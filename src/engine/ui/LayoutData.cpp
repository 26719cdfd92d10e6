/*
 * Writes a layout tree as a signature and a depth-first run of words and texts, and reads it back.
 * Writer and reader must visit type, properties and children in the same order, since nothing in
 * the bytes names the parts. The reader carries one failure flag through the recursion, and the
 * result is accepted only if that flag is clear and no bytes are left.
 */
#include "engine/ui/LayoutData.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// After the signature everything is little-endian 32-bit words; texts and lists start with their length.
constexpr std::string_view kSignature = "QuavLayout1\n";
constexpr size_t kWordSize = 4;
constexpr int kMaxDepth = 64;
constexpr float kLargestNumber = 1e6f;

void writeWord(std::string& out, size_t word) {
    for (size_t byte = 0; byte < kWordSize; ++byte) {
        // Lowest byte first: 0x0102 is written as 02 01 00 00.
        out.push_back(static_cast<char>(word >> (8 * byte)));
    }
}

void writeText(std::string& out, const std::string& text) {
    writeWord(out, text.size());
    out += text;
}

void writeNode(std::string& out, const LayoutData& node) {
    writeText(out, node.type);
    writeWord(out, node.properties.size());
    for (const LayoutProperty& property : node.properties) {
        writeText(out, property.key);
        writeText(out, property.text);
        writeWord(out, property.numbers.size());
        for (const float number : property.numbers) {
            // The bit pattern is stored, so numbers come back exactly.
            writeWord(out, std::bit_cast<uint32_t>(number));
        }
    }
    writeWord(out, node.children.size());
    for (const LayoutData& child : node.children) {
        writeNode(out, child);
    }
}

// Reads until the bytes run out or make no sense, and yields empty values from then on.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    bool readAll() const { return !_failed && _rest.empty(); }

    LayoutData node(int depth) {
        // The top node has depth 0, so depth 64 is still accepted and 65 fails. This bounds the
        // recursion whatever the bytes say.
        _failed |= depth > kMaxDepth;
        LayoutData node;
        node.type = text();
        // Checking the flag on each turn ends the loop soon after the bytes run out, even if a
        // broken count claims billions.
        for (uint32_t left = word(); left > 0 && !_failed; --left) {
            node.properties.push_back(property());
        }
        for (uint32_t left = word(); left > 0 && !_failed; --left) {
            node.children.push_back(this->node(depth + 1));
        }
        return node;
    }

private:
    std::string_view take(size_t count) {
        // Failure is permanent: later words read as 0 and later texts as empty, so callers need no
        // checks of their own.
        _failed |= count > _rest.size();
        if (_failed) {
            return {};
        }
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    uint32_t word() {
        uint32_t word = 0;
        const std::string_view bytes = take(kWordSize);
        for (size_t byte = 0; byte < bytes.size(); ++byte) {
            // Without the cast to unsigned char, bytes from 0x80 up could be sign-extended and
            // spoil the higher bits.
            word |= uint32_t{static_cast<unsigned char>(bytes[byte])} << (8 * byte);
        }
        return word;
    }

    std::string_view text() { return take(word()); }

    LayoutProperty property() {
        LayoutProperty property;
        property.key = text();
        property.text = text();
        for (uint32_t left = word(); left > 0 && !_failed; --left) {
            property.numbers.push_back(std::bit_cast<float>(word()));
            // Written as a negated comparison so that NaN, which compares false, fails as well.
            _failed |= !(std::abs(property.numbers.back()) <= kLargestNumber);
        }
        return property;
    }

    std::string_view _rest;
    bool _failed = false;
};

}  // namespace

const LayoutProperty* LayoutData::find(std::string_view key) const {
    // The first of several properties with the same key wins. The pointer lasts until `properties`
    // is changed.
    const auto found = std::ranges::find(properties, key, &LayoutProperty::key);
    return found == properties.end() ? nullptr : &*found;
}

std::string LayoutData::encode() const {
    std::string bytes(kSignature);
    writeNode(bytes, *this);
    return bytes;
}

std::optional<LayoutData> LayoutData::decode(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) {
        return std::nullopt;
    }
    Reader reader(bytes.substr(kSignature.size()));
    LayoutData top = reader.node(0);
    return reader.readAll() ? std::optional(std::move(top)) : std::nullopt;
}

}  // namespace engine
