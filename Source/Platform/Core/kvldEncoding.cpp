#include "Platform/Core/kvldEncoding.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldUtf8Char.h"

#include <cerrno>
#include <iconv.h>

namespace kvld {

namespace {

class TConverter {
public:
    TConverter(const char* To, const char* From) : FHandle(::iconv_open(To, From))
    {
        if (FHandle == reinterpret_cast<iconv_t>(-1))
            throw Exception(std::string("text encoding not available: ") + From + " to " + To);
    }
    ~TConverter() { ::iconv_close(FHandle); }
    TConverter(const TConverter&) = delete;
    TConverter& operator=(const TConverter&) = delete;

    // Converts as much of in as it can, appending to out. Answers false and
    // leaves in at the offending bytes when they cannot be converted.
    bool Convert(std::string_view& In, std::string& Out)
    {
        char buffer[1024];
        while (!In.empty()) {
            char* src = const_cast<char*>(In.data());
            std::size_t srcLeft = In.size();
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const auto rc = ::iconv(FHandle, &src, &srcLeft, &dst, &dstLeft);
            Out.append(buffer, sizeof buffer - dstLeft);
            In.remove_prefix(In.size() - srcLeft);
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                ::iconv(FHandle, nullptr, nullptr, nullptr, nullptr); // reset the shift state
                return false;
            }
        }
        return true;
    }

private:
    iconv_t FHandle;
};

// GBK bytes of one UTF-8 character: 1 for ASCII and for the "?" that stands for
// what GBK cannot hold, else 2.
std::size_t GbkCharLength(TConverter& ToGbk, std::string_view Ch)
{
    if (Ch.size() == 1)
        return 1;
    std::string out;
    return ToGbk.Convert(Ch, out) ? out.size() : 1;
}

} // namespace

std::string GbkToUtf8(std::string_view Bytes)
{
    TConverter fromGbk("UTF-8", "GB18030");
    std::string out;
    out.reserve(Bytes.size() * 3 / 2);
    while (!fromGbk.Convert(Bytes, out)) {
        // GBK writes the euro sign as the single byte 0x80, which GB18030 lacks.
        out += Bytes.front() == '\x80' ? "\xE2\x82\xAC" : "\xEF\xBF\xBD";
        Bytes.remove_prefix(1);
    }
    return out;
}

std::string Utf8ToGbk(std::string_view Text)
{
    TConverter toGbk("GBK", "UTF-8");
    std::string out;
    out.reserve(Text.size());
    while (!toGbk.Convert(Text, out)) {
        out += '?';
        Text.remove_prefix(Utf8CharSize(Text, 0));
    }
    return out;
}

std::size_t GbkLength(std::string_view Text) { return Utf8ToGbk(Text).size(); }

std::string_view CutToGbkBytes(std::string_view Text, std::size_t MaxBytes)
{
    // No character takes more GBK bytes than UTF-8 bytes (ASCII and "?" one,
    // every other at most two, from two or more): a text within the limit
    // stays whole without opening a converter, which costs more than the cut.
    if (Text.size() <= MaxBytes)
        return Text;
    TConverter toGbk("GBK", "UTF-8");
    std::size_t bytes = 0;
    std::size_t i = 0;
    while (i < Text.size()) {
        const auto size = Utf8CharSize(Text, i);
        bytes += GbkCharLength(toGbk, Text.substr(i, size));
        if (bytes > MaxBytes)
            break;
        i += size;
    }
    return Text.substr(0, i);
}

} // namespace kvld
