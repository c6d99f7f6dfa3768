#pragma once
// The project's CAD render buffers: per drawing file, the saved state of the
// image proxy that last showed it, with its render caches in picture files, so
// that a sheet can be shown again without rendering. Kept only while the
// program runs.
#include "BusiModel/Render/unCaBaseImageProxy.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaCadBuffer {
public:
    explicit TCaCadBuffer(std::string FileName) : FFileName(std::move(FileName)) {}

    TCaBaseImageProxyMemenTo& GetMemento() { return FMemento; }
    const TCaBaseImageProxyMemenTo& GetMemento() const { return FMemento; }
    const std::string& GetFileName() const { return FFileName; }

private:
    TCaBaseImageProxyMemenTo FMemento;
    std::string FFileName;
};

class TCaCadBufferList {
public:
    // The buffer of the drawing file, names compared exactly (case counts).
    TCaCadBuffer* FindByFileName(std::string_view FileName) const;
    // The file's buffer, made and added when there is none.
    TCaCadBuffer& Obtain(std::string_view FileName);
    // False when the file has no buffer.
    bool Remove(std::string_view FileName);
    int GetCount() const { return static_cast<int>(FItems.size()); }

private:
    std::vector<std::unique_ptr<TCaCadBuffer>> FItems;
};

namespace kvld {

// Saves what the proxy shows of a drawing file into the file's buffer, the
// caches named after BaseName (the sheet's name, with "_Ass" for the
// associated-image viewer).
void SaveViewToBuffer(TCaCadBufferList& List, const TCaBaseImageProxy& Proxy, std::string_view FileName,
                      const std::string& BaseName);

} // namespace kvld
