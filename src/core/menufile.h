#pragma once
// The menu file: a fixed 739-byte little-endian image of one MenuSnapshot behind
// the 13-byte signature "Marlinox V1.0", as bytes in and bytes out (the desktop
// reads and writes the files). The reader fills the caller's record only from a
// complete, signed file.

#include "menusnapshot.h"

#include <cstdint>
#include <span>
#include <vector>

namespace robomichi {

inline constexpr int kMenuFileSize = 739;
inline constexpr int kMenuSignatureSize = 13;
inline constexpr char kMenuSignature[] = "Marlinox V1.0";

// What the editor says of a file it refuses to open (a bad signature or a
// short file), in the words of the program it replaces.
inline constexpr char kNotMenuFileMessage[] = "文件内容错误...";

enum class ReadResult {
    Ok,            // the record has been filled
    BadSignature,  // not a menu file (also: shorter than the signature)
    Short,         // signed, but fewer than 739 bytes
};

// A value label word as files carry it: the number in bits 0-7 and above them
// the label's position inside its list's scrolling area, number + left * 256 +
// top * 16777216 taken modulo 2^32. Nothing reads the position back.
std::int32_t packValueLabelWord(std::int32_t number, int left, int top);

// The record as the 739 bytes of a menu file. The value label words are
// written as the record holds them (callers pack the label positions in first);
// the value kinds are derived from each step's cells.
std::vector<std::uint8_t> writeMenuFile(const MenuSnapshot &record);

// Reads a menu file's bytes, from their start, into staging. The signature is
// compared up to its first zero byte; bytes after offset 738 are ignored. On any result but Ok the record is left exactly as it was. A sub-list
// fills the first 8 entries of its block; the other entries keep their values.
ReadResult readMenuFile(std::span<const std::uint8_t> bytes, MenuSnapshot &staging);

} // namespace robomichi
