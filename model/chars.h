#pragma once
// Operations on single characters and on the whole character set.
// An index past the set reads as nine zero bytes and ignores writes.

#include <cstdint>

#include "project.h"

void SetCharPixel(CharSet& charSet, std::int32_t c, std::int32_t x, std::int32_t y, std::int32_t value, int mc);
std::int32_t GetCharPixel(const CharSet& charSet, std::int32_t c, std::int32_t x, std::int32_t y, int mc);
void GetChar(const CharSet& charSet, std::int32_t c, std::uint8_t* buffer);  // buffer of 9 bytes
void PutChar(CharSet& charSet, std::int32_t c, const std::uint8_t* buffer);
void ClearChar(CharSet& charSet, std::int32_t c);
void MoveChar(CharSet& charSet, std::int32_t src, std::int32_t dst);
void SwapChars(Project& project, std::int32_t a, std::int32_t b);
void NegateChar(CharSet& charSet, std::int32_t c);
void FlipCharTB(CharSet& charSet, std::int32_t c);
void FlipCharLR(CharSet& charSet, std::int32_t c, int mc);
void ReflectCharTB(CharSet& charSet, std::int32_t c);
void ReflectCharLR(CharSet& charSet, std::int32_t c, int mc);
int IsCharEmpty(const CharSet& charSet, std::int32_t c);
int IsCharBlank(const CharSet& charSet, std::int32_t c);
int CharsEqual(const CharSet& charSet, std::int32_t a, std::int32_t b);
void SwapCharPixels(CharSet& charSet, std::int32_t c, std::int32_t a, std::int32_t b);
int IsCharSetEmpty(const CharSet& charSet);
void ClearCharMaterials(CharSet& charSet);
void ClearCharColours(CharSet& charSet);
