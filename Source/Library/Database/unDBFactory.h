#pragma once
// The older factory of the same shape for Access databases, with open counts.
// This platform has no Access database engine: the factory keeps its interface
// (the program's start-up is to create one with MaxCount 50), but every
// attempt to open a database shows "ADO连接失败:" with the reason in the box
// captioned "系统错误" and answers nil. No part of the system opens an Access
// database through it.
#include "Library/Database/kvldDBStatements.h"
#include "Platform/Core/TObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TDB : public TObject, public kvld::IDBStatements {
    KVLD_CLASS(TDB, TObject)

public:
    explicit TDB(std::string_view DBName) : FDBName(DBName) {}

    const std::string& GetDBName() const { return FDBName; }
    int GetOpenCount() const { return FOpenCount; }

    // Answers true when opening failed.
    virtual bool Open(std::string_view DBName) = 0;
    // Decrements the open count.
    virtual void Close() { --FOpenCount; }
    virtual void AddRef() { ++FOpenCount; }
    // Raises EAssertionFailed "TDB.Open和TDB.Close不匹配，请检查代码。" when the
    // count is already 0 or less.
    virtual void Release();

protected:
    std::string FDBName;
    int FOpenCount = 0;
};

class TDBFactory : public TObject {
    KVLD_CLASS(TDBFactory, TObject)

public:
    explicit TDBFactory(int MaxCount) : FMaxCount(MaxCount) {}
    TDBFactory(const TDBFactory&) = delete;
    TDBFactory& operator=(const TDBFactory&) = delete;

    virtual TDB* GetDB(std::string_view DBName) = 0;
    // The first database whose name equals DBName, ASCII case ignored.
    TDB* FindDB(std::string_view DBName) const;
    int GetMaxCount() const { return FMaxCount; }
    const std::vector<std::unique_ptr<TDB>>& Databases() const { return FDatabases; }

protected:
    std::vector<std::unique_ptr<TDB>> FDatabases;
    int FMaxCount;
};

// An Access database: never open here, so its statements answer nothing.
class TADODB : public TDB {
    KVLD_CLASS(TADODB, TDB)

public:
    using TDB::TDB;

    // Shows "ADO连接失败:" with the reason and answers true.
    bool Open(std::string_view DBName) override;
    using IDBStatements::ExecSQL;
    using IDBStatements::Query;
    std::unique_ptr<kvld::TDataSet> Query(std::string_view, const kvld::TDBParams&) override { return nullptr; }
    void ExecSQL(std::string_view, const kvld::TDBParams&) override {}
    void CloseDataSets() override {}
    int StartTransaction() override { return -1; }
    void Commit() override {}
    void Rollback() override {}
};

class TADOFactory : public TDBFactory {
    KVLD_CLASS(TADOFactory, TDBFactory)

public:
    using TDBFactory::TDBFactory;

    // A database already in the list gains a reference; any other cannot be
    // opened: the failure is shown and nullptr answered.
    TDB* GetDB(std::string_view DBName) override;
};
