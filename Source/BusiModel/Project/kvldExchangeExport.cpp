/*
 * Writes a project to an exchange file by building it in a temporary file and copying that over
 * the file the user chose. ExportExchangeFile checks the name, asks for the target and then calls
 * one of two writers: the provincial kinds stream their XML directly, while the other exports to
 * the temporary file, reads it back, packs it and wraps it in an XML document. The chosen file is
 * written only by the final copy, so a writer that raises leaves it as it was. Standard exceptions
 * from the writing stage end as an error message.
 */
#include "BusiModel/Project/kvldExchangeExport.h"

#include "BusiModel/Project/unCaProject.h"
#include "Library/Cipher/EnCryption.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFileFault.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgramVersion.h"
#include "Platform/Core/kvldSafeFile.h"
#include "Platform/Core/kvldStream.h"

#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>

namespace fs = std::filesystem;

namespace kvld {

namespace {

struct TKindTexts {
    std::string_view FSuffix;
    std::string_view FFilterCaption;
    std::string_view FExt;
    std::string_view FDoneMessage;
};

TKindTexts KindTexts(TExchangeFile Kind)
{
    switch (Kind) {
    case TExchangeFile::SZ08:
        return {"省站工程量清单文件", "省站投标清单文件格式(*", ".xml", "省站工程量清单文件导出完毕！"};
    case TExchangeFile::SZ06:
        return {"_06_省站工程量清单文件", "省站投标清单文件格式(*", ".xml", "省站工程量清单文件导出完毕！"};
    case TExchangeFile::QueltoDoc:
        break;
    }
    return {"_Quelto土建工程信息交换文件", "Quelto工程信息交换文件格式(*", kProjectBackupExt,
            "Quelto工程信息交换文件导出完毕！"};
}

// Closes and deletes the temporary file on every way out.
class TTempFile {
public:
    explicit TTempFile(fs::path Path) : FPath(std::move(Path)) {}
    ~TTempFile()
    {
        std::error_code error;
        // The overload with an error code does not raise on a failed removal, which matters while
        // another exception is unwinding.
        fs::remove(FPath, error);
    }
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;
    const fs::path& Path() const { return FPath; }

private:
    fs::path FPath;
};

std::string ReadWhole(TStream& Stream)
{
    std::string bytes(static_cast<std::size_t>(Stream.Size()), '\0');
    // Writing leaves the position at the end, so the stream is rewound first. A short read raises
    // instead of letting partial data be packed.
    Stream.SetPosition(0);
    if (Stream.Read(bytes.data(), static_cast<std::int64_t>(bytes.size())) != static_cast<std::int64_t>(bytes.size()))
        throw EReadError("读取临时文件失败");
    return bytes;
}

void WriteProvincialFile(TCaProject& Project, const fs::path& Temp, bool Edition08)
{
    TFileStream stream(Temp, TFileMode::Create);
    // The provincial file is in the system code page; every other file the
    // program writes is UTF-8 again once this one is done.
    const TXmlOutputEncodingScope ansi(kXmlEncodingAnsi);
    WriteXmlText(&stream, "<?xml version=\"1.0\" encoding=\"GB2312\"?>", XmlOutputEncoding());
    std::string root = "<GCZJWJ WJMC=\"《福建省建设工程造价电子数据交换导则》";
    root += Edition08 ? "2008" : "2005";
    root += "\" Ver=\"1.0\" BZLB=\"工程量清单\">";
    WriteXmlText(&stream, root, XmlOutputEncoding());
    Edition08 ? Project.ExportSZ08(&stream) : Project.ExportSZ06(&stream);
    WriteXmlText(&stream, "</GCZJWJ>", XmlOutputEncoding());
}

void WriteQueltoDocFile(TCaProject& Project, const fs::path& Temp)
{
    std::string payload;
    {
        // The block closes this stream before the file is removed and created again under the same
        // name for the outer document; only the payload outlives it.
        TFileStream inner(Temp, TFileMode::Create);
        Project.ExportQueltoDoc(&inner);
        payload = PackExchangePayload(ReadWhole(inner));
    }
    std::error_code error;
    fs::remove(Temp, error);
    TFileStream outer(Temp, TFileMode::Create);
    WriteXmlText(&outer, QueltoDocText(Project.GetQDYear(), payload), kXmlEncodingUtf8);
}

// Copies the finished temporary file over the chosen one when there is room.
void CopyToChosen(const fs::path& Temp, const fs::path& Chosen, std::string_view DoneMessage)
{
    if (!HasEnoughDiskSpace(Temp, Chosen)) {
        ShowInformation("磁盘空间不足,保存失败!\r请使用\"另存为\"功能将文件保存到有足够空间的磁盘.");
        return;
    }
    if (CopyFileOver(Temp, Chosen))
        ShowInformation(DoneMessage);
    else
        ShowInformation("复制文件错误,保存失败!\r请使用\"另存为\"功能将文件保存到有读写权限的磁盘.");
}

} // namespace

TExchangeDialog ExchangeDialog(std::string_view ProjectName, TExchangeFile Kind)
{
    const TKindTexts texts = KindTexts(Kind);
    TExchangeDialog dialog;
    dialog.FFileName = std::string(ProjectName) + std::string(texts.FSuffix) + std::string(texts.FExt);
    // The captions end in "(*", and the extension completes them: SZ08 gives
    // "省站投标清单文件格式(*.xml)|*.xml".
    dialog.FFilter = std::string(texts.FFilterCaption) + std::string(texts.FExt) + ")|*" + std::string(texts.FExt);
    dialog.FDefaultExt = texts.FExt;
    return dialog;
}

fs::path NewExchangeTempFile(const fs::path& Chosen)
{
    // For "a.xml" the name is "a.xml.", six characters and "~". mkstemps replaces the six X in
    // place, and the 1 passed to it is the length of the suffix behind them. It also creates the
    // file, which reserves the name; the handle is closed because the writers open the file by
    // path.
    std::string name = (TempFolder() / (Chosen.filename().string() + ".XXXXXX~")).string();
    int handle = -1;
    // A nonzero fault takes the place of the call and is reported through errno like a real
    // failure.
    if (const int fault = FileFault(TFileCall::Create))
        errno = fault;
    else
        handle = ::mkstemps(name.data(), 1);
    if (handle < 0)
        throw EWriteError("无法创建文件 " + name + ": " + std::strerror(errno));
    ::close(handle);
    return name;
}

std::string PackExchangePayload(std::string_view Inner)
{
    // The length header has 32 bits, so a larger export is refused before anything is allocated.
    if (Inner.size() > std::numeric_limits<std::uint32_t>::max() || Inner.size() > std::numeric_limits<uLong>::max())
        throw EWriteError("保存时发生异常,请检查系统盘磁盘空间是否足够!");
    const auto length = static_cast<std::uint32_t>(Inner.size());
    uLongf packedSize = compressBound(static_cast<uLong>(Inner.size()));
    // Before encryption the layout is four bytes of uncompressed length, lowest byte first, then
    // the zlib data: a length of 300 (0x12C) is stored as 2C 01 00 00. The buffer is sized for the
    // worst case that compressBound reports.
    std::string bytes(4 + packedSize, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((length >> (8 * i)) & 0xFF);
    if (compress2(reinterpret_cast<Bytef*>(bytes.data() + 4), &packedSize,
                  reinterpret_cast<const Bytef*>(Inner.data()), static_cast<uLong>(Inner.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        throw EWriteError("保存时发生异常,请检查系统盘磁盘空间是否足够!");
    // compress2 has set packedSize to the real size; without this cut the unused zero bytes at the
    // end would be encrypted too.
    bytes.resize(4 + packedSize);
    return SettingsCipher().EncryptString(bytes);
}

std::string QueltoDocText(std::string_view Year, std::string_view Payload)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?><QueltoDoc name=\"Quelto工程信息交换文件\" version=\"2.0\"";
    AppendXmlAttr(text, "listing", Year);
    text += "><SoftInfo name=\"Velcar土建\"";
    AppendXmlAttr(text, "version", ProgramVersionText());
    text += " /><![CDATA[";
    // The payload goes in unescaped, so it must not contain "]]>", which would end the section
    // early.
    text += Payload;
    return text + "]]></QueltoDoc>";
}

void ExportExchangeFile(TCaProject* Project, TExchangeFile Kind, const TAskSaveFile& AskSaveFile)
{
    if (!Project)
        return;
    const std::string name = Project->GetName();
    // The project name becomes the start of the proposed file name, so it is checked before the
    // dialog opens.
    if (!IsValidFileName(name)) {
        ShowInformation(kInvalidProjectNameMessage);
        return;
    }
    const TExchangeDialog dialog = ExchangeDialog(name, Kind);
    std::optional<fs::path> chosen = AskSaveFile(dialog);
    if (!chosen)
        return;
    // Done before the existence check, so that the question concerns the name really written:
    // "Haus" becomes "Haus.xml" for SZ08. A name that already has an extension is left alone.
    if (!chosen->has_extension())
        *chosen += dialog.FDefaultExt;
    std::error_code error;
    if (fs::exists(*chosen, error)
        && !Notifier().ShowMessage(TMessageKind::Confirmation, "文件已存在，要覆盖吗？", "提示"))
        return;

    try {
        // Declared inside the try block, so the temporary file is deleted before the handler shows
        // its message.
        const TTempFile temp(NewExchangeTempFile(*chosen));
        if (Kind == TExchangeFile::QueltoDoc)
            WriteQueltoDocFile(*Project, temp.Path());
        else
            WriteProvincialFile(*Project, temp.Path(), Kind == TExchangeFile::SZ08);
        CopyToChosen(temp.Path(), *chosen, KindTexts(Kind).FDoneMessage);
    } catch (const std::exception& e) {
        ShowError(e.what());
    }
}

} // namespace kvld
