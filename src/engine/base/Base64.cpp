/*
 * Both directions push bits through an unsigned accumulator in which only the low bitCount bits
 * are still wanted. Older bits stay above them and drop off the top, so what is taken out is
 * masked or cast.
 */
#include "engine/base/Base64.h"

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr unsigned kDigitMask = (1u << kDigitBits) - 1;
constexpr std::size_t kGroupLength = 4;

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << kByteBits | byte;
        for (bitCount += kByteBits; bitCount >= kDigitBits; bitCount -= kDigitBits) {
            text += kAlphabet[bits >> (bitCount - kDigitBits) & kDigitMask];
        }
    }
    // The 2 or 4 bits left over are filled with zeros on the right: "M" gives T, then its last
    // bits 01 become 010000, or Q, and the text is "TQ==".
    if (bitCount > 0) {
        text += kAlphabet[bits << (kDigitBits - bitCount) & kDigitMask];
    }
    while (text.size() % kGroupLength != 0) {
        text += kPadding;
    }
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char character : text.substr(0, text.find(kPadding))) {
        const std::size_t digit = kAlphabet.find(character);
        if (digit == std::string_view::npos) {
            continue;
        }
        bits = bits << kDigitBits | static_cast<unsigned>(digit);
        bitCount += kDigitBits;
        if (bitCount >= kByteBits) {
            bitCount -= kByteBits;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    // Two digits leave 4 bits over, three leave 2 and four leave none, so 6 means a lone digit.
    if (bitCount == kDigitBits) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
