#include "Library/Database/unBaseDBFactory.h"

#include "Library/Database/FbTestDatabase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"

#include <firebird/Interface.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using kvld::TVarType;
using kvld::test::CreateDatabase;
using kvld::test::RunIsql;

namespace {

class UniDACFactory : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPrevious = kvld::SetNotifier(&FNotifier);
        FPath = FFolder.Path() / "清单数据库.FDB";
        ASSERT_NO_FATAL_FAILURE(CreateDatabase(FPath, R"(
            CREATE TABLE QD (ID INTEGER NOT NULL, CODE VARCHAR(20), NAME VARCHAR(100));
            INSERT INTO QD VALUES (1, '010101', '平整场地');
            INSERT INTO QD VALUES (2, '010102', 'O''Brien''s 土方');)"));
    }
    void TearDown() override { kvld::SetNotifier(FPrevious); }

    TBaseDB& OpenDB()
    {
        TBaseDB* db = FFactory.GetDB(FPath.string());
        if (!db)
            throw std::runtime_error(FNotifier.FMessages.empty() ? "no database" : FNotifier.FMessages.back().FText);
        return *db;
    }
    // The IDs the query finds, in order.
    static std::vector<int> IDs(std::unique_ptr<kvld::TDataSet> Ds)
    {
        std::vector<int> ids;
        for (; Ds && !Ds->Eof(); Ds->Next())
            ids.push_back(Ds->FieldByName("id").AsInteger());
        return ids;
    }
    void ExpectOneError(std::string_view Prefix)
    {
        ASSERT_EQ(FNotifier.FMessages.size(), 1u);
        EXPECT_EQ(FNotifier.FMessages[0].FCaption, "系统错误");
        EXPECT_EQ(FNotifier.FMessages[0].FKind, kvld::TMessageKind::Error);
        EXPECT_EQ(FNotifier.FMessages[0].FText.substr(0, Prefix.size()), Prefix) << FNotifier.FMessages[0].FText;
        EXPECT_GT(FNotifier.FMessages[0].FText.size(), Prefix.size()) << "the engine's error text follows";
        FNotifier.FMessages.clear();
    }

    kvld::TRecordingNotifier FNotifier;
    kvld::test::TFbTestFolder FFolder; // outlives the factory, which closes the files first
    std::filesystem::path FPath;
    TUniDACFactory FFactory;

private:
    kvld::INotifier* FPrevious = nullptr;
};

} // namespace

