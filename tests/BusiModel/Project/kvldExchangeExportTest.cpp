#include "BusiModel/Project/kvldExchangeExport.h"

#include "BusiModel/Statistics/unCaConcreteAdjust.h"
#include "Library/Cipher/EnCryption.h"
#include "Library/Rules/unOption.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldStream.h"
#include "support/EnvVar.h"
#include "support/ExchangeScene.h"
#include "support/FileFaultRun.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using kvld::TExchangeFile;

namespace {

std::string ReadFile(const fs::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Golden(const char* Name) { return ReadFile(fs::path(KVLD_TEST_DATA) / "exchange" / Name); }

// The inner document a payload carries: Base64 and DES undone by the program's
// cipher, then the 4-byte length and the zlib stream.
std::string UnpackPayload(std::string_view Payload)
{
    const std::string bytes = kvld::SettingsCipher().DecryptString(Payload);
    EXPECT_GE(bytes.size(), 4u);
    const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
    const uLong length = head[0] | head[1] << 8 | head[2] << 16 | uLong(head[3]) << 24;
    std::string inner(length, '\0');
    uLongf produced = length;
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(inner.data()), &produced,
                         reinterpret_cast<const Bytef*>(bytes.data() + 4), static_cast<uLong>(bytes.size() - 4)),
              Z_OK);
    EXPECT_EQ(produced, length);
    return inner;
}

class ExchangeExport : public kvld::test::TExchangeScene {
protected:
    void SetUp() override
    {
        TExchangeScene::SetUp();
        FOut = FFolder->Path() / "out";
        fs::create_directories(FOut);
        // The export writes through a temporary file named after the chosen
        // one in the temporary folder; tests running side by side choose the
        // same names, so each gets a temporary folder of its own.
        fs::create_directories(FFolder->Path() / "tmp");
        FTempDir.emplace("TMPDIR", (FFolder->Path() / "tmp").string());
        // Start-up made the option from the shipped tables, without items.
        GetGlobalOptionList()->DeleteOption("定额专业编号");
        TOption* numbers = GetGlobalOptionList()->AddOption("定额专业编号");
        numbers->AddItem("土建", "01");
    }
    void TearDown() override
    {
        GetGlobalOptionList()->DeleteOption("定额专业编号");
        fs::remove_all(FOut);
        FTempDir.reset();
        TExchangeScene::TearDown();
    }

    // Bill items of every kind the files tell apart.
    void FillProject()
    {
        TCaListing& earth = AddListing("010101001", "A&B<1>", "12.5");
        earth.SetSubCode("001");
        earth.GetCharactorList().AddCharactor("土壤类别")->SetContent("三类土");
        earth.GetCharactorList().AddCharactor("弃土运距");
        earth.GetCharactorList().AddCharactor("挖土深度")->SetContent("2m内");
        earth.GetWorkContent().Add("挖土");
        earth.GetWorkContent().Add("运输, 堆放");
        earth.SetMeasureRule("按设计图示尺寸以体积计算");
        earth.SetRemark("(备注)");
        TCaQuota& dig = AddQuota(earth, "A1-1", "人工挖土方 C30", "1.25");
        dig.SetSpec("土建");
        auto* adjust = kvld::NewObject<TCaConcreteAdjust>();
        adjust->SetOwner(&dig.GetAdjustList());
        adjust->SetExpr("C25");
        dig.GetAdjustList().Add(adjust);
        TCaQuota& hidden = AddQuota(earth, "A1-2", "运土", "3");
        hidden.SetSpec("安装");
        hidden.SetPrintSelect(false);

        TCaListing& named = AddListing("010101002", "挖基础土方", "7");
        named.SetSubCode("001");
        named.SetCharactorName("强度等级");
        named.SetRemark("(备注)");

        TCaListing& measure = AddListing("cs0101001", "脚手架", "100");
        AddQuota(measure, "A15-1", "综合脚手架", "1");
        AddListing("0105", "模板", "3.5");
    }

