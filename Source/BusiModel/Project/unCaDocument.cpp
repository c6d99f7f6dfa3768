#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/kvldGuidFileCleanup.h"
#include "BusiModel/Project/kvldBookmarkFiles.h"
#include "BusiModel/Project/kvldBendMarksAfterOpen.h"
#include "BusiModel/Project/kvldPillarHeightsAfterOpen.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Project/kvldProjectSettingFiles.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBaseAnchoringList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/Steel/unCaProtectiveThickList.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Cipher/EnCryption.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFileTransaction.h"
#include "Platform/Core/kvldSafeFile.h"
#include "Platform/Core/kvldStream.h"
#include "Platform/Core/kvldVersion.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeaderTag = "<HEADER";
constexpr std::string_view kDataTag = "<THEDATA";
constexpr std::string_view kCDataStart = "<![CDATA[";
constexpr std::string_view kCDataEnd = "]]>";
constexpr std::string_view kDataEnd = "</THEDATA>";

// A payload never inflates to more than this, nor beyond zlib's best ratio.
constexpr std::uint64_t kMaxInflatedSize = std::uint64_t(1) << 30;
constexpr std::uint64_t kMaxInflateRatio = 1032;

[[noreturn]] void RaiseReadError() { throw kvld::EReadError("Stream read error"); }

// The offset of the value of attribute Name in the start tag Tag (the text
// after the name, "=" and a quote), npos when it has none.
std::size_t AttributeValueOffset(std::string_view Tag, std::string_view Name)
{
    const std::size_t at = Tag.find(Name);
    if (at == std::string_view::npos)
        return at;
    std::size_t pos = at + Name.size();
    if (pos + 1 >= Tag.size() || Tag[pos] != '=' || (Tag[pos + 1] != '"' && Tag[pos + 1] != '\''))
        return std::string_view::npos;
    return pos + 2;
}

// True when the attribute's value is "T" (ASCII case ignored).
bool IsTrueAttribute(std::string_view Tag, std::size_t ValueOffset)
{
    if (ValueOffset == std::string_view::npos)
        return false;
    const char quote = Tag[ValueOffset - 1];
    const std::size_t end = Tag.find(quote, ValueOffset);
    return end != std::string_view::npos && kvld::SameText(Tag.substr(ValueOffset, end - ValueOffset), "T");
}

std::string ReadRange(kvld::TStream& Stream, std::int64_t From, std::int64_t To)
{
    kvld::TMemoryStream target;
    CopyStreamRange(Stream, target, To, From);
    return target.Text();
}

std::int64_t FindFrom(kvld::TStream& Stream, std::int64_t From, std::string_view Text)
{
    Stream.SetPosition(From);
    return FindTextInStream(Stream, Text);
}

// A new private file in the shared temporary folder, named after the main file.
fs::path MakeCopyFile(const fs::path& MainFile)
{
    std::error_code ec;
    fs::path folder = fs::temp_directory_path(ec);
    if (ec)
        folder = fs::current_path();
    std::string name = (folder / (MainFile.stem().string() + ".XXXXXX.sax")).string();
    const int handle = ::mkstemps(name.data(), 4);
    if (handle < 0)
        throw kvld::EWriteError("无法创建文件 " + name + ": " + std::strerror(errno));
    ::close(handle);
    return name;
}

// A folder whose last save could not be finished holds parts of two saves.
constexpr std::string_view kUnfinishedSave = "无法完成上次保存的工程文件: ";

void RecoverBeforeOpen(const fs::path& Folder)
{
    if (!kvld::RecoverFolder(Folder))
        throw kvld::EReadError(std::string(kUnfinishedSave) + Folder.string());
}

std::string WithDelimiter(std::string Folder)
{
    if (!Folder.empty() && Folder.back() != '/' && Folder.back() != '\\')
        Folder += '/';
    return Folder;
}

} // namespace

