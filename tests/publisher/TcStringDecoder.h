// TcStringDecoder: reads a consent string of the advertising industry's framework (version 2) as
// any standard decoder does: URL-safe base64 without padding, segments split at '.', the core
// segment's bit fields in their order (with bit-field or range vendor sections and the publisher
// restrictions), and the disclosed-vendors segment. It throws std::runtime_error on anything a
// strict decoder refuses: a bad character, a segment too short for its fields, an unknown segment.
#pragma once

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace publisher::test {

// Turns the text of a consent string into a filled TcString. Decode cuts the text at the dots and
// wraps each piece in a Bits reader; the first piece goes to ReadCore and later ones to
// ReadSegment. Both pass the same reader on to ReadVendors by reference, so the read position is
// shared and the order of the calls is the layout of the format: one read left out or swapped
// shifts the fields after it. Failures leave by exception, so a caller gets no half-filled result.
struct TcCore {
    int version = 0;
    std::int64_t created = 0;      // deciseconds since 1970
    std::int64_t lastUpdated = 0;
    int cmpId = 0;
    int cmpVersion = 0;
    int consentScreen = 0;
    std::string consentLanguage;
    int vendorListVersion = 0;
    int tcfPolicyVersion = 0;
    bool isServiceSpecific = false;
    bool useNonStandardTexts = false;
    // The masks keep the order of the string from the top down: the first flag read is the highest
    // bit, 1 << 11 in this 12-bit field and 1 << 23 in the two 24-bit purpose fields.
    std::uint32_t specialFeatureOptIns = 0;
    std::uint32_t purposesConsent = 0;
    std::uint32_t purposesLITransparency = 0;
    bool purposeOneTreatment = false;
    std::string publisherCC;
    std::set<int> vendorConsents;
    std::set<int> vendorLegitimateInterests;
    // Only the number of restrictions is kept; ReadCore walks over their contents to reach the end
    // of the segment.
    int publisherRestrictions = 0;
};

struct TcString {
    TcCore core;
    std::set<int> disclosedVendors;
    // Tells a string without the segment from one whose segment lists no vendor; the set is empty
    // in both cases.
    bool hasDisclosedVendors = false;
};

class TcStringDecoder {
public:
    static TcString Decode(std::string_view text) {
        TcString result;
        std::size_t start = 0;
        bool first = true;
        // With <= the loop also runs when start equals the size. An empty text or one that ends in
        // a dot therefore yields an empty segment, which Bits refuses, instead of passing
        // unnoticed.
        while (start <= text.size()) {
            const std::size_t dot = text.find('.', start);
            const std::string_view segment = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
            Bits bits(segment);
            if (first) {
                result.core = ReadCore(bits);
                first = false;
            } else {
                ReadSegment(bits, result);
            }
            // Must come before the step below: npos + 1 wraps to 0 and the loop would begin again
            // at the first segment.
            if (dot == std::string_view::npos) break;
            start = dot + 1;
        }
        return result;
    }

private:
    // Spreads a segment out to one bool per bit, so a field may start and end inside a character.
    // The position only moves forward.
    class Bits {
    public:
        explicit Bits(std::string_view segment) {
            if (segment.empty()) throw std::runtime_error("empty segment");
            for (char c : segment) {
                const int value = Sextet(c);
                // Highest bit first: 'C' has the value 2 and becomes 0 0 0 0 1 0, which read as a
                // 6-bit field gives 2 again.
                for (int bit = 5; bit >= 0; --bit) bits.push_back(((value >> bit) & 1) != 0);
            }
        }
        std::int64_t Read(int count) {
            // The whole field is checked before the position moves, so a field is never read in
            // part.
            if (position + static_cast<std::size_t>(count) > bits.size()) throw std::runtime_error("segment ends inside a field");
            std::int64_t value = 0;
            // The first bit read ends up the most significant: 1, 0, 1 gives 1, then 2, then 5.
            // The 64-bit value leaves room for the 36-bit timestamps.
            for (int i = 0; i < count; ++i) value = (value << 1) | (bits[position++] ? 1 : 0);
            return value;
        }
        bool Flag() { return Read(1) != 0; }
        // Two 6-bit numbers counted from 'A' as 0: 4 and 13 give "EN". Values 26 to 63 fit the
        // field but name no letter.
        std::string Letters() {
            std::string two;
            for (int i = 0; i < 2; ++i) {
                const auto letter = Read(6);
                if (letter > 25) throw std::runtime_error("a letter field holds no letter");
                two += static_cast<char>('A' + letter);
            }
            return two;
        }
        // Cannot wrap below zero, since Read keeps the position within the size.
        std::size_t Left() const { return bits.size() - position; }

    private:
        // The '+' and '/' of ordinary base64 and the padding '=' end in the throw as well.
        static int Sextet(char c) {
            if (c >= 'A' && c <= 'Z') return c - 'A';
            if (c >= 'a' && c <= 'z') return c - 'a' + 26;
            if (c >= '0' && c <= '9') return c - '0' + 52;
            if (c == '-') return 62;
            if (c == '_') return 63;
            throw std::runtime_error(std::string("not a URL-safe base64 character: ") + c);
        }
        std::vector<bool> bits;
        std::size_t position = 0;
    };

    // Reads one vendor section from the current position and leaves the reader just after it,
    // where the next field starts. The flag after the highest id picks one of two encodings.
    static std::set<int> ReadVendors(Bits& bits) {
        const int maxVendorId = static_cast<int>(bits.Read(16));
        std::set<int> vendors;
        if (!bits.Flag()) {
            // One flag per id, starting at id 1. A highest id of 0 reads no flags and gives an
            // empty set.
            for (int id = 1; id <= maxVendorId; ++id)
                if (bits.Flag()) vendors.insert(id);
            return vendors;
        }
        // With a highest id of 10, a single entry 3 and a range 5 to 7 give {3, 5, 6, 7}. Entries
        // that overlap merge in the set.
        const auto entries = bits.Read(12);
        for (std::int64_t i = 0; i < entries; ++i) {
            const bool isRange = bits.Flag();
            const int from = static_cast<int>(bits.Read(16));
            const int to = isRange ? static_cast<int>(bits.Read(16)) : from;
            // Checking the upper end against the maximum covers the lower one too, as it is no
            // greater by then.
            if (from < 1 || to < from || to > maxVendorId) throw std::runtime_error("a vendor range outside 1..MaxVendorId");
            for (int id = from; id <= to; ++id) vendors.insert(id);
        }
        return vendors;
    }

    static TcCore ReadCore(Bits& bits) {
        TcCore core;
        core.version = static_cast<int>(bits.Read(6));
        // Checked before anything else is read, because the reads below hold only for the version
        // 2 layout.
        if (core.version != 2) throw std::runtime_error("not a version 2 string");
        core.created = bits.Read(36);
        core.lastUpdated = bits.Read(36);
        core.cmpId = static_cast<int>(bits.Read(12));
        core.cmpVersion = static_cast<int>(bits.Read(12));
        core.consentScreen = static_cast<int>(bits.Read(6));
        core.consentLanguage = bits.Letters();
        core.vendorListVersion = static_cast<int>(bits.Read(12));
        core.tcfPolicyVersion = static_cast<int>(bits.Read(6));
        core.isServiceSpecific = bits.Flag();
        core.useNonStandardTexts = bits.Flag();
        core.specialFeatureOptIns = static_cast<std::uint32_t>(bits.Read(12));
        core.purposesConsent = static_cast<std::uint32_t>(bits.Read(24));
        core.purposesLITransparency = static_cast<std::uint32_t>(bits.Read(24));
        core.purposeOneTreatment = bits.Flag();
        core.publisherCC = bits.Letters();
        // Consents come first, then legitimate interests. Both sections have the same shape, so
        // swapping these lines would raise no error and only exchange the sets.
        core.vendorConsents = ReadVendors(bits);
        core.vendorLegitimateInterests = ReadVendors(bits);
        core.publisherRestrictions = static_cast<int>(bits.Read(12));
        for (int i = 0; i < core.publisherRestrictions; ++i) {
            bits.Read(6 + 2);  // purpose id, restriction type
            const auto entries = bits.Read(12);
            // The flag is read while the argument is worked out, so before the ids: set means two
            // 16-bit ids, clear means one.
            for (std::int64_t e = 0; e < entries; ++e) bits.Read(bits.Flag() ? 32 : 16);
        }
        if (bits.Left() >= 6) throw std::runtime_error("the core segment runs on past its fields");
        return core;
    }

    static void ReadSegment(Bits& bits, TcString& result) {
        const auto type = bits.Read(3);
        if (type != 1) throw std::runtime_error("segment type " + std::to_string(type) + " is not the disclosed vendors");
        result.disclosedVendors = ReadVendors(bits);
        result.hasDisclosedVendors = true;
        // Fewer than 6 bits can be filler in the last character; 6 or more mean a whole character
        // too many. A bit field for 5 vendors takes 3 + 16 + 1 + 5 = 25 bits, so 5 characters
        // leave 5 bits and pass, while a sixth leaves 11 and is refused.
        if (bits.Left() >= 6) throw std::runtime_error("the disclosed-vendors segment runs on past its fields");
    }
};

}  // namespace publisher::test
