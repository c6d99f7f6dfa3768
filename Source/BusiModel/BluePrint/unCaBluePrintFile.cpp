/*
 * Writes and reads the record of one stored drawing and works out the digest that identifies its
 * content. SaveToStream and StartElement are two halves of one round trip, so an attribute renamed
 * in one has to be renamed in the other. IsPlainFileName checks a name on both ways into the
 * record: the setter throws on a refused one, while loading skips it and goes on.
 */
#include "BusiModel/BluePrint/unCaBluePrintFile.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Text/kvldBase64.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <nettle/md5.h>

#include <array>
#include <fstream>

KVLD_DEFINE_CLASS(TCaBluePrintFile, TCaPersistentBaseItem, kvld::NewModelObject<TCaBluePrintFile>, {})

void TCaBluePrintFile::SetBluePrintFileName(std::string_view Value)
{
    if (!kvld::IsPlainFileName(Value))
        throw kvld::EConvertError("图纸文件名无效：" + std::string(Value));
    FBluePrintFileName = Value;
}

int TCaBluePrintFile::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<BluePrintFile";
    AppendAttr(text, "ID", GetID());
    AppendAttr(text, "FBluePrintFileName", FBluePrintFileName.view());
    AppendAttr(text, "FFielMD5", FFielMD5.view());
    WriteText(Stream, text + "/>");
    return 0;
}

int TCaBluePrintFile::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    // An element handed over without a name is read as this record too.
    if (Name.empty() || kvld::SameText(Name, "BluePrintFile")) {
        // ID text that is no number is read as 0. The ID is set first because RegisterIDPath
        // follows from it.
        SetIDValue(static_cast<std::uint32_t>(kvld::StrToIntDef(Attributes.GetValueFromName("ID"), 0)));
        RegisterIDPath();
        const std::string name = Attributes.GetValueFromName("FBluePrintFileName");
        if (kvld::IsPlainFileName(name))
            FBluePrintFileName = name;
        FFielMD5 = Attributes.GetValueFromName("FFielMD5");
    }
    return saxContinue;
}

std::string CalcFileMD5(const std::filesystem::path& Path)
{
    std::ifstream file(Path, std::ios::binary);
    if (!file)
        throw kvld::EReadError("无法打开文件：" + Path.string());
    md5_ctx context;
    md5_init(&context);
    std::array<char, 64 * 1024> buffer;
    // The last block is usually short: read() then fails, but gcount() still tells how much
    // arrived. 100000 bytes come as 65536 and 34464; an empty file adds nothing and gets the
    // digest of empty input.
    while (file.read(buffer.data(), buffer.size()) || file.gcount() > 0) {
        md5_update(&context, static_cast<size_t>(file.gcount()), reinterpret_cast<const uint8_t*>(buffer.data()));
        if (file.eof())
            break;
    }
    // Without this check a read that broke off midway would yield the digest of only the part
    // read.
    if (file.bad())
        throw kvld::EReadError("读取文件出错：" + Path.string());
    std::array<uint8_t, MD5_DIGEST_SIZE> digest;
    md5_digest(&context, digest.size(), digest.data());
    return kvld::Base64Encode({reinterpret_cast<const char*>(digest.data()), digest.size()});
}

namespace kvld {

bool IsPlainFileName(std::string_view Name)
{
    // Only the exact names "." and ".." are refused, so "..a" passes while "x/a" does not. A NUL
    // is refused because system calls taking C strings would end the name there.
    return !Name.empty() && Name != "." && Name != ".." && Name.find_first_of("/\\") == std::string_view::npos &&
           Name.find('\0') == std::string_view::npos;
}

} // namespace kvld
