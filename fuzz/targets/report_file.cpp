// A report file (".vrx") as the report reader opens it, from another machine:
// the bytes read or are refused with a message, never read past their end or
// looped over longer than they are; pages that read write a file that reads to
// the same pages, and those write the same bytes again. An input that does not
// begin with the file's mark stands for the page data of a file, packed as the
// writer packs them, so that changes reach the pages past zlib's checksum.
#include "FuzzTarget.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Graphics/kvldReportFile.h"

#include <zlib.h>

using namespace kvld;

namespace {

constexpr std::string_view kMark = "KVRX";

void Put(std::string& Bytes, std::uint32_t Value, int Count)
{
    for (int i = 0; i < Count; ++i)
        Bytes.push_back(static_cast<char>((Value >> (8 * i)) & 0xFF));
}

std::string FileAround(std::string_view Pages)
{
    uLongf packedSize = compressBound(static_cast<uLong>(Pages.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(Pages.data()),
                  static_cast<uLong>(Pages.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    packed.resize(packedSize);
    std::string file(kMark);
    Put(file, kReportFileVersion, 2);
    Put(file, static_cast<std::uint32_t>(Pages.size()), 4);
    Put(file, static_cast<std::uint32_t>(packed.size()), 4);
    return file + packed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view input = fuzz::AsText(Data, Size);
    const std::string file = input.starts_with(kMark) ? std::string(input) : FileAround(input);
    TPreparedReport report;
    try {
        report = DecodeReportFile(file);
    } catch (const EReadError&) {
        return 0;
    }
    std::string written;
    try {
        written = EncodeReportFile(report);
    } catch (const EWriteError& Error) {
        fuzz::Finding("a report file that read cannot be written", Error.what());
    }
    try {
        if (EncodeReportFile(DecodeReportFile(written)) != written)
            fuzz::Finding("a written report file reads to other pages");
    } catch (const Exception& Error) {
        fuzz::Finding("a written report file does not read again", Error.what());
    }
    return 0;
}
