/*
 * Keeps databases in a list with open counts, where GetDB adds a reference and Release takes one
 * away. TADODB::Open shows an error and reports failure, so GetDB answers nullptr for a name not
 * in the list.
 */
#include "Library/Database/unDBFactory.h"

#include "Library/Database/unBaseDBFactory.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TDB, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TDBFactory, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TADODB, TDB, nullptr, {})
KVLD_DEFINE_CLASS(TADOFactory, TDBFactory, nullptr, {})

void TDB::Release()
{
    // Checked before the decrement: at count 1 Release leaves 0, and a further call raises with
    // the count still 0.
    kvld::Assert(FOpenCount > 0, "TDB.Open和TDB.Close不匹配，请检查代码。");
    --FOpenCount;
}

TDB* TDBFactory::FindDB(std::string_view DBName) const
{
    const auto it = std::find_if(FDatabases.begin(), FDatabases.end(),
                                 [&](const auto& Db) { return kvld::SameText(Db->GetDBName(), DBName); });
    return it == FDatabases.end() ? nullptr : it->get();
}

bool TADODB::Open(std::string_view DBName)
{
    FDBName = DBName;
    kvld::ShowDBError("ADO连接失败:此平台没有Access数据库引擎");
    return true;
}

TDB* TADOFactory::GetDB(std::string_view DBName)
{
    if (TDB* db = FindDB(DBName)) {
        db->AddRef();
        return db;
    }
    auto db = std::make_unique<TADODB>(DBName);
    if (db->Open(DBName))
        return nullptr;
    db->AddRef();
    FDatabases.push_back(std::move(db));
    return FDatabases.back().get();
}
