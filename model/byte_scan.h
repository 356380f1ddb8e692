#pragma once
// Whole-buffer byte scans for maps of up to 16 M cells: which byte values
// occur, and renumbering the values by their rank. Vector code where the
// processor has it (AVX2), plain loops otherwise; both give the same bytes.

#include <array>
#include <cstddef>
#include <cstdint>

// present[v] = 1 when value v occurs.
using ByteSet = std::array<std::uint8_t, 256>;

// Sets present[v] for every value v of bytes[0..n); entries already set stay.
void MarkPresentBytes(const std::uint8_t* bytes, std::size_t n, ByteSet& present);

// Every value below limit becomes the number of present values below it
// (so the present ones are numbered 0, 1, 2... in order); values at or
// above limit stay. limit is 0 to 256.
void RankBytes(std::uint8_t* bytes, std::size_t n, const ByteSet& present, std::size_t limit);

// The plain loops alone, as a processor without AVX2 runs them.
void MarkPresentBytesPlain(const std::uint8_t* bytes, std::size_t n, ByteSet& present);
void RankBytesPlain(std::uint8_t* bytes, std::size_t n, const ByteSet& present, std::size_t limit);
