#include "Platform/Core/kvldEncoding.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldUtf8Char.h"

#include <cerrno>
#include <iconv.h>

namespace kvld {

namespace {

class TConverter {
public:
    TConverter(const char* to, const char* from) : FHandle(::iconv_open(to, from))
    {
        if (FHandle == reinterpret_cast<iconv_t>(-1))
            throw Exception(std::string("text encoding not available: ") + from + " to " + to);
    }
    ~TConverter() { ::iconv_close(FHandle); }
    TConverter(const TConverter&) = delete;
    TConverter& operator=(const TConverter&) = delete;

    // Converts as much of in as it can, appending to out. Answers false and
    // leaves in at the offending bytes when they cannot be converted.
    bool Convert(std::string_view& in, std::string& out)
    {
        char buffer[1024];
        while (!in.empty()) {
            char* src = const_cast<char*>(in.data());
            std::size_t srcLeft = in.size();
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const auto rc = ::iconv(FHandle, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, sizeof buffer - dstLeft);
            in.remove_prefix(in.size() - srcLeft);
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
std::size_t GbkCharLength(TConverter& toGbk, std::string_view ch)
{
    if (ch.size() == 1)
        return 1;
    std::string out;
    return toGbk.Convert(ch, out) ? out.size() : 1;
}

} // namespace

std::string GbkToUtf8(std::string_view bytes)
{
    TConverter fromGbk("UTF-8", "GB18030");
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    while (!fromGbk.Convert(bytes, out)) {
        // GBK writes the euro sign as the single byte 0x80, which GB18030 lacks.
        out += bytes.front() == '\x80' ? "\xE2\x82\xAC" : "\xEF\xBF\xBD";
        bytes.remove_prefix(1);
    }
    return out;
}

std::string Utf8ToGbk(std::string_view text)
{
    TConverter toGbk("GBK", "UTF-8");
    std::string out;
    out.reserve(text.size());
    while (!toGbk.Convert(text, out)) {
        out += '?';
        text.remove_prefix(Utf8CharSize(text, 0));
    }
    return out;
}

std::size_t GbkLength(std::string_view text) { return Utf8ToGbk(text).size(); }

std::string_view CutToGbkBytes(std::string_view text, std::size_t maxBytes)
{
    TConverter toGbk("GBK", "UTF-8");
    std::size_t bytes = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto size = Utf8CharSize(text, i);
        bytes += GbkCharLength(toGbk, text.substr(i, size));
        if (bytes > maxBytes)
            break;
        i += size;
    }
    return text.substr(0, i);
}

} // namespace kvld
