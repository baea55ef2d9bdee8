/*
 * Converts between UTF-8 and code points and maps letters to capitals by range. Decoding never
 * fails; encoding does not check its input.
 */
#include "platform/ui/utf8.h"

#include <bit>

namespace dentwell {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the sequence's length: 0 for ASCII, 2 to 4 for longer ones. A
        // single one marks a continuation byte without a lead.
        const int length = std::countl_one(lead);
        char32_t letter = lead & (0x7fu >> length);
        int missing = length == 0 ? 0 : length - 1;
        // Stops at a byte that does not continue the sequence, which is then decoded as a lead
        // itself.
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing) {
            letter = letter << 6 | (text[i++] & 0x3f);
        }
        letters += missing > 0 || length == 1 || length > 4 ? U'\ufffd' : letter;
    }
    return letters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t letter : text) {
        const int tail = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
        // For U+00E9 `tail` is 1: the lead becomes 0xC3 and the loop adds 0xA9.
        bytes += static_cast<char>(tail == 0 ? letter : 0xff80u >> tail | letter >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (letter >> 6 * i & 0x3f));
    }
    return bytes;
}

char32_t UpperCase(char32_t letter) {
    const auto within = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    if (within(U'a', U'z') || within(U'а', U'я') || (within(U'à', U'þ') && letter != U'÷')) return letter - 0x20;
    if (within(U'ѐ', U'џ')) return letter - 0x50;
    if ((within(U'Ā', U'ķ') && letter != U'ı') || within(U'Ŋ', U'ŷ')) return letter & ~1u;
    // Capitals are odd here, so even letters step down by one.
    if (within(U'Ĺ', U'ň') || within(U'Ź', U'ž')) return letter - (letter % 2 == 0);
    return letter;
}

}  // namespace dentwell
