#include "Platform/Core/unZipper.h"

#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldSafeFile.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cctype>
#include <exception>
#include <memory>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace kvld {

namespace {

bool IsSeparator(char C) { return C == '/' || C == '\\'; }

// "C:" and the like: a first element that names a drive.
bool NamesDrive(std::string_view Element)
{
    return Element.size() >= 2 && Element[1] == ':' && std::isalpha(static_cast<unsigned char>(Element[0]));
}

// The archive being written: libzip hands its bytes to this sink, which writes
// them through a safe stream, so that the archive replaces the old file only
// once it is complete.
struct TArchiveSink {
    fs::path FTarget;
    std::unique_ptr<TSafeFileStream> FStream;
    zip_error_t FError;

    zip_int64_t Fail(int Code, int SystemCode = 0)
    {
        zip_error_set(&FError, Code, SystemCode);
        return -1;
    }
};

TSeekOrigin OriginOf(int Whence)
{
    switch (Whence) {
    case SEEK_CUR:
        return TSeekOrigin::Current;
    case SEEK_END:
        return TSeekOrigin::End;
    default:
        return TSeekOrigin::Begin;
    }
}

zip_int64_t SinkCommand(void* UserData, void* Data, zip_uint64_t Length, zip_source_cmd_t Command)
{
    auto& sink = *static_cast<TArchiveSink*>(UserData);
    try {
        switch (Command) {
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                                                  ZIP_SOURCE_SUPPORTS, ZIP_SOURCE_BEGIN_WRITE, ZIP_SOURCE_COMMIT_WRITE,
                                                  ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_WRITE, ZIP_SOURCE_SEEK_WRITE,
                                                  ZIP_SOURCE_TELL_WRITE, ZIP_SOURCE_REMOVE, -1);
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&sink.FError, Data, Length);
        case ZIP_SOURCE_STAT:
        case ZIP_SOURCE_OPEN:
            // The archive is always made anew: there is nothing to read (libzip
            // takes a missing file for a read error of ENOENT).
            return sink.Fail(ZIP_ER_READ, ENOENT);
        case ZIP_SOURCE_READ:
        case ZIP_SOURCE_SEEK:
        case ZIP_SOURCE_TELL:
            return sink.Fail(ZIP_ER_INVAL);
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE:
            return 0;
        case ZIP_SOURCE_BEGIN_WRITE:
            sink.FStream = std::make_unique<TSafeFileStream>(sink.FTarget, TFileJoin::Alone);
            return 0;
        case ZIP_SOURCE_WRITE: {
            if (!sink.FStream)
                return sink.Fail(ZIP_ER_INTERNAL);
            const auto count = static_cast<std::int64_t>(Length);
            if (sink.FStream->Write(Data, count) < count)
                return sink.Fail(ZIP_ER_WRITE);
            return count;
        }
        case ZIP_SOURCE_SEEK_WRITE: {
            auto* args = ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, Data, Length, &sink.FError);
            if (!args || !sink.FStream)
                return -1;
            sink.FStream->Seek(args->offset, OriginOf(args->whence));
            return 0;
        }
        case ZIP_SOURCE_TELL_WRITE:
            if (!sink.FStream)
                return sink.Fail(ZIP_ER_INTERNAL);
            return sink.FStream->Seek(0, TSeekOrigin::Current);
        case ZIP_SOURCE_COMMIT_WRITE:
            if (!sink.FStream)
                return sink.Fail(ZIP_ER_INTERNAL);
            sink.FStream->Commit();
            sink.FStream.reset();
            return 0;
        case ZIP_SOURCE_ROLLBACK_WRITE:
            sink.FStream.reset();
            return 0;
        case ZIP_SOURCE_REMOVE: {
            // An archive of nothing: the old one goes, as packing replaces it.
            std::error_code ec;
            fs::remove(sink.FTarget, ec);
            return ec ? sink.Fail(ZIP_ER_REMOVE) : 0;
        }
        default:
            return sink.Fail(ZIP_ER_OPNOTSUPP);
        }
    } catch (const std::exception&) {
        sink.FStream.reset();
        return sink.Fail(ZIP_ER_WRITE);
    }
}

// The files below Folder in name order, without following links to folders.
std::vector<fs::path> FilesBelow(const fs::path& Folder)
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(Folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}


