#pragma once
// What the ".xls" reader and writer share of the format: the record numbers
// of the workbook stream (BIFF8) and the compound file's sector marks.
#include <cstddef>
#include <cstdint>

namespace kvld::xls {

enum TRecordKind : std::uint16_t {
    kFormula = 0x0006,
    kEof = 0x000A,
    kFont = 0x0031,
    kContinue = 0x003C,
    kWindow1 = 0x003D,
    kCodePage = 0x0042,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kXf = 0x00E0,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kDimensions = 0x0200,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kWindow2 = 0x023E,
    kRk = 0x027E,
    kStyle = 0x0293,
    kBof = 0x0809,
};

// The BIFF8 version and the kinds of substream its BOF records open.
constexpr std::uint16_t kBiff8 = 0x0600;
constexpr std::uint16_t kGlobalsSubstream = 0x0005;
constexpr std::uint16_t kWorksheetSubstream = 0x0010;

// Compound file: the header holds at most 109 allocation sectors; streams
// below the cutoff live in the mini stream's 64-byte sectors.
constexpr std::size_t kHeaderFatSlots = 109;
constexpr std::size_t kMiniStreamCutoff = 4096;
constexpr std::size_t kMiniSector = 64;
constexpr std::size_t kDirectoryEntrySize = 128;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;

// The format's limits of a sheet.
constexpr std::size_t kMaxRows = 65536;
constexpr std::size_t kMaxColumns = 256;

} // namespace kvld::xls
