#pragma once
// One attachment to a Firebird database file through the embedded engine, with
// bound parameters and results read whole into memory. Without an explicit
// transaction every statement runs in a transaction of its own that is
// committed when it succeeds. Every failure raises kvld::EDatabaseError with the
// engine's message text.
#include "Library/Database/kvldDataSet.h"

#include <memory>
#include <string>
#include <string_view>

namespace kvld {

class TFbConnection {
public:
    TFbConnection();
    ~TFbConnection();
    TFbConnection(const TFbConnection&) = delete;
    TFbConnection& operator=(const TFbConnection&) = delete;

    // Opens the database file (closing any earlier one); texts travel as UTF-8.
    void Connect(const std::string& Path, const std::string& User, const std::string& Password);
    // Rolls back an open transaction and detaches; never raises.
    void Disconnect() noexcept;
    bool Connected() const;

    // Runs a query whose "?" parameters take Params in order.
    TDBRows Select(std::string_view Sql, const TDBParams& Params);
    void Execute(std::string_view Sql, const TDBParams& Params);

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
};

} // namespace kvld
