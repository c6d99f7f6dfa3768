#pragma once
// Libraries answer their root folder to their entries, which keep their
// pictures below it.
#include <string>

class TObject;

class ICaStoreFolder {
public:
    virtual std::string GetStoreFolder() = 0;

protected:
    ~ICaStoreFolder() = default;
};

namespace kvld {
// The store folder of Owner; empty when it offers none.
std::string StoreFolderOf(TObject* Owner);
} // namespace kvld
