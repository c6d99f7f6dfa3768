#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"

#include "BusiModel/Foundation/kvldSettingsFile.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/ProgramDataScope.h"
#include "support/SettingsChangeOwner.h"
#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using F = THoopFormulaField;

namespace {

// A row element with the required texts; Extra goes inside the start tag.
std::string RowXml(const char* Code, const char* Limbs, const char* Type, const char* Lsn, const char* Extra = "")
{
    return std::string("<SteelHoopFormula FG=\"g\" CD=\"") + Code + "\" LS=\"" + Limbs + "\" TN=\"" + Type +
           "\" LSN=\"" + Lsn + "\" BF=\"[构件!B]-" + Lsn + "\" HF=\"[构件!H]\" CF=\"c\" " + Extra + "/>";
}

} // namespace

TEST(SteelHoopFormulaList, FindFormulaClampsTheLineSteelNumberToTheRowsOfTheLimbCount)
{
    kvld::test::TTempFolder folder;
    auto list = kvld::MakeObject<TCaSteelHoopFormulaList>();
    const auto file = folder.Write("箍筋公式.xml", "<SHFList SSL=\"s\" DSL=\"d\">" + RowXml("1#", "4", "2", "4") +
                                                     RowXml("1#", "4", "2", "6") + RowXml("1#", "4", "2", "8") +
                                                     RowXml("外侧箍筋(1#)", "2", "", "") +
                                                     RowXml("Tie(2#)", "3", "", "") + "</SHFList>");
    ASSERT_EQ(list->LoadFromFile(file), 0);
    ASSERT_EQ(list->GetCount(), 5);

    struct TCase {
        const char* FLimbs;
        const char* FType;
        const char* FCode;
        const char* FLsn;
        int FRow; // -1: no row
    };
    const TCase cases[] = {
        {"4", "2", "1#", "10", 2}, {"4", "2", "1#", "3", 0},  {"4", "2", "1#", "6", 1},
        {"4", "2", "1#", "5", -1}, {"4", "2", "1#", "", -1},  {"4", "", "1#", "8", -1},
        {"2", "", "外侧箍筋(1#)", "", 3}, {"2", "", "外侧箍筋(1#)", "2", -1}, {"3", "", "TIE(2#)", "", 4},
        {"5", "", "1#", "4", -1},
    };
    for (const TCase& c : cases) {
        const TCaSteelHoopFormula* row = list->FindFormula(c.FLimbs, c.FType, c.FCode, c.FLsn);
        EXPECT_EQ(row, c.FRow < 0 ? nullptr : list->GetRow(c.FRow)) << c.FLimbs << "/" << c.FCode << "/" << c.FLsn;
    }

    std::int32_t largest = 0;
    std::int32_t smallest = 0;
    list->GetLineSteelNumRange("4", largest, smallest);
    EXPECT_EQ(largest, 8);
    EXPECT_EQ(smallest, 4);
    list->GetLineSteelNumRange("5", largest, smallest);
    EXPECT_EQ(largest, -1);
    EXPECT_EQ(smallest, std::numeric_limits<std::int32_t>::max());
    list->GetLineSteelNumRange("", largest, smallest);
    EXPECT_EQ(largest, -1);
}

