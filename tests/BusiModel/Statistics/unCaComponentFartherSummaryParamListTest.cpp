/*
 * Checks that a list of rule parameters survives a round trip through XML and that lookups by a
 * category and subclass pair find the right entry. The first test writes a two-entry file to a
 * temporary folder, loads it, looks pairs up, saves it again and compares the bytes, then resets
 * the list. The second test removes one attribute at a time from a parameter to show which ones
 * the reader insists on.
 */
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Statistics/unCaComponentRuleParam.h"
#include "BusiModel/Statistics/unCaFartherSummaryParamItem.h"
#include "BusiModel/Statistics/unCaRuleParamList.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldStream.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// The adjacent literals join into one string without line breaks or indentation, because the saved
// file is compared with this text byte for byte. The two entries spell the flag differently, "T"
// and "true", so the test covers both forms on reading and a single form on writing.
constexpr const char* kParamFile =
    R"(<FartherSummaryRuleList>)"
    R"(<Item><CategoryList><Category Code="梁"><SubClassList><SubClass Code="框架梁"></SubClass></SubClassList>)"
    R"(<ExceptSubClassList></ExceptSubClassList></Category></CategoryList><ParamList>)"
    R"(<Param Code="构件小类" OperateType="" IsBranchCond="T" Value="" ResultExpr="" OppsiteResultExpr=""/>)"
    R"(<Param Code="梁高" OperateType="≤" IsBranchCond="F" Value="600" ResultExpr="600以内" OppsiteResultExpr="600以上"/>)"
    R"(</ParamList></Item>)"
    R"(<Item><CategoryList><Category Code="默认"><SubClassList><SubClass Code="默认"></SubClass></SubClassList>)"
    R"(<ExceptSubClassList></ExceptSubClassList></Category></CategoryList><ParamList>)"
    R"(<Param Code="构件小类" OperateType="" IsBranchCond="true" Value="" ResultExpr="" OppsiteResultExpr=""/>)"
    R"(</ParamList></Item>)"
    R"(</FartherSummaryRuleList>)";

// Binary mode keeps line ends as they are on disk, so the comparison sees the exact bytes. A file
// that can't be opened gives an empty string, which then fails the comparison.
std::string ReadAll(const std::filesystem::path& File)
{
    std::ifstream in(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST(ComponentFartherSummaryParamList, TheParameterFileReadsItsEntriesAndWritesThemBack)
{
    kvld::TRecordingNotifier notifier;
    // The recording notifier is in place before the load, so the check for no messages at the end
    // covers loading, lookups, saving, the reset and the failed load. The former notifier is kept
    // to be put back afterwards.
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    kvld::test::TTempFolder folder;
    const auto file = folder.Write("二次汇总规则参数08.xml", kParamFile);
    auto params = kvld::MakeObject<TCaComponentFartherSummaryParamList>();
    ASSERT_EQ(params->LoadFromFile(file), 0);
    ASSERT_EQ(params->GetCount(), 2);
    TCaRuleParamList* beam = params->FindParams("梁", "框架梁");
    ASSERT_NE(beam, nullptr);
    ASSERT_EQ(beam->GetCount(), 2);
    const TCaFartherSummaryParamItem* height = beam->GetParamItem(1);
    EXPECT_EQ(height->GetCode(), "梁高");
    EXPECT_EQ(height->GetOperateType(), "≤");
    EXPECT_FALSE(height->GetIsBranchCond());
    EXPECT_EQ(height->GetValue(), "600");
    EXPECT_EQ(height->GetResultExpr(), "600以内");
    EXPECT_EQ(height->GetOppsiteResultExpr(), "600以上");
    EXPECT_TRUE(beam->GetParamItem(0)->GetIsBranchCond());
    EXPECT_TRUE(params->FindParams("默认", "默认")->GetParamItem(0)->GetIsBranchCond()) << "TRUE in any case";
    EXPECT_EQ(params->FindParams("梁", "框架梁"), beam) << "cached";

    // A pair no entry admits answers nil every time: nothing is cached.
    EXPECT_EQ(params->FindParams("柱", "框架柱"), nullptr);
    EXPECT_EQ(params->FindParams("柱", "框架柱"), nullptr);

    ASSERT_EQ(params->SaveToFolder(folder.Path()), 0);
    // The save chooses its own file name, without the "08" of the file that was read. Its text
    // matches the input except for the flag: the six characters of "true" with its quotes become
    // "T", so a flag is written in its short form however it was spelled.
    EXPECT_EQ(ReadAll(folder.Path() / "二次汇总规则参数.xml"),
              std::string(kParamFile).replace(std::string(kParamFile).find("\"true\""), 6, "\"T\""));

    params->Reset();
    EXPECT_EQ(params->GetCount(), 0);
    EXPECT_EQ(params->FindParams("梁", "框架梁"), nullptr) << "the cache goes with the entries";
    // A file that does not exist is reported by the result -1, without a notifier message, whereas
    // a malformed parameter throws.
    EXPECT_EQ(params->LoadFromFile(folder.Path() / "missing.xml"), -1);
    EXPECT_TRUE(notifier.FMessages.empty());
    kvld::SetNotifier(previous);
}

TEST(ComponentFartherSummaryParamList, AParamWithoutOneOfItsTextsFailsTheRead)
{
    kvld::test::TTempFolder folder;
    for (const char* missing : {"Code", "OperateType", "Value", "ResultExpr", "OppsiteResultExpr"}) {
        std::string param = R"(<Param Code="a" OperateType="" Value="" ResultExpr="" OppsiteResultExpr=""/>)";
        const std::string attr = std::string(" ") + missing + "=\"";
        const std::size_t at = param.find(attr);
        // Cuts the attribute with its leading space and both quotes, so the element stays well
        // formed. For Code, the match starts at 6 and is 7 long, the search from 13 finds the
        // closing quote at 14, and 14 + 1 - 6 = 9 characters go. With an empty value the search
        // starts on the closing quote itself.
        param.erase(at, param.find('"', at + attr.size()) + 1 - at);
        const auto file = folder.Write("p.xml", "<FartherSummaryRuleList><Item><ParamList>" + param
                                                    + "</ParamList></Item></FartherSummaryRuleList>");
        // A new list for each pass keeps a failed read from affecting the next one.
        auto params = kvld::MakeObject<TCaComponentFartherSummaryParamList>();
        EXPECT_THROW(params->LoadFromFile(file), std::exception) << missing;
    }
    // A missing flag reads False.
    const auto file = folder.Write("p.xml", R"(<FartherSummaryRuleList><Item><ParamList>)"
                                            R"(<Param Code="a" OperateType="" Value="" ResultExpr="" OppsiteResultExpr=""/>)"
                                            R"(</ParamList></Item></FartherSummaryRuleList>)");
    auto params = kvld::MakeObject<TCaComponentFartherSummaryParamList>();
    ASSERT_EQ(params->LoadFromFile(file), 0);
    EXPECT_FALSE(params->GetEntry(0)->GetParamList().GetParamItem(0)->GetIsBranchCond());
    // Comparing addresses shows that the lookup hands out the entry's own parameter list, not a
    // copy.
    EXPECT_EQ(params->FindParams("任意", "任意"), &params->GetEntry(0)->GetParamList())
        << "an entry without categories admits every pair";
}
