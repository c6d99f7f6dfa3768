#pragma once
// Byte streams of the platform layer: what the model writes its XML to and reads
// files from. Write answers the number of bytes the medium took, so that callers
// can tell a short write (full disk) from success.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kvld {

enum class TSeekOrigin { Begin, Current, End };

class TStream {
public:
    virtual ~TStream() = default;

    virtual std::int64_t Read(void* Buffer, std::int64_t Count) = 0;
    virtual std::int64_t Write(const void* Buffer, std::int64_t Count) = 0;
    virtual std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) = 0;

    std::int64_t Position() { return Seek(0, TSeekOrigin::Current); }
    void SetPosition(std::int64_t Position) { Seek(Position, TSeekOrigin::Begin); }
    std::int64_t Size();
};

// A stream over a growable byte buffer.
class TMemoryStream : public TStream {
public:
    std::int64_t Read(void* Buffer, std::int64_t Count) override;
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;

    const std::vector<char>& Bytes() const { return FData; }
    std::string Text() const { return std::string(FData.begin(), FData.end()); }
    void Clear();

private:
    std::vector<char> FData;
    std::int64_t FPosition = 0;
};

enum class TFileMode { Create, OpenRead, OpenReadWrite };

// A stream over an open file; raises EReadError or EWriteError (with the path)
// when the file cannot be opened.
class TFileStream : public TStream {
public:
    TFileStream(const std::filesystem::path& Path, TFileMode Mode);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    std::int64_t Read(void* Buffer, std::int64_t Count) override;
    // Raises EWriteError when the system reports an error other than a short write.
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;

protected:
    // Takes over an open file handle, which the stream closes.
    explicit TFileStream(int Handle) : FHandle(Handle) {}
    int Handle() const { return FHandle; }
    // Takes over an open file handle for a stream made without one.
    void TakeHandle(int Handle) { FHandle = Handle; }

private:
    int FHandle = -1;
};

} // namespace kvld
