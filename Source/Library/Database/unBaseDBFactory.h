#pragma once
// The system databases (".FDB" files), opened by file path through a factory
// that keeps each database open once and hands the same object to every caller.
// Failures are shown to the user in a box captioned "系统错误" and answered with
// nil, True (open failed) or -1; nothing raises to the caller.
#include "Library/Database/kvldDBStatements.h"
#include "Platform/Core/TObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {
class TFbConnection;
}

class TBaseDB : public TObject, public kvld::IDBStatements {
    KVLD_CLASS(TBaseDB, TObject)

public:
    explicit TBaseDB(std::string_view DBName) : FDBName(DBName) {}

    // The name the database was opened under (the file path).
    const std::string& GetDBName() const { return FDBName; }

    // Answers true when opening failed.
    virtual bool Open(std::string_view DBName) = 0;
    virtual void Close() {}

protected:
    std::string FDBName;
};

class TBaseDBFactory : public TObject {
    KVLD_CLASS(TBaseDBFactory, TObject)

public:
    TBaseDBFactory() = default;
    TBaseDBFactory(const TBaseDBFactory&) = delete;
    TBaseDBFactory& operator=(const TBaseDBFactory&) = delete;

    virtual TBaseDB* GetDB(std::string_view DBName) = 0;
    // The first database whose name equals DBName, ASCII case ignored.
    TBaseDB* FindDB(std::string_view DBName) const;
    const std::vector<std::unique_ptr<TBaseDB>>& Databases() const { return FDatabases; }

protected:
    std::vector<std::unique_ptr<TBaseDB>> FDatabases;
};

// A system database opened through the embedded Firebird engine.
class TUniDACDB : public TBaseDB {
    KVLD_CLASS(TUniDACDB, TBaseDB)

public:
    explicit TUniDACDB(std::string_view DBName);
    // Closes the data sets and disconnects.
    ~TUniDACDB() override;

    // Connects as SYSDBA with the password of the setting DatabasePassword.
    bool Open(std::string_view DBName) override;
    using IDBStatements::ExecSQL;
    using IDBStatements::Query;
    std::unique_ptr<kvld::TDataSet> Query(std::string_view SQL, const kvld::TDBParams& Params) override;
    void ExecSQL(std::string_view SQL, const kvld::TDBParams& Params) override;
    void CloseDataSets() override;
    int StartTransaction() override;
    void Commit() override;
    void Rollback() override;

    kvld::TFbConnection& GetConnection() { return *FConnection; }
    // The data sets handed out that are still open.
    int DataSetCount() const { return FDataSets.Count(); }

private:
    std::unique_ptr<kvld::TFbConnection> FConnection;
    kvld::TDataSetList FDataSets;
};

// The factory of the process: made on first use, freed when the program ends
// (which closes every database).
class TUniDACFactory : public TBaseDBFactory {
    KVLD_CLASS(TUniDACFactory, TBaseDBFactory)

public:
    // The factory of the current application context.
    static TUniDACFactory& GetInstance();

    // The open database of that name, or a newly opened one (kept by the
    // factory); nullptr when it cannot be opened.
    TBaseDB* GetDB(std::string_view DBName) override;
};

namespace kvld {

// Shows a database failure in the box captioned "系统错误".
void ShowDBError(std::string_view Text);

} // namespace kvld