    // Exports into the output folder under Name; the dialog's proposal is kept.
    fs::path Export(TExchangeFile Kind, const fs::path& Name)
    {
        const fs::path chosen = FOut / Name;
        kvld::ExportExchangeFile(FProject.get(), Kind, [&](const kvld::TExchangeDialog& Dialog) {
            FDialog = Dialog;
            return std::optional<fs::path>(chosen);
        });
        return chosen;
    }

    // What the exports left in the temporary folder.
    std::vector<fs::path> TempFiles() const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(FFolder->Path() / "tmp"))
            files.push_back(entry.path());
        return files;
    }

    fs::path FOut;
    std::optional<kvld::test::TEnvVar> FTempDir;
    kvld::TExchangeDialog FDialog;
};

TEST_F(ExchangeExport, TheProvincialFileOfBothEditionsMatchesItsGoldenFile)
{
    FillProject();
    struct TCase {
        TExchangeFile FKind;
        const char* FGolden;
        const char* FProposal;
    };
    for (const TCase& c : {TCase{TExchangeFile::SZ08, "SZ08.xml", "工程1省站工程量清单文件.xml"},
                           TCase{TExchangeFile::SZ06, "SZ06.xml", "工程1_06_省站工程量清单文件.xml"}}) {
        FNotifier.FMessages.clear();
        const fs::path file = Export(c.FKind, c.FGolden);
        EXPECT_EQ(ReadFile(file), Golden(c.FGolden)) << c.FGolden;
        EXPECT_EQ(FDialog.FFileName, c.FProposal);
        EXPECT_EQ(FDialog.FFilter, "省站投标清单文件格式(*.xml)|*.xml");
        EXPECT_EQ(CountMessages("省站工程量清单文件导出完毕！"), 1);
        // The writer is UTF-8 again, and the temporary file is gone.
        EXPECT_EQ(XmlOutputEncoding(), kXmlEncodingUtf8);
        EXPECT_TRUE(TempFiles().empty());
    }
    // The file is in the system code page; its model texts are escaped.
    const std::string file = ReadFile(FOut / "SZ08.xml");
    EXPECT_NE(file.find("XMMC=\"A&amp;B&lt;1&gt;\""), std::string::npos);
    EXPECT_NE(file.find(kvld::Utf8ToGbk("XMMC=\"挖基础土方&#10;强度等级\"")), std::string::npos)
        << "the characteristic text ends the name";
    EXPECT_NE(file.find("DEBH=\"01A1-1\""), std::string::npos);
    EXPECT_NE(file.find("DEBH=\"A1-2\""), std::string::npos);
    EXPECT_NE(ReadFile(FOut / "SZ06.xml").find("XMBM=\"cs010101001001\""), std::string::npos);
    EXPECT_NE(ReadFile(FOut / "SZ06.xml").find("XMBM=\"cs0101001001\""), std::string::npos);
}

TEST_F(ExchangeExport, SectionsWithoutDivisionsHoldTheDefaultDivision)
{
    AddListing("9999001", "无分部");
    for (TExchangeFile kind : {TExchangeFile::SZ08, TExchangeFile::SZ06}) {
        kvld::TMemoryStream stream;
        kind == TExchangeFile::SZ08 ? FProject->ExportSZ08(&stream) : FProject->ExportSZ06(&stream);
        const std::string text = stream.Text();
        const bool edition08 = kind == TExchangeFile::SZ08;
        const std::string empty = std::string("<QDXM XMBM=\"\" XMMC=\"\" JLDW=\"\" GCSL=\"0\" ZHDJ=\"0\" HJ=\"0\" GCNR=\"\" ")
            + "XMTZ=\"\" JSGZ=\"\" RGF=\"0\" CLF=\"0\" JXF=\"0\" QGF=\"0\"" + (edition08 ? " FXF=\"0\"" : "")
            + " LR=\"0\" ZJFS=\"\"/>";
        EXPECT_NE(text.find("<FBFX><FXGC FXGCMC=\"专业分部L01\" GCZJ=\"0\">" + empty + "<QFTJ/><QFBZ/></FXGC></FBFX>"),
                  std::string::npos);
        EXPECT_NE(text.find("<CSXM><CSFXGC GCZJ=\"0\" FXGCMC=\"措施分部L01\">"
                            + (edition08 ? "<DECS>" + empty + "</DECS>" : std::string())),
                  std::string::npos);
        EXPECT_EQ(text.find("无分部"), std::string::npos);
    }
}

