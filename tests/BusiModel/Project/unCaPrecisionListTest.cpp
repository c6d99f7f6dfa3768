/*
 * Covers a list of precision rules that answers with a number of digits, chosen by a code, the
 * kind of an object and a unit. The fixture loads the same rule file before each of its tests and
 * records the messages shown meanwhile. From there the tests follow the rules through lookup and
 * cache, through their two written forms (a GB2312 file and an element of the project text) and
 * through loads and saves that fail. The last test checks the file that ships with the program.
 */
#include "BusiModel/Project/unCaPrecisionList.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaPrecisionItem.h"
#include "BusiModel/Rules/unCaRule.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldStream.h"

#include "../../support/TempFolder.h"
#include "PrecisionTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using namespace kvld::test;

// Binary mode keeps the CR LF line end that the comparisons look for. A file that cannot be opened
// gives an empty string, not an error.
std::string ReadBytes(const std::filesystem::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PrecisionList : public ::testing::Test {
protected:
    // FPrevious is the last member declared, so FMessages is already built when it is installed as
    // the notifier, and the load in the body can report to it. Declaring FPrevious above FMessages
    // would break that order.
    PrecisionList() : FPrevious(kvld::SetNotifier(&FMessages))
    {
        EXPECT_EQ(FList->LoadFromFile(Folder.Write("rules.prs", kPrecisionFile)), 0);
    }
    // Runs before the members are destroyed, so the program's notifier does not go on pointing at
    // a dead FMessages.
    ~PrecisionList() override { kvld::SetNotifier(FPrevious); }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& m : FMessages.FMessages)
            texts.push_back(m.FText);
        return texts;
    }

    kvld::TRecordingNotifier FMessages;
    TTempFolder Folder;
    std::unique_ptr<TCaPrecisionList> FList = kvld::MakeObject<TCaPrecisionList>();
    std::unique_ptr<TCaCompParam> FParam = kvld::MakeObject<TCaCompParam>();

private:
    kvld::INotifier* FPrevious;
};

