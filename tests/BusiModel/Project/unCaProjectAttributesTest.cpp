#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldProgramVersion.h"

#include "../../support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& File)
{
    std::ifstream in(File, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The project element's start tag as the document writes it.
std::string StartTag(TCaDocument& Document)
{
    int result = -1;
    Document.Save(result);
    EXPECT_EQ(result, 0);
    const std::string text = ReadAll(Document.GetMainFilePath());
    const auto from = text.find("<TCAPROJECT");
    return text.substr(from, text.find('>', from) + 1 - from);
}

// Every stored option off its default, texts that need escaping.
void SetEveryOption(TCaProject& p)
{
    p.SetName("楼<1>&\"2\"");
    p.SetUnit("m");
    kvld::TProjectOptions& o = p.Options();
    o.Calculated = o.bBatchSpec = o.bBatchFloor = o.bBatchType = true;
    o.bBatchSubType = o.bCharactorName = o.bCharactorNo = o.NotifyExprClearScript = false;
    o.PrintScheme = "方案";
    o.DefStatNotes = {"a", "b,c"};
    o.StoneType = "碎石";
    o.AutoSysJZAndPrjListing = o.AutoUpdateNotes = o.CBNotesShowQty = o.AutoAdjustQuota = false;
    o.ShowZeroQtyStat = o.AutoGenLQ = o.GenFrameAndNotFrameHangSteel = false;
    o.ExpandAllExpr = o.GenNotFrameAndNotFrameHangSteel = true;
    o.CostPattern = "定额";
    o.DesignElevation = -0.45;
    o.NaturalElevation = 1.5;
    o.BaseTopElevation = -2.25;
    o.EavesHeight = 18.6;
    o.GZZSectionLength = 350;
    o.GZZDistance = 4.5;
    o.CurPrjSpec = "土建工程";
    o.DELibName = "定额库";
    o.QDLibName = "清单库";
    o.BrickBaseThickness = 370;
    o.BrickBaseHeight = 0.9;
    o.HangSteelInfo = "2C16";
    o.AdditionalHoopSteelCount = "3";
}

TEST(ProjectAttributes, TheStartTagKeepsItsOrderAndSpelling)
{
    kvld::test::TTempFolder temp;
    TCaDocument document;
    document.SetFolder(temp.Path().string());
    SetEveryOption(*document.GetProject());
    const std::string tag = StartTag(document);
    // The working time varies.
    const auto costFrom = tag.find(" COSTT=\"");
    const auto costTo = tag.find('"', costFrom + 8);
    const std::string withoutCost = tag.substr(0, costFrom) + tag.substr(costTo + 1);
    EXPECT_EQ(withoutCost,
              std::string(R"(<TCAPROJECT FILEVER="1.00.0015" EXEVER=")") + kvld::ProgramVersionText()
                  + R"(" ID="1" NM="楼&lt;1&gt;&amp;&quot;2&quot;" CA="T" BS="T" BF="T" BT="T" BST="F" CNA="F" CNO="F")"
                    R"( PW="" PS="方案" VER="" MX="17" NE="F" DEFSTNOTE="a,&quot;b,c&quot;" ST="碎石" ASJP="F" EAE="T")"
                    R"( AUN="F" NSQ="F" AAQ="F" SZQS="F" AGLQ="F" JJ="定额" UT="m" FDE="-0.45" FNE="1.5" FBE="-2.25")"
                    R"( FEH="18.6" FGL="350" FGD="4.5" CSPEC="土建工程" DELIB="定额库" QDLIB="清单库" BBTN="370")"
                    R"( BBH="0.9" HSI="2C16" AHSC="3" FNFHS="F" NFNFHS="T">)");
}

} // namespace