TEST_F(ExchangeExport, TheQueltoDocPayloadUnpacksToTheInnerDocument)
{
    FillProject();
    kvld::TMemoryStream inner;
    FProject->ExportQueltoDoc(&inner);
    EXPECT_EQ(inner.Text(), Golden("QueltoDoc-inner.xml"));

    const fs::path file = Export(TExchangeFile::QueltoDoc, "工程1");
    EXPECT_EQ(file.filename().string() + ".kv", "工程1.kv");
    EXPECT_EQ(FDialog.FFileName, "工程1_Quelto土建工程信息交换文件.kv");
    EXPECT_EQ(FDialog.FFilter, "Quelto工程信息交换文件格式(*.kv)|*.kv");
    EXPECT_EQ(CountMessages("Quelto工程信息交换文件导出完毕！"), 1);
    const std::string text = ReadFile(FOut / "工程1.kv");
    const std::string head = "<?xml version=\"1.0\" encoding=\"utf-8\"?><QueltoDoc name=\"Quelto工程信息交换文件\" "
                             "version=\"2.0\" listing=\"2008\"><SoftInfo name=\"Velcar土建\" version=\"";
    ASSERT_EQ(text.substr(0, head.size()), head);
    const std::size_t start = text.find("<![CDATA[");
    const std::size_t end = text.rfind("]]></QueltoDoc>");
    ASSERT_TRUE(start != std::string::npos && end == text.size() - 15);
    EXPECT_EQ(text.substr(start - 3, 3), " />");
    EXPECT_EQ(UnpackPayload(text.substr(start + 9, end - start - 9)), inner.Text());
}

TEST_F(ExchangeExport, AProjectWithoutBillItemsStillCarriesAPayload)
{
    kvld::TMemoryStream inner;
    FProject->ExportQueltoDoc(&inner);
    EXPECT_EQ(inner.Text(), "<Project name=\"工程1\" type=\"清单计价\"><SubProject name=\"单项工程S01\"><UnitProject "
                            "name=\"单位工程\" type=\"土建\"><GroupListing></GroupListing><StepCost></StepCost>"
                            "</UnitProject></SubProject></Project>");
    const std::string payload = kvld::PackExchangePayload(inner.Text());
    EXPECT_EQ(UnpackPayload(payload), inner.Text());
    EXPECT_EQ(UnpackPayload(kvld::PackExchangePayload("")), "");
}

TEST_F(ExchangeExport, TheProcedureStopsOnABadNameACancelAndARefusedOverwrite)
{
    FillProject();
    // A project name that cannot be a file name.
    FProject->SetName("工程:1");
    kvld::ExportExchangeFile(FProject.get(), TExchangeFile::SZ08, [](const kvld::TExchangeDialog&) {
        ADD_FAILURE() << "no dialog for a bad name";
        return std::optional<fs::path>();
    });
    EXPECT_EQ(CountMessages(kvld::kInvalidProjectNameMessage), 1);
    FProject->SetName("工程1");

    // Cancelled: nothing is written.
    kvld::ExportExchangeFile(FProject.get(), TExchangeFile::SZ08,
                             [](const kvld::TExchangeDialog&) { return std::optional<fs::path>(); });
    EXPECT_TRUE(fs::is_empty(FOut));

    // A name with an extension keeps it; one without gets the file type's.
    Export(TExchangeFile::SZ08, "bill.txt");
    Export(TExchangeFile::SZ08, "bill");
    EXPECT_TRUE(fs::exists(FOut / "bill.txt"));
    EXPECT_TRUE(fs::exists(FOut / "bill.xml"));

    // An existing file is replaced only when the user agrees.
    std::ofstream(FOut / "old.xml") << "old";
    FNotifier.FAnswer = false;
    FNotifier.FMessages.clear();
    Export(TExchangeFile::SZ08, "old.xml");
    EXPECT_EQ(ReadFile(FOut / "old.xml"), "old");
    EXPECT_EQ(CountMessages("文件已存在，要覆盖吗？"), 1);
    FNotifier.FAnswer = true;
    Export(TExchangeFile::SZ08, "old.xml");
    EXPECT_EQ(ReadFile(FOut / "old.xml"), ReadFile(FOut / "bill.xml"));

    kvld::ExportExchangeFile(nullptr, TExchangeFile::SZ08, [](const kvld::TExchangeDialog&) {
        ADD_FAILURE() << "no dialog without a project";
        return std::optional<fs::path>();
    });
}