// A side of more bars than the rows hold: the largest row's divisor becomes
// the side's spaces; four legs respread in thirds, more legs keep their k, a
// text of another form is taken as it is.
TEST(SteelHoopFormulaList, FormulaTextsSpreadTheLargestRowOverTheSidesOwnSpaces)
{
    kvld::test::TTempFolder folder;
    const auto row = [](const char* Code, const char* Limbs, const char* Type, const char* Lsn, const char* Bf) {
        return std::string("<SteelHoopFormula FG=\"g\" CD=\"") + Code + "\" LS=\"" + Limbs + "\" TN=\"" + Type +
               "\" LSN=\"" + Lsn + "\" BF=\"" + Bf + "\" HF=\"h\" CF=\"c\"/>";
    };
    auto list = kvld::MakeObject<TCaSteelHoopFormulaList>();
    const auto file = folder.Write("箍筋公式.xml", "<SHFList SSL=\"s\" DSL=\"d\">" + row("2#", "4", "1", "8", "(w)/7*3+e") +
                                                     row("1#", "4", "2", "8", "(w)/7*5+e") +
                                                     row("2#", "5", "1", "12", "(w)/11*2+e") +
                                                     row("3#", "6", "3", "12", "(w)/10*1") + "</SHFList>");
    ASSERT_EQ(list->LoadFromFile(file), 0);
    const struct {
        const char* FLimbs;
        const char* FType;
        const char* FCode;
        const char* FLsn;
        const char* FBf;
    } cases[] = {
        {"4", "1", "2#", "8", "(w)/7*3+e"},   {"4", "1", "2#", "9", "(w)/8*2+e"},
        {"4", "1", "2#", "14", "(w)/13*5+e"}, {"4", "2", "1#", "16", "(w)/15*10+e"},
        {"4", "2", "1#", "10", "(w)/9*6+e"},  {"5", "1", "2#", "14", "(w)/13*2+e"},
        {"6", "3", "3#", "16", "(w)/10*1"},
    };
    for (const auto& c : cases) {
        std::string bf;
        std::string hf;
        ASSERT_TRUE(list->FormulaTexts(c.FLimbs, c.FType, c.FCode, c.FLsn, bf, hf)) << c.FLimbs << "/" << c.FLsn;
        EXPECT_EQ(bf, c.FBf) << c.FLimbs << "/" << c.FLsn;
        EXPECT_EQ(hf, "h");
    }
    std::string bf;
    std::string hf;
    EXPECT_FALSE(list->FormulaTexts("7", "1", "2#", "14", bf, hf));
}