// The name as the archive holds it: UTF-8 when its entry is flagged so, GBK
// otherwise. libzip reads an unflagged name as code page 437 in its strict
// form, which changes every byte above 127; a flagged one it leaves alone.
std::string DecodedEntryName(zip_t* Archive, zip_uint64_t Index)
{
    const char* raw = zip_get_name(Archive, Index, ZIP_FL_ENC_RAW);
    const char* strict = zip_get_name(Archive, Index, ZIP_FL_ENC_STRICT);
    if (!raw)
        return {};
    const std::string_view rawName(raw);
    if (strict && rawName == strict)
        return std::string(rawName);
    return GbkToUtf8(rawName);
}

// An entry that stands for a symbolic link (Unix attributes in the upper half
// of its external attributes): unpacking it would let a later entry, or the
// link's reader, reach whatever the link names.
bool IsLinkEntry(zip_t* Archive, zip_uint64_t Index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(Archive, Index, 0, &system, &attributes) != 0)
        return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Whether some folder between Target and Target / Relative, or the file
// itself, is a symbolic link already on disk (a folder that was there before
// the extraction): writing through it would put the file outside Target.
bool PassesThroughLink(const fs::path& Target, const fs::path& Relative)
{
    fs::path path = Target;
    std::error_code ec;
    for (const fs::path& element : Relative) {
        path /= element;
        if (fs::is_symlink(fs::symlink_status(path, ec)))
            return true;
    }
    return false;
}

struct TZipCloser {
    void operator()(zip_t* Archive) const { zip_discard(Archive); }
};
struct TZipFileCloser {
    void operator()(zip_file_t* File) const { zip_fclose(File); }
};

