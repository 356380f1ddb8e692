// The byte scans against their definitions, on buffers whose lengths end
// inside and outside a vector block and whose values turn up late.

#include <gtest/gtest.h>

#include <vector>

#include "model/byte_scan.h"

namespace {

std::vector<std::uint8_t> Bytes(std::size_t n, std::uint32_t seed, unsigned mask)
{
    std::vector<std::uint8_t> out(n);
    for (auto& b : out) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>((seed >> 16) & mask);
    }
    return out;
}

using Mark = void (*)(const std::uint8_t*, std::size_t, ByteSet&);
using Rank = void (*)(std::uint8_t*, std::size_t, const ByteSet&, std::size_t);

// The scans in use and the plain loops that a processor without AVX2 runs.
const struct {
    const char* name;
    Mark mark;
    Rank rank;
} Scans[] = {{"in use", MarkPresentBytes, RankBytes}, {"plain", MarkPresentBytesPlain, RankBytesPlain}};

}  // namespace

TEST(ByteScan, MarksEveryValueThatOccurs)
{
    for (std::size_t n : {0u, 1u, 31u, 32u, 33u, 95u, 4099u}) {
        std::vector<std::uint8_t> bytes = Bytes(n, static_cast<std::uint32_t>(n), 0x3F);
        if (n > 40)
            bytes[n - 2] = 200;  // one value first seen near the end
        ByteSet expected{};
        expected[250] = 1;
        for (std::uint8_t b : bytes)
            expected[b] = 1;
        for (const auto& scan : Scans) {
            ByteSet present{};
            present[250] = 1;  // already set: stays
            scan.mark(bytes.data(), bytes.size(), present);
            EXPECT_EQ(present, expected) << scan.name << " " << n;
        }
    }
}

TEST(ByteScan, RanksTheValuesBelowTheLimit)
{
    for (std::size_t limit : {0u, 1u, 100u, 129u, 255u, 256u}) {
        for (std::size_t n : {5u, 64u, 1000u, 4099u}) {
            const std::vector<std::uint8_t> bytes = Bytes(n, static_cast<std::uint32_t>(limit + n), 0xFF);
            ByteSet present{};
            for (std::size_t i = 0; i < n; i += 3)  // about a third of the values do not count
                present[bytes[i]] = 1;
            std::vector<std::uint8_t> expected(n);
            for (std::size_t i = 0; i < n; ++i) {
                const std::size_t v = bytes[i];
                std::size_t rank = 0;
                for (std::size_t u = 0; u < v; ++u)
                    rank += present[u];
                expected[i] = static_cast<std::uint8_t>(v < limit ? rank : v);
            }
            for (const auto& scan : Scans) {
                std::vector<std::uint8_t> ranked = bytes;
                scan.rank(ranked.data(), ranked.size(), present, limit);
                EXPECT_EQ(ranked, expected) << scan.name << " " << limit << " " << n;
            }
        }
    }
}