namespace kvld {

std::string DecodeMainFilePayload(std::string_view Payload)
{
    TEnCryption cipher;
    cipher.InitKey("", "TCipher_1DES");
    std::string bytes;
    try {
        bytes = cipher.DecryptString(Payload);
    } catch (const std::exception& e) {
        throw EReadError(e.what());
    }
    if (bytes.size() < 4)
        RaiseReadError();
    const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::uint64_t length = std::uint64_t(head[0]) | std::uint64_t(head[1]) << 8 | std::uint64_t(head[2]) << 16
        | std::uint64_t(head[3]) << 24;
    const std::uint64_t compressed = bytes.size() - 4;
    // The length comes from the file: it is trusted no further than the stream
    // behind it could inflate.
    if (length > kMaxInflatedSize || length > compressed * kMaxInflateRatio + 64)
        RaiseReadError();

    // One byte more than announced tells a longer stream from an exact one.
    std::string content(static_cast<std::size_t>(length) + 1, '\0');
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        RaiseReadError();
    zs.next_in = reinterpret_cast<Bytef*>(bytes.data() + 4);
    zs.avail_in = static_cast<uInt>(compressed);
    zs.next_out = reinterpret_cast<Bytef*>(content.data());
    zs.avail_out = static_cast<uInt>(content.size());
    int rc = Z_OK;
    while (rc == Z_OK && zs.avail_out > 0)
        rc = inflate(&zs, Z_NO_FLUSH);
    const std::uint64_t produced = zs.total_out;
    inflateEnd(&zs);
    if (rc != Z_STREAM_END || produced != length)
        RaiseReadError();
    content.resize(static_cast<std::size_t>(length));
    return content;
}

} // namespace kvld

TCaDocument::TCaDocument() : FProject(kvld::MakeObject<TCaProject>()) {}

TCaDocument::~TCaDocument() { RemovePendingCopy(); }

void TCaDocument::NewProject()
{
    FProjectLife = std::make_shared<const char>('\0');
    FProject.reset();
    FProject = kvld::MakeObject<TCaProject>();
}

void TCaDocument::SetFolder(const std::string& Folder)
{
    FFolderPath = WithDelimiter(Folder);
    FProject->SetProjectDir(Folder);
}

void TCaDocument::RemovePendingCopy()
{
    if (FPendingCopy.empty())
        return;
    std::error_code ec;
    fs::remove(FPendingCopy, ec);
    FPendingCopy.clear();
    FPendingFolder.clear();
}

void TCaDocument::PrepareLoadCopy(const fs::path& MainFile, fs::path& CopyPath)
{
    CopyPath.clear();
    RemovePendingCopy();
    // A save that was cut short is finished or undone before anything is read.
    RecoverBeforeOpen(fs::absolute(MainFile).parent_path());
    kvld::TFileStream main(MainFile, kvld::TFileMode::OpenRead);

    std::string tag;
    std::int64_t tagStart = FindFrom(main, 0, kHeaderTag);
    std::int64_t tagEnd = tagStart < 0 ? -1 : FindFrom(main, tagStart, ">");
    if (tagEnd >= 0)
        tag = ReadRange(main, tagStart, tagEnd);
    const std::size_t encrypt = AttributeValueOffset(tag, "ENCRYPT");
    const std::size_t compress = AttributeValueOffset(tag, "COMPRESS");
    // Any other main file is read as it is.
    if (!IsTrueAttribute(tag, encrypt) || !IsTrueAttribute(tag, compress))
        return;
    const std::int64_t a = FindFrom(main, tagEnd, kDataTag);
    const std::int64_t d = a < 0 ? -1 : FindFrom(main, a, kDataEnd);
    if (d < 0)
        return;
    const std::int64_t b = FindFrom(main, a, kCDataStart);
    const std::int64_t c = b < 0 ? -1 : FindFrom(main, b, kCDataEnd);
    if (b < 0 || c < 0 || c > d)
        throw kvld::EReadError("工程文件数据格式错误");

    std::string head = ReadRange(main, 0, a);
    head[static_cast<std::size_t>(tagStart) + encrypt] = 'F';
    head[static_cast<std::size_t>(tagStart) + compress] = 'F';
    const std::string payload = ReadRange(main, b + static_cast<std::int64_t>(kCDataStart.size()), c);
    const std::string tail = ReadRange(main, d + static_cast<std::int64_t>(kDataEnd.size()), main.Size());
    const std::string content = kvld::DecodeMainFilePayload(payload);

    const fs::path copy = MakeCopyFile(MainFile);
    try {
        kvld::ReplaceFileContent(copy, head + content + tail);
    } catch (...) {
        std::error_code ec;
        fs::remove(copy, ec);
        throw;
    }
    FPendingCopy = copy;
    FPendingFolder = fs::absolute(MainFile).parent_path();
    CopyPath = copy;
}

