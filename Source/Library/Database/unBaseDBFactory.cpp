/*
 * Opens databases by name, keeps the opened ones in the factory's list and runs statements through
 * each one's connection. GetDB searches the list first and opens a database only on a miss.
 * Connecting, queries, statements and transaction calls go through Reported, which turns a
 * std::exception into an error box and a false answer. Callers therefore learn of a failure from
 * the returned value, where there is one, and not from an exception.
 */
#include "Library/Database/unBaseDBFactory.h"

#include "Library/Database/kvldFbConnection.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldSettings.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TBaseDB, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TBaseDBFactory, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TUniDACDB, TBaseDB, nullptr, {})
KVLD_DEFINE_CLASS(TUniDACFactory, TBaseDBFactory, nullptr, {})

namespace kvld {

void ShowDBError(std::string_view Text) { Notifier().ShowMessage(TMessageKind::Error, Text, "系统错误"); }

} // namespace kvld

namespace {

// Runs a database call; a failure is shown with the prefix and answers false.
template <class F> bool Reported(std::string_view Prefix, F&& Call)
{
    try {
        Call();
        return true;
    } catch (const std::exception& e) {
        kvld::ShowDBError(std::string(Prefix) + e.what());
        return false;
    }
}

} // namespace

TBaseDB* TBaseDBFactory::FindDB(std::string_view DBName) const
{
    const auto it = std::find_if(FDatabases.begin(), FDatabases.end(),
                                 [&](const auto& Db) { return kvld::SameText(Db->GetDBName(), DBName); });
    return it == FDatabases.end() ? nullptr : it->get();
}

TUniDACDB::TUniDACDB(std::string_view DBName) : TBaseDB(DBName), FConnection(std::make_unique<kvld::TFbConnection>())
{
}

TUniDACDB::~TUniDACDB()
{
    // Callers own the data sets and may still hold them now, so they are closed before the
    // connection goes.
    FDataSets.CloseAll();
    FConnection->Disconnect();
}

bool TUniDACDB::Open(std::string_view DBName)
{
    FDBName = DBName;
    // Reported answers true on success but Open answers true on failure, hence the negation.
    // FDBName already holds the new name even when connecting fails.
    return !Reported("uniDAC连接失败:", [&] {
        FConnection->Connect(FDBName, "SYSDBA", kvld::SettingValue(kvld::kDatabasePasswordSetting));
    });
}

std::unique_ptr<kvld::TDataSet> TUniDACDB::Query(std::string_view SQL, const kvld::TDBParams& Params)
{
    std::unique_ptr<kvld::TDataSet> dataSet;
    Reported("数据库查询失败失败:",
             [&] { dataSet = std::make_unique<kvld::TDataSet>(FConnection->Select(SQL, Params)); });
    // After a failed Select the pointer is still null: nothing is registered and the caller gets
    // nullptr.
    if (dataSet)
        FDataSets.Add(*dataSet);
    return dataSet;
}

void TUniDACDB::ExecSQL(std::string_view SQL, const kvld::TDBParams& Params)
{
    // No result goes back; a failure shows only in the box, which quotes the whole statement.
    Reported("无法执行sql语句:" + std::string(SQL) + "\r", [&] { FConnection->Execute(SQL, Params); });
}

void TUniDACDB::CloseDataSets() { FDataSets.CloseAll(); }

int TUniDACDB::StartTransaction()
{
    return Reported("无法开始事务处理：", [&] { FConnection->StartTransaction(); }) ? 0 : -1;
}

void TUniDACDB::Commit()
{
    Reported("无法提交事务处理:", [&] { FConnection->Commit(); });
}

void TUniDACDB::Rollback()
{
    Reported("无法撤销事务处理:", [&] { FConnection->Rollback(); });
}

TUniDACFactory& TUniDACFactory::GetInstance() { return kvld::ContextCore().Part<TUniDACFactory>(); }

TBaseDB* TUniDACFactory::GetDB(std::string_view DBName)
{
    if (TBaseDB* db = FindDB(DBName))
        return db;
    auto db = std::make_unique<TUniDACDB>(DBName);
    // True means failure: the new object is destroyed on return and never listed, so a later call
    // with the same name tries again.
    if (db->Open(DBName))
        return nullptr;
    FDatabases.push_back(std::move(db));
    return FDatabases.back().get();
}