TEST_F(PrecisionList, DigitsComeFromTheRuleOfTheCodeByKindAndUnit)
{
    auto area = kvld::MakeObject<TCaAreaParam>();
    auto variant = kvld::MakeObject<TCaAreaParamVariant>();
    auto summary = kvld::MakeObject<TCaSteelSummary>();
    auto bar = kvld::MakeObject<TCaBarSteel>();
    auto floor = kvld::MakeObject<TCaFloor>();
    struct Case {
        TObject* FObject;
        const char* FCode;
        const char* FUnit;
        int FDigits;
    };
    // The unit "bad" would fail the conversion: where it answers, no rule was asked.
    const Case cases[] = {
        {FParam.get(), "ParamValue", "m3", -2},
        {area.get(), "ParamValue", "个", 0},
        {variant.get(), "ParamValue", "bad", -2},
        {summary.get(), "ParamValue", "t", -3},
        {bar.get(), "ParamValue", "t", -3},
        {floor.get(), "ParamValue", "bad", -2},
        {FParam.get(), "ParamValue", "kg", -2},    // the rule gives no answer
        {FParam.get(), " paramvalue ", "m3", -2},  // codes compare trimmed, case ignored
        {FParam.get(), "Unknown", "m3", 0},        // no item for the code
        {FParam.get(), "Length", "bad", -1},       // a rule without branches
        {nullptr, "ParamValue", "m3", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FList->GetDigits(c.FObject, c.FCode, c.FUnit), c.FDigits) << c.FCode << " " << c.FUnit;
    // The kind is the class name that a rule's ClassName condition is compared with, and related
    // classes share one: an area parameter is looked up as TCaCompParam, a steel summary as
    // TCaCompSteelParam. The variant keeps its own name.
    EXPECT_EQ(TCaPrecisionList::GetParamKind(summary.get()), "TCaCompSteelParam");
    EXPECT_EQ(TCaPrecisionList::GetParamKind(area.get()), "TCaCompParam");
    EXPECT_EQ(TCaPrecisionList::GetParamKind(variant.get()), "TCaAreaParamVariant");
}

TEST_F(PrecisionList, AnswersAreCachedPerCodeUntilTheRulesChange)
{
    EXPECT_EQ(FList->GetDigits(FParam.get(), "ParamValue", "m3"), -2);
    // Same kind and unit, another code: its own rule answers.
    EXPECT_EQ(FList->GetDigits(FParam.get(), "Length", "m3"), -1);
    EXPECT_EQ(FList->CachedCount(), 2u);
    FList->GetDigits(FParam.get(), "Unknown", "m3");
    EXPECT_EQ(FList->CachedCount(), 2u); // a code without item is not cached

    // Reaches straight into the rule, past the list: first the TCaCompParam branch, then its m3
    // branch. The cache does not notice the new value and goes on answering -2, so whoever edits a
    // rule in place has to call ClearCache.
    TCaRuleBranch* m3 = FList->GetItem(0)->GetRule()->GetBranch(0)->GetBranch(0);
    m3->SetValue("-4");
    EXPECT_EQ(FList->GetDigits(FParam.get(), "ParamValue", "m3"), -2);
    FList->ClearCache();
    EXPECT_EQ(FList->GetDigits(FParam.get(), "ParamValue", "m3"), -4);
    // Clear has to empty the cache along with the items, or the cached -4 would still be answered
    // below where 0 is expected.
    FList->Clear();
    EXPECT_EQ(FList->GetCount(), 0);
    EXPECT_EQ(FList->CachedCount(), 0u);
    EXPECT_EQ(FList->GetDigits(FParam.get(), "ParamValue", "m3"), 0);
}

TEST_F(PrecisionList, AnswerThatIsNoIntegerRaisesAndIsNotCached)
{
    EXPECT_THROW(FList->GetDigits(FParam.get(), "ParamValue", "bad"), kvld::EConvertError);
    EXPECT_EQ(FList->CachedCount(), 0u);
    // Throws a second time because the failed answer was not stored.
    EXPECT_THROW(FList->GetDigits(FParam.get(), "ParamValue", "bad"), kvld::EConvertError);
}

TEST_F(PrecisionList, FileRoundTripsInGB2312)
{
    const auto path = Folder.Path() / "saved.prs";
    ASSERT_EQ(FList->SaveToFile(path), 0);
    const std::string bytes = ReadBytes(path);
    EXPECT_TRUE(bytes.starts_with("<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<TLSTRULE><RULE CODE=\"ParamValue\""));
    // The name has to stand in the file as GBK bytes and not as UTF-8, the form that
    // kvld::Utf8ToGbk converts from.
    EXPECT_NE(bytes.find(kvld::Utf8ToGbk("NAME=\"参数值\"")), std::string::npos);
    EXPECT_EQ(bytes.find("参数值"), std::string::npos);

    auto read = kvld::MakeObject<TCaPrecisionList>();
    ASSERT_EQ(read->LoadFromFile(path), 0);
    EXPECT_TRUE(read->Equals(FList.get()));
    EXPECT_TRUE(read->GetItem(1)->GetRule()->GetLX());
    EXPECT_EQ(read->GetDigits(FParam.get(), "Length", "m"), -1);
    // Written again, the file is the same byte for byte.
    ASSERT_EQ(read->SaveToFile(Folder.Path() / "again.prs"), 0);
    EXPECT_EQ(ReadBytes(Folder.Path() / "again.prs"), bytes);
    EXPECT_TRUE(FMessages.FMessages.empty());
}

TEST_F(PrecisionList, UnreadableFileKeepsTheRulesTheListHas)
{
    // Puts one answer into the cache, so that the count of 1 at the end shows that failed loads
    // leave the cache alone as well as the rules.
    FList->GetDigits(FParam.get(), "ParamValue", "m3");
    auto before = kvld::MakeObject<TCaPrecisionList>();
    before->Assign(FList.get());
    ASSERT_TRUE(before->Equals(FList.get()));

    // Not XML; XML whose rule breaks its level half way; no file at all.
    const auto broken = Folder.Write("broken.prs", "<TLSTRULE><RULE CODE=\"X\"><DECIDE CONDNAME=\"A\">");
    // Y is complete, and Z fails only at its second DECIDE, which names B beside A on the same
    // level. If rules went into the list while they are read, Y would already be there when the
    // error comes.
    const auto halfWay = Folder.Write(
        "half.prs", "<TLSTRULE><RULE CODE=\"Y\"/><RULE CODE=\"Z\"><DECIDE CONDNAME=\"A\"><CONDVAL VAL=\"1\"/></DECIDE>"
                    "<DECIDE CONDNAME=\"B\"><CONDVAL VAL=\"1\"/></DECIDE></RULE></TLSTRULE>");
    for (const auto& path : {broken, halfWay, Folder.Path() / "missing.prs"})
        EXPECT_EQ(FList->LoadFromFile(path), -1) << path;
    EXPECT_EQ(Texts(), std::vector<std::string>(3, "读取精度文件出错！"));
    EXPECT_EQ(FMessages.FMessages[0].FKind, kvld::TMessageKind::Information);
    EXPECT_TRUE(FList->Equals(before.get()));
    EXPECT_EQ(FList->CachedCount(), 1u);
}

TEST_F(PrecisionList, SaveFailureIsShown)
{
    EXPECT_EQ(FList->SaveToFile(Folder.Path() / "no such folder" / "x.prs"), -1);
    EXPECT_EQ(Texts(), std::vector<std::string>{"保存精度文件出错！"});
}

TEST_F(PrecisionList, ProjectFormIsReadBackThroughTheFrame)
{
    kvld::TMemoryStream stream;
    // Unlike the file form with its TLSTRULE root, the project form has the class name as its
    // root, starts without an XML declaration and keeps its text in UTF-8.
    FList->SaveToStream(&stream);
    const std::string text = stream.Text();
    EXPECT_TRUE(text.starts_with("<TCaPrecisionList><RULE CODE=\"ParamValue\" NAME=\"参数值\"><DECIDE CONDNAME=\"ClassName\">"
                                 "<CONDVAL VAL=\"TCaCompParam\"><DECIDE CONDNAME=\"UnitName\"><CONDVAL VAL=\"m3\">"
                                 "<DECIDE CONDNAME=\"\" DEFARATE=\"-2\">-2</DECIDE></CONDVAL>"))
        << text;
    EXPECT_TRUE(text.ends_with("</TCaPrecisionList>"));

    auto read = kvld::MakeObject<TCaPrecisionList>();
    std::string error;
    // The empty list is itself the handler that receives the parsed elements.
    ASSERT_TRUE(kvld::ParseXmlBuffer(text, read.get(), &error)) << error;
    ASSERT_EQ(read->GetCount(), 2);
    EXPECT_TRUE(read->GetItem(0)->Equals(FList->GetItem(0)));
    EXPECT_EQ(read->GetItem(0)->GetRule()->GetCode(), "ParamValue");
    EXPECT_EQ(read->GetDigits(FParam.get(), "ParamValue", "个"), 0);
    EXPECT_EQ(read->GetDigits(FParam.get(), "ParamValue", "m3"), -2);
    auto summary = kvld::MakeObject<TCaSteelSummary>();
    EXPECT_EQ(read->GetDigits(summary.get(), "ParamValue", "t"), -3);
    // A rule without branches keeps its answer through the project file.
    EXPECT_EQ(read->GetDigits(FParam.get(), "Length", "m"), -1);
    // The Length rule holds its default of -2 apart from its answer of -1, and both survive the
    // round trip.
    EXPECT_EQ(read->GetItem(1)->GetRule()->GetDefValue(), "-2");
}

TEST_F(PrecisionList, AssignCopiesItemsAndEqualsComparesThem)
{
    auto copy = kvld::MakeObject<TCaPrecisionList>();
    copy->Assign(FList.get());
    ASSERT_TRUE(copy->Equals(FList.get()));
    // The copied items belong to the new list, so renaming one there leaves the source as it was,
    // and the two lists stop being equal.
    EXPECT_EQ(copy->GetItem(0)->GetOwner(), copy.get());
    copy->GetItem(1)->SetName("其它");
    EXPECT_FALSE(copy->Equals(FList.get()));
    EXPECT_EQ(copy->GetItem(1)->GetRule()->GetName(), "其它");
    EXPECT_EQ(copy->GetItem(2), nullptr);
}

TEST(ShippedPrecision, DefaultFileRoundsAsQuantitiesAreBilled)
{
    const std::filesystem::path path = std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs";
    const std::string bytes = ReadBytes(path);
    // Stops here if the file could not be read, since ReadBytes then gives an empty string.
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(bytes.starts_with("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
    EXPECT_NE(bytes.find(kvld::Utf8ToGbk("个")), std::string::npos);
    EXPECT_EQ(bytes.find("个"), std::string::npos);

    auto list = kvld::MakeObject<TCaPrecisionList>();
    ASSERT_EQ(list->LoadFromFile(path), 0);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetItem(0)->GetCode(), "ParamValue");
    auto param = kvld::MakeObject<TCaCompParam>();
    auto steel = kvld::MakeObject<TCaBarSteel>();
    struct Case {
        TObject* FObject;
        const char* FUnit;
        int FDigits;
    };
    // The units 个, 樘 and 根 give 0 and t gives -3; the others listed give -2, for steel as for
    // plain parameters.
    const Case cases[] = {
        {param.get(), "m3", -2}, {param.get(), "m2", -2}, {param.get(), "m", -2},   {param.get(), "t", -3},
        {param.get(), "kg", -2}, {param.get(), "个", 0},  {param.get(), "樘", 0},   {param.get(), "根", 0},
        {param.get(), "mm", -2}, {steel.get(), "t", -3},  {steel.get(), "kg", -2}, {steel.get(), "根", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list->GetDigits(c.FObject, "ParamValue", c.FUnit), c.FDigits) << c.FUnit;

    // The file is exactly what the program writes for these rules.
    kvld::test::TTempFolder folder;
    // Loading and saving must give back the same bytes, so an edit of the file by hand has to keep
    // the writer's layout, line ends and encoding.
    ASSERT_EQ(list->SaveToFile(folder.Path() / "Precision.prs"), 0);
    EXPECT_EQ(ReadBytes(folder.Path() / "Precision.prs"), bytes);
}

} // namespace