void TCaDocument::LoadFromFile(const fs::path& File, int& Result)
{
    Result = -1;
    // A decoded copy stands in for its main file, whose folder holds the lists.
    const bool decoded = !FPendingCopy.empty() && File == FPendingCopy;
    const fs::path folder = decoded ? FPendingFolder : fs::absolute(File).parent_path();
    FFolderPath = WithDelimiter(folder.string());
    FProject->SetProjectDir(folder);
    RecoverBeforeOpen(folder);
    std::string reason;
    bool parsed = false;
    {
        TCaSAXHandler handler(FProject.get());
        parsed = handler.ParseFile(File);
        reason = handler.GetErrorText();
    }
    if (decoded)
        RemovePendingCopy();
    if (!parsed)
        throw kvld::EReadError(reason.empty() ? "工程文件读取失败: " + File.string() : reason);
    if (TCaProjectSettingsMngrs* settings = FProject->GetProjectSettingsMngrs()) {
        // Reading the settings is part of opening: it leaves the project as unmodified as it was.
        const bool modified = FProject->Modified();
        kvld::OpenProjectSettingFiles(*settings, folder, FProject->GetFileVersion(), kvld::ProgramSettingTemplates(),
                                      FLoadsProgramTables);
        FProject->SetDirty(modified);
    }
    {
        // Reading the bookmarks is part of opening, and no step to undo.
        const bool modified = FProject->Modified();
        const kvld::TUndoSuspendScope suspended;
        kvld::LoadBookmarkFiles(*FProject);
        FProject->SetDirty(modified);
    }
    // The break, dig-hole and fill-up tables are the project's own, as the
    // new-project wizard leaves them.
    if (FLoadsProgramTables)
        GetDeductionRule().Load(folder);
    Result = 0;
}

void TCaDocument::RunAfterOpenSteps()
{
    TCaProject& project = *FProject;
    // A step that raises leaves the project in the state it was found in.
    const auto found = project.GetOperState();
    project.SetOperState(posLoadingOrCalculating);
    try {
        const int age = kvld::CompareVersion(project.GetFileVersion(), "1.00.0006");
        if (age < 0)
            project.UpgradeOldSummaries();
        else if (age > 0)
            project.RebuildInterFloors();
        kvld::RestorePillarHeights(project);
        kvld::ClearUnchosenBendMarks(project);
    } catch (...) {
        project.SetOperState(found);
        throw;
    }
    project.SetOperState(posIdle);
}

void TCaDocument::Save(int& Result)
{
    Result = 1;
    if (FFolderPath.empty())
        throw kvld::Exception("未设置文档保存路径！");
    // A failed save kept every change in memory and left the previous save on
    // disk: saving again, here or elsewhere, is how the user keeps them.
    FProject->SetProjectDir(FFolderPath);
    SaveToFile(FFolderPath, Result);
}

void TCaDocument::SaveToFile(const std::string& Folder, int& Result)
{
    try {
        WriteMainFile(Folder, Result);
        if (Result == 0)
            FProject->SetLastSaveSucceeded(true);
    } catch (const std::exception&) {
        FProject->SetLastSaveSucceeded(false);
        Result = 1;
    }
}