// Copies one entry into a new file that replaces Target when complete; false
// when the entry cannot be read, the file cannot be written, or its content
// runs past Allowed bytes (0: no bound). Written counts what was kept.
bool ExtractEntry(zip_t* Archive, zip_uint64_t Index, const fs::path& Target, std::uint64_t Allowed,
                  std::uint64_t& Written)
{
    std::unique_ptr<zip_file_t, TZipFileCloser> entry(zip_fopen_index(Archive, Index, 0));
    if (!entry)
        return false;
    try {
        TSafeFileStream stream(Target, TFileJoin::Alone);
        std::array<char, 64 * 1024> buffer;
        for (;;) {
            const zip_int64_t got = zip_fread(entry.get(), buffer.data(), buffer.size());
            if (got < 0)
                return false;
            if (got == 0)
                break;
            if (Allowed != 0 && static_cast<std::uint64_t>(got) > Allowed - std::min(Allowed, Written))
                return false;
            Written += static_cast<std::uint64_t>(got);
            if (stream.Write(buffer.data(), got) < got)
                return false;
        }
        stream.Commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool SafeArchiveEntryPath(std::string_view Name, fs::path& Relative)
{
    Relative.clear();
    if (Name.empty() || IsSeparator(Name.front()))
        return false;
    fs::path result;
    std::size_t start = 0;
    bool first = true;
    while (start <= Name.size()) {
        std::size_t end = start;
        while (end < Name.size() && !IsSeparator(Name[end]))
            ++end;
        const std::string_view element = Name.substr(start, end - start);
        if (element == ".." || (first && NamesDrive(element)))
            return false;
        if (!element.empty() && element != ".")
            result /= std::string(element);
        first = false;
        start = end + 1;
    }
    if (result.empty())
        return false;
    Relative = std::move(result);
    return true;
}

} // namespace kvld

bool TZipper::Compress(const fs::path& Archive, const fs::path& Folder)
{
    std::error_code ec;
    if (Archive.empty() || !fs::is_directory(Folder, ec) || fs::is_directory(Archive, ec))
        return false;
    const fs::path archive = fs::absolute(Archive, ec);
    if (ec)
        return false;
    kvld::TArchiveSink sink{archive, nullptr, {}};
    zip_error_init(&sink.FError);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_function_create(&kvld::SinkCommand, &sink, &error);
    if (!source) {
        zip_error_fini(&error);
        zip_error_fini(&sink.FError);
        return false;
    }
    std::unique_ptr<zip_t, kvld::TZipCloser> zip(zip_open_from_source(source, ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (!zip)
        zip_source_free(source);
    bool ok = zip != nullptr;
    // The archive itself is not packed into itself when it lies in the folder.
    for (const fs::path& file : ok ? kvld::FilesBelow(Folder) : std::vector<fs::path>{}) {
        if (fs::equivalent(file, archive, ec) || kvld::IsTemporaryFileName(file.filename().string()))
            continue;
        zip_source_t* content = zip_source_file(zip.get(), file.c_str(), 0, -1);
        if (!content ||
            zip_file_add(zip.get(), file.lexically_relative(Folder).generic_string().c_str(), content,
                         ZIP_FL_ENC_UTF_8) < 0) {
            if (content)
                zip_source_free(content);
            ok = false;
            break;
        }
    }
    if (ok && zip_close(zip.get()) == 0)
        zip.release();
    else
        ok = false;
    zip_error_fini(&error);
    zip_error_fini(&sink.FError);
    return ok;
}

bool TZipper::ExtractTo(const fs::path& Archive, const fs::path& Target, int Overwrite, const char* Password,
                        const kvld::TUnpackLimits& Limits, bool RecreateFolders)
{
    std::error_code ec;
    if (!fs::is_regular_file(Archive, ec))
        return false;
    fs::create_directories(Target, ec);
    if (!fs::is_directory(Target, ec))
        return false;
    int code = 0;
    std::unique_ptr<zip_t, kvld::TZipCloser> zip(zip_open(Archive.c_str(), ZIP_RDONLY, &code));
    if (!zip)
        return true;
    if (Password)
        zip_set_default_password(zip.get(), Password);
    bool failed = false;
    std::uint64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const std::string name = kvld::DecodedEntryName(zip.get(), index);
        fs::path relative;
        if (!kvld::SafeArchiveEntryPath(name, relative) || kvld::IsLinkEntry(zip.get(), index)
            || kvld::PassesThroughLink(Target, relative)) {
            failed = true;
            continue;
        }
        const bool folder = kvld::IsSeparator(name.back());
        if (folder && !RecreateFolders)
            continue;
        const fs::path path = Target / (RecreateFolders ? relative : relative.filename());
        if (folder) {
            fs::create_directories(path, ec);
            failed = failed || !fs::is_directory(path, ec);
            continue;
        }
        fs::create_directories(path.parent_path(), ec);
        if (fs::exists(path, ec) && Overwrite != 1)
            continue;
        // The file's own bound, or what the whole extraction has left, whichever is less.
        std::uint64_t allowed = Limits.FMaxFileBytes;
        if (Limits.FMaxTotalBytes != 0) {
            const std::uint64_t left = Limits.FMaxTotalBytes - std::min(Limits.FMaxTotalBytes, total);
            allowed = allowed == 0 ? left : std::min(allowed, left);
            if (allowed == 0) {
                failed = true;
                continue;
            }
        }
        std::uint64_t written = 0;
        if (!kvld::ExtractEntry(zip.get(), index, path, allowed, written))
            failed = true;
        else
            total += written;
    }
    return failed;
}

int TZipper::Unzip(const fs::path& Archive, const fs::path& Target, bool RecreateFolders, const char* Password)
{
    std::error_code ec;
    if (Archive.empty() || Target.empty() || !fs::is_regular_file(Archive, ec))
        return 0;
    fs::create_directories(Target, ec);
    if (!fs::is_directory(Target, ec))
        return 0;
    return ExtractTo(Archive, Target, 1, Password, {}, RecreateFolders) ? -1 : 0;
}

int TZipper::Zip(const fs::path& Archive, const fs::path& Root)
{
    std::error_code ec;
    if (!fs::is_directory(Root, ec) || IsBadFileTarget(Archive))
        return 0;
    return Compress(Archive, Root) ? 1 : 0;
}

bool IsBadFileTarget(const fs::path& FileName)
{
    const std::string name = FileName.string();
    const std::size_t slash = name.find_last_of("/\\");
    if (name.empty() || slash == std::string::npos)
        return true;
    std::string folder = name.substr(0, slash + 1);
    std::replace(folder.begin(), folder.end(), '\\', '/');
    std::error_code ec;
    fs::create_directories(folder, ec);
    return !fs::is_directory(folder, ec) || slash + 1 == name.size();
}