TEST(SteelHoopFormulaList, FileDefaultsRoundTripCopiesAndChangeReports)
{
    kvld::test::TTempFolder folder;
    auto list = kvld::MakeObject<TCaSteelHoopFormulaList>();
    const auto file = folder.Write("a.xml", "<shflist SSL=\"s&amp;1\" DSL=\"d\">" +
                                                RowXml("1#", "4", "2", "4", "DEFBF=\"def\"") +
                                                "<Other CD=\"x\"/>" + RowXml("2#", "4", "", "6") + "</shflist>");
    ASSERT_EQ(list->LoadFromFile(file), 0);
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetSingleSteelLength(), "s&1");
    EXPECT_EQ(list->GetRow(0)->Get<F::DefBSideFormula>(), "def");
    EXPECT_EQ(list->GetRow(1)->Get<F::DefBSideFormula>(), "[构件!B]-6");
    EXPECT_EQ(list->GetRow(1)->Get<F::DefLineSteelNum>(), "6");
    EXPECT_EQ(list->GetRow(1)->Get<F::DefCircumferenceFormula>(), "c");

    const std::string saved = kvld::test::SavedFileText(*list, folder.Path() / "b.xml");
    EXPECT_NE(saved.find("<SHFList SSL=\"s&amp;1\" DSL=\"d\"><SteelHoopFormula FG=\"g\" CD=\"1#\" LS=\"4\" TN=\"2\" "
                         "LSN=\"4\" DEFLSN=\"4\" BF=\"[构件!B]-4\" DEFBF=\"def\" HF=\"[构件!H]\" DEFHF=\"[构件!H]\" "
                         "CF=\"c\" DEFCF=\"c\"/>"),
              std::string::npos)
        << saved;
    auto read = kvld::MakeObject<TCaSteelHoopFormulaList>();
    ASSERT_EQ(read->LoadFromFile(folder.Path() / "b.xml"), 0);
    ASSERT_EQ(read->GetCount(), 2);
    EXPECT_EQ(read->GetRow(1)->GetCode(), "2#");
    EXPECT_EQ(read->GetDoubleSteelLength(), "d");

    // A row without a required text, a broken file and another root are
    // reported and keep the rows; a missing file answers -1 with no rows.
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    const auto bad = folder.Path() / "bad.xml";
    for (const std::string& text : {std::string("<SHFList><SteelHoopFormula CD=\"1#\" LS=\"4\"/></SHFList>"),
                                    std::string("<SHFList><SteelHoopFormula"), std::string("<Other/>")}) {
        EXPECT_EQ(read->LoadFromFile(folder.Write("bad.xml", text)), -1) << text;
        EXPECT_EQ(read->GetCount(), 2) << text;
    }
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 3u);
    EXPECT_EQ(notifier.FMessages[0].FKind, kvld::TMessageKind::Warning);
    EXPECT_NE(notifier.FMessages[0].FText.find("箍筋公式文件"), std::string::npos);
    // The next save of an empty table leaves the damaged file alone; a table
    // with rows, or one that read its file, writes it.
    auto empty = kvld::MakeObject<TCaSteelHoopFormulaList>();
    kvld::SetNotifier(&notifier);
    EXPECT_EQ(empty->LoadFromFile(bad), -1);
    kvld::SetNotifier(previous);
    EXPECT_EQ(empty->SaveToFile(bad), 0);
    EXPECT_EQ(kvld::test::FileText(bad), "<Other/>");
    EXPECT_EQ(read->SaveToFile(bad), 0);
    EXPECT_EQ(empty->LoadFromFile(bad), 0);
    EXPECT_EQ(empty->GetCount(), 2);
    EXPECT_EQ(read->LoadFromFile(folder.Path() / "missing.xml"), -1);
    EXPECT_EQ(read->GetCount(), 0);

    // Only rows join; a copy owns new rows with the same texts.
    auto other = kvld::MakeObject<TCaBaseItem>();
    EXPECT_EQ(list->Add(other.get()), -1);
    auto copy = kvld::MakeObject<TCaSteelHoopFormulaList>();
    copy->Assign(list.get());
    ASSERT_EQ(copy->GetCount(), 2);
    EXPECT_NE(copy->GetRow(0), list->GetRow(0));
    EXPECT_EQ(copy->GetRow(0)->Get<F::DefBSideFormula>(), "def");
    EXPECT_EQ(copy->GetSingleSteelLength(), "s&1");
    copy->GetRow(0)->Set<F::BSideFormula>("x");
    EXPECT_EQ(list->GetRow(0)->Get<F::BSideFormula>(), "[构件!B]-4");

    // The number and the three formulas report the hoop formulas changed; the
    // group reports nothing.
    kvld::test::TChangeOwner owner;
    copy->SetOwner(&owner);
    TCaSteelHoopFormula& row = *copy->GetRow(1);
    row.Set<F::FormulaGroup>("g2");
    row.Set<F::LineSteelNum>("8");
    row.Set<F::HSideFormula>("h");
    row.Set<F::CircumferenceFormula>("c2");
    EXPECT_EQ(owner.FKinds, (std::vector<std::uint8_t>{1, 1, 1}));
    EXPECT_EQ(copy->FindFormula("4", "", "2#", "8"), &row);
}

TEST(SteelHoopFormulaList, StartUpReadsTheProgramsTable)
{
    kvld::test::TTempFolder folder;
    folder.Write("系统数据/钢筋数据/箍筋公式.xml",
                 "<SHFList SSL=\"s\" DSL=\"d\">" + RowXml("1#", "4", "2", "4") + "</SHFList>");
    {
        kvld::test::TProgramDataScope scope(folder.Path());
        kvld::LoadSteelRuleFiles();
    }
    TCaSteelHoopFormulaList& table = GetSystemSteelHoopFormulaList();
    EXPECT_EQ(table.GetCount(), 1);
    EXPECT_EQ(table.GetDoubleSteelLength(), "d");
    EXPECT_NE(table.FindFormula("4", "2", "1#", "9"), nullptr);
    // Without the file the table is empty.
    {
        kvld::test::TProgramDataScope scope(folder.Path() / "none");
        kvld::LoadSteelRuleFiles();
    }
    EXPECT_EQ(table.GetCount(), 0);
}