TEST_F(ExchangeExport, EachExportWritesATemporaryFileOfItsOwn)
{
    // Another program instance's export of a file of the same name is under way.
    const fs::path chosen = FOut / "工程1省站工程量清单文件.xml";
    const fs::path others = FFolder->Path() / "tmp" / (chosen.filename().string() + "~");
    std::ofstream(others) << "another instance's export";
    const fs::path first = kvld::NewExchangeTempFile(chosen);
    const fs::path second = kvld::NewExchangeTempFile(chosen);
    for (const fs::path& made : {first, second}) {
        EXPECT_NE(made, others);
        EXPECT_EQ(made.parent_path(), others.parent_path());
        EXPECT_TRUE(made.filename().string().starts_with(chosen.filename().string() + "."));
        EXPECT_TRUE(made.string().ends_with("~"));
        EXPECT_EQ(fs::file_size(made), 0u);
        EXPECT_EQ(fs::status(made).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
        fs::remove(made);
    }
    EXPECT_NE(first, second);

    FillProject();
    Export(TExchangeFile::SZ08, chosen.filename());
    EXPECT_EQ(ReadFile(chosen), Golden("SZ08.xml"));
    EXPECT_EQ(ReadFile(others), "another instance's export");
    EXPECT_EQ(TempFiles(), std::vector<fs::path>{others}) << "the export's own is gone";
    fs::remove(others);
}

TEST_F(ExchangeExport, AFailureAtAnyWriteLeavesTheChosenFileAsItWas)
{
    FillProject();
    for (TExchangeFile kind : {TExchangeFile::SZ08, TExchangeFile::QueltoDoc}) {
        const char* name = kind == TExchangeFile::QueltoDoc ? "target.kv" : "target.xml";
        const fs::path chosen = FOut / name;
        std::ofstream(chosen) << "old";
        const int calls = kvld::test::CountFileCalls([&] { Export(kind, name); });
        const std::string complete = ReadFile(chosen);
        ASSERT_NE(complete, "old") << FNotifier.FMessages.back().FText;
        ASSERT_GT(calls, 2);
        for (int i = 0; i < calls; ++i) {
            std::ofstream(chosen, std::ios::trunc) << "old";
            FNotifier.FMessages.clear();
            kvld::test::RunFailingAt(i, ENOSPC, [&] { Export(kind, name); });
            const std::string now = ReadFile(chosen);
            EXPECT_TRUE(now == "old" || now == complete) << "call " << i;
            EXPECT_EQ(XmlOutputEncoding(), kXmlEncodingUtf8);
            EXPECT_TRUE(TempFiles().empty()) << "call " << i;
            // A failure is told; only a complete file is told as done. A
            // complete file whose folder could not be synced afterwards is
            // told as the failure it is.
            ASSERT_FALSE(FNotifier.FMessages.empty()) << "call " << i;
            const bool done = FNotifier.FMessages.back().FText.find("导出完毕") != std::string::npos;
            if (done) {
                EXPECT_EQ(now, complete) << "call " << i;
            }
            if (now == "old") {
                EXPECT_FALSE(done) << "call " << i;
            }
        }
    }
}

} // namespace
