#pragma once
// The statements every database object offers. SQL text passed here must be
// fixed text: values that come from input go into the "?" parameters of the
// overloads that take Params, never into the text.
#include "Library/Database/kvldDataSet.h"

#include <memory>
#include <string_view>

namespace kvld {

class IDBStatements {
public:
    virtual ~IDBStatements() = default;

    // An open data set owned by the caller, or nullptr.
    std::unique_ptr<TDataSet> Query(std::string_view SQL) { return Query(SQL, {}); }
    virtual std::unique_ptr<TDataSet> Query(std::string_view SQL, const TDBParams& Params) = 0;
    void ExecSQL(std::string_view SQL) { ExecSQL(SQL, {}); }
    virtual void ExecSQL(std::string_view SQL, const TDBParams& Params) = 0;
    // Closes every data set handed out that is still alive; their owners keep
    // the (then empty) objects.
    virtual void CloseDataSets() = 0;
    // 0 (the nesting level for the Access family), or -1 on failure.
    virtual int StartTransaction() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
};

} // namespace kvld