void TCaDocument::WriteMainFile(const std::string& Folder, int& Result)
{
    Result = 1;
    TCaProject& project = *FProject;
    if (project.GetOperState() != posBackingUp)
        project.SetOperState(posSaving);
    const auto failed = [&] { project.SetOperState(posSaveFailed); };

    FMainFilePath = fs::absolute(fs::path(Folder) / kMainFileName);
    const fs::path& path = FMainFilePath;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        failed();
        throw kvld::EWriteError(ec.message());
    }
    // What a save cut short left behind is finished or swept up first; while
    // that cannot be done, no save begins over it.
    if (!kvld::RecoverFolder(path.parent_path())) {
        failed();
        throw kvld::EWriteError(std::string(kUnfinishedSave) + path.parent_path().string());
    }
    const bool backUp = project.GetLastSaveSucceeded();
    // A save that fails still leaves the copies of the previous save, made
    // alone once the save's own files are gone.
    const auto backUpAlone = [&] {
        if (backUp)
            BackUpPreviousSave(true);
        SeparateMainBackup();
    };

    try {
        // The main file, the list files and the steel tables change together:
        // a save that fails or is cut short leaves the previous save whole.
        // The ".bak" copies of the previous save go in place with them, so
        // that one journal and one round of flushes carry the whole save.
        kvld::TFileTransaction files(path.parent_path());
        if (backUp)
            BackUpPreviousSave(false);
        kvld::TSafeFileStream stream(path);
        const auto piece = [&](std::string_view Text) {
            try {
                WriteXmlText(&stream, Text, XmlOutputEncoding());
            } catch (const std::exception&) {
                failed();
            }
        };
        piece("<CALCEXPRDOC>");
        piece(R"(<HEADER ENCRYPT="F" COMPRESS="F">)");
        project.SaveToStream(&stream);
        piece("</HEADER>");
        WriteXmlText(&stream, "</CALCEXPRDOC>", XmlOutputEncoding());
        if (!stream.Flush())
            failed();
        if (project.GetOperState() != posSaveFailed) {
            // A read-only main file is saved over as if it had been made writable.
            stream.Commit(kvld::TCommitPerms::OwnerWritable);
            SaveSteelSettingFiles();
        }
        if (project.GetOperState() != posSaveFailed)
            files.Commit();
    } catch (const std::exception&) {
        failed();
        backUpAlone();
        throw;
    }

    // What failed is still unsaved: the modified flag stays.
    if (project.GetOperState() == posSaveFailed) {
        backUpAlone();
        Result = 1;
    } else {
        project.SetDirty(false);
        Result = 0;
        project.SetOperState(posIdle);
        kvld::RemoveOrphanBluePrintFiles(project);
    }
    if (kvld::CompareVersion(project.GetFileVersion(), "1.00.0004") < 0)
        project.RemoveStaleListFiles();
}

void TCaDocument::BackUpPreviousSave(bool Alone)
{
    // The ".bak" copies of the main file and the list files are one set too;
    // a copy that fails is only a copy less. The main file, about to be
    // replaced, keeps its old content under its ".bak" name without a copy.
    try {
        std::optional<kvld::TFileTransaction> copies;
        if (Alone)
            copies.emplace(FMainFilePath.parent_path());
        std::error_code ec;
        if (fs::is_regular_file(FMainFilePath, ec))
            kvld::BackUpFile(FMainFilePath, fs::path(FMainFilePath.native() + ".bak"));
        FProject->BackupListFiles();
        if (copies)
            copies->Commit();
    } catch (const std::exception&) {
    }
}

void TCaDocument::SeparateMainBackup()
{
    // The main file was not replaced: its ".bak" copy, made as a second name
    // of it, becomes a copy of its own, so that nothing written into the main
    // file later reaches it.
    kvld::SeparateCopy(FMainFilePath, fs::path(FMainFilePath.native() + ".bak"));
}

void TCaDocument::SaveSteelSettingFiles()
{
    // The program-wide steel tables travel with the project; a table the program
    // has not installed has nothing to write.
    // A file that could not be read when the project was opened keeps what the user had.
    const std::filesystem::path base = kvld::PathWithSeparators(FFolderPath) / "钢筋计算规则";
    const TCaProjectSettingsMngrs* settings = FProject->GetProjectSettingsMngrs();
    const auto save = [&](auto* Table) {
        if (!Table)
            return;
        const std::filesystem::path file = base / Table->GetFileName();
        if ((!settings || !settings->KeepsFileUnwritten(file)) && Table->SaveToFile(file) != 0)
            FProject->SetOperState(posSaveFailed);
    };
    save(GlobalProtectiveThickList());
    save(GlobalAntiEarthquakeGradeList());
    save(GlobalBaseAnchoringList());
}