TEST_F(UniDACFactory, KeepsEachDatabaseOpenOnceWhateverTheLetterCase)
{
    TBaseDB& db = OpenDB();
    std::string upper = FPath.string();
    upper.replace(upper.size() - 3, 3, "fdb");
    EXPECT_EQ(FFactory.GetDB(upper), &db);
    EXPECT_EQ(FFactory.FindDB(upper), &db);
    EXPECT_EQ(FFactory.Databases().size(), 1u);
    EXPECT_EQ(db.GetDBName(), FPath.string());
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

TEST_F(UniDACFactory, AFileThatCannotBeOpenedGivesOneMessageAndNil)
{
    const auto garbage = FFolder.Path() / "garbage.FDB";
    std::ofstream(garbage) << std::string(20000, 'x');
    for (const auto& path : {garbage, FFolder.Path() / "missing.FDB"}) {
        EXPECT_EQ(FFactory.GetDB(path.string()), nullptr);
        ExpectOneError("uniDAC连接失败:");
        EXPECT_TRUE(FFactory.Databases().empty());
        EXPECT_FALSE(std::filesystem::exists(FFolder.Path() / "missing.FDB"));
    }
}

TEST_F(UniDACFactory, QueryReadsEveryKindOfValue)
{
    ASSERT_NO_FATAL_FAILURE(CreateDatabase(FFolder.Path() / "values.fdb", R"(
        CREATE TABLE V (I INTEGER, S SMALLINT, B BIGINT, N NUMERIC(10,2), D DOUBLE PRECISION, F FLOAT,
                        C CHAR(6), T VARCHAR(20), M BLOB SUB_TYPE TEXT, L BOOLEAN, DT DATE, Z INTEGER);
        INSERT INTO V VALUES (7, -3, 9000000000, 12.35, 0.1, 1.5, '甲', '乙丙', '长文本 blob', TRUE, '2013-07-01', NULL);)"));
    TBaseDB* db = FFactory.GetDB((FFolder.Path() / "values.fdb").string());
    ASSERT_TRUE(db);
    auto ds = db->Query("SELECT V.*, COUNT(*) OVER () AS N2 FROM V");
    ASSERT_TRUE(ds);
    ASSERT_EQ(ds->RecordCount(), 1);
    ASSERT_EQ(ds->FieldCount(), 13);
    EXPECT_EQ(ds->FieldName(0), "I");
    EXPECT_EQ(ds->Field(0), kvld::TVariant(7));
    EXPECT_EQ(ds->FieldByName("s"), kvld::TVariant(-3));
    EXPECT_EQ(ds->FieldByName("B").Type(), TVarType::Int64);
    EXPECT_EQ(ds->FieldByName("B").AsInt64(), 9000000000LL);
    EXPECT_DOUBLE_EQ(ds->FieldByName("N").AsDouble(), 12.35);
    EXPECT_DOUBLE_EQ(ds->FieldByName("D").AsDouble(), 0.1);
    EXPECT_DOUBLE_EQ(ds->FieldByName("F").AsDouble(), 1.5);
    EXPECT_EQ(ds->FieldByName("C").AsString(), "甲");
    EXPECT_EQ(ds->FieldByName("T").AsString(), "乙丙");
    EXPECT_EQ(ds->FieldByName("M").AsString(), "长文本 blob");
    EXPECT_EQ(ds->FieldByName("L"), kvld::TVariant(true));
    EXPECT_EQ(ds->FieldByName("DT").AsString(), "2013-07-01");
    EXPECT_TRUE(ds->FieldByName("Z").IsNull());
    EXPECT_EQ(ds->FieldByName("N2").AsInteger(), 1);
    EXPECT_THROW(ds->FieldByName("NOPE"), kvld::EDatabaseError);
    ds->Next();
    EXPECT_TRUE(ds->Eof());
    EXPECT_TRUE(ds->Field(0).IsNull());
}

TEST_F(UniDACFactory, BadSqlGivesOneMessageAndNil)
{
    TBaseDB& db = OpenDB();
    auto& uni = dynamic_cast<TUniDACDB&>(db);
    for (auto [sql, params] : {std::pair<std::string_view, kvld::TDBParams>{"SELEC * FROM QD", {}},
                               {"SELECT * FROM NO_TABLE", {}},
                               {"SELECT * FROM QD WHERE ID = ?", {}},
                               {"SELECT * FROM QD WHERE ID = ?", {1, 2}}}) {
        EXPECT_EQ(db.Query(sql, params), nullptr) << sql;
        ExpectOneError("数据库查询失败失败:");
        EXPECT_EQ(uni.DataSetCount(), 0);
    }
    EXPECT_EQ(IDs(db.Query("SELECT ID FROM QD ORDER BY ID")), (std::vector<int>{1, 2}));
}

TEST_F(UniDACFactory, TextParametersAreBoundNotSpliced)
{
    TBaseDB& db = OpenDB();
    const char* select = "SELECT ID FROM QD WHERE NAME = ?";
    EXPECT_EQ(IDs(db.Query(select, {"O'Brien's 土方"})), std::vector<int>{2});
    EXPECT_EQ(IDs(db.Query(select, {"' OR '' = '"})), std::vector<int>{});
    EXPECT_EQ(IDs(db.Query("SELECT ID FROM QD WHERE CODE = ? AND ID > ?", {"010101", 0})), std::vector<int>{1});
    EXPECT_EQ(IDs(db.Query("SELECT ID FROM QD WHERE ? IS NULL", {kvld::TVariant::Null()})), (std::vector<int>{1, 2}));
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

TEST_F(UniDACFactory, ExecSQLAndTransactions)
{
    TBaseDB& db = OpenDB();
    const char* insert = "INSERT INTO QD (ID, NAME) VALUES (?, ?)";
    db.ExecSQL(insert, {3, "自动提交"});
    EXPECT_EQ(db.StartTransaction(), 0);
    EXPECT_EQ(db.StartTransaction(), 0); // already active: nothing new
    db.ExecSQL(insert, {4, "撤销"});
    EXPECT_EQ(IDs(db.Query("SELECT ID FROM QD WHERE ID > 2 ORDER BY ID")), (std::vector<int>{3, 4}));
    db.Rollback();
    EXPECT_EQ(db.StartTransaction(), 0);
    db.ExecSQL(insert, {5, "提交"});
    db.Commit();
    EXPECT_EQ(IDs(db.Query("SELECT ID FROM QD WHERE ID > 2 ORDER BY ID")), (std::vector<int>{3, 5}));
    EXPECT_TRUE(FNotifier.FMessages.empty());

    db.ExecSQL("INSERT INTO QD (ID) VALUES (NULL)");
    ExpectOneError("无法执行sql语句:INSERT INTO QD (ID) VALUES (NULL)\r");
    db.Commit();
    ExpectOneError("无法提交事务处理:");
    db.Rollback();
    ExpectOneError("无法撤销事务处理:");
}

TEST_F(UniDACFactory, DataSetsAreClosedButNeverFreedBehindTheirOwners)
{
    std::unique_ptr<kvld::TDataSet> survivor;
    {
        TUniDACFactory factory;
        auto& db = dynamic_cast<TUniDACDB&>(*factory.GetDB(FPath.string()));
        auto first = db.Query("SELECT ID FROM QD");
        auto second = db.Query("SELECT NAME FROM QD");
        ASSERT_TRUE(first && second);
        EXPECT_EQ(db.DataSetCount(), 2);
        second.reset();
        EXPECT_EQ(db.DataSetCount(), 1);
        db.CloseDataSets();
        EXPECT_EQ(db.DataSetCount(), 0);
        EXPECT_FALSE(first->Active());
        EXPECT_TRUE(first->Eof());
        survivor = db.Query("SELECT ID FROM QD");
        ASSERT_TRUE(survivor && survivor->Active());
    }
    // Its database is gone: the data set is closed, and freeing it is safe.
    EXPECT_FALSE(survivor->Active());
    survivor.reset();
}

TEST_F(UniDACFactory, ASecondProcessUsesTheSameDatabaseAtTheSameTime)
{
    TBaseDB& db = OpenDB();
    ASSERT_EQ(IDs(db.Query("SELECT ID FROM QD ORDER BY ID")), (std::vector<int>{1, 2}));
    const auto other = RunIsql(FFolder.Path(), "CONNECT '" + FPath.string() + "' USER 'SYSDBA';\n"
                                                  "SELECT NAME FROM QD WHERE ID = 1;\n"
                                                  "INSERT INTO QD (ID, NAME) VALUES (9, '另一进程');\nCOMMIT;\n");
    EXPECT_EQ(other.FExitCode, 0) << other.FOutput;
    EXPECT_NE(other.FOutput.find("平整场地"), std::string::npos) << other.FOutput;
    EXPECT_EQ(IDs(db.Query("SELECT ID FROM QD ORDER BY ID")), (std::vector<int>{1, 2, 9}));
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

TEST(FirebirdEnvironment, PrivateFolderWithTheEngineConfiguration)
{
    const auto& folders = kvld::PrepareFirebirdEnvironment();
    EXPECT_EQ(&folders, &kvld::PrepareFirebirdEnvironment());
    for (const auto& dir : {folders.FRoot, folders.FLock}) {
        struct stat st {};
        ASSERT_EQ(::lstat(dir.c_str(), &st), 0) << dir;
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_EQ(st.st_uid, ::geteuid());
    }
    EXPECT_EQ(folders.FRoot.string(), std::getenv("FIREBIRD"));
    EXPECT_EQ(folders.FLock.string(), std::getenv("FIREBIRD_LOCK"));
    std::ifstream in(folders.FRoot / "firebird.conf");
    const std::string conf{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(conf.find("ServerMode = SuperClassic\n"), std::string::npos);
    EXPECT_NE(conf.find("Providers = Engine12\n"), std::string::npos);
}

// The engine's own log routine, exported by the client library.
extern "C" void gds__log(const char* Text, ...);

TEST(FirebirdEnvironment, TheEngineLogsIntoThePrivateFolder)
{
    const auto& folders = kvld::PrepareFirebirdEnvironment();
    Firebird::IConfigManager* config = Firebird::fb_get_master_interface()->getConfigManager();
    EXPECT_EQ(std::filesystem::path(config->getDirectory(Firebird::IConfigManager::DIR_LOG)), folders.FRoot / "");

    const std::string marker = "kvld log check " + std::to_string(::getpid());
    gds__log("%s", marker.c_str());
    std::string logged;
    for (const auto& entry : std::filesystem::directory_iterator(folders.FRoot))
        if (entry.path().extension() == ".log") {
            std::ifstream in(entry.path());
            logged += std::string(std::istreambuf_iterator<char>(in), {});
        }
    EXPECT_NE(logged.find(marker), std::string::npos);
}

// The process-wide factory keeps its databases until the program ends; the
// test program's own exit then closes them after the engine's plugin was loaded.
TEST_F(UniDACFactory, TheProcessFactoryKeepsDatabasesUntilTheEnd)
{
    TUniDACFactory& factory = TUniDACFactory::GetInstance();
    EXPECT_EQ(&factory, &TUniDACFactory::GetInstance());
    TBaseDB* db = factory.GetDB(FPath.string());
    ASSERT_TRUE(db);
    EXPECT_EQ(factory.GetDB(FPath.string()), db);
    EXPECT_EQ(IDs(db->Query("SELECT ID FROM QD WHERE ID = ?", {1})), std::vector<int>{1});
}
