/*
 * Builds the XML answer of an exam from a project with fixed figures and checks its elements,
 * scores and NDC marks. BuildGradeContent reads the project through IExamProject and fills the
 * document held by a TCaLoadOrSavePrjResultData. Its two flags select WriteNDC and template mode,
 * and its last argument may bring a grading template that decides on scores and on what is kept.
 * The tests go through template, standard answer and examinee answer, then the floor order, and
 * finally a save and load of the result.
 */
#include "BusiModel/Foundation/unCaGradeContent.h"

#include "BusiModel/Foundation/kvldExamProject.h"
#include "BusiModel/Foundation/unCaLoadOrSavePrjResultData.h"
#include "support/TempFile.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <regex>

using kvld::TXmlNode;

namespace {

struct TSummary final : kvld::IExamSummary {
    TSummary(std::string Display, std::string Kind, std::map<std::string, double> Quantities)
        : FDisplay(std::move(Display)), FKind(std::move(Kind)), FQuantities(std::move(Quantities))
    {
    }
    std::string FDisplay, FKind;
    std::map<std::string, double> FQuantities;
    std::string GetDisplayName() const override { return FDisplay; }
    std::string GetKindName() const override { return FKind; }
    // A quantity that is not listed answers 1 instead of failing, so a summary can be set up with
    // just the figures its case is about. The name is copied into a std::string because this map
    // cannot be searched by string_view.
    double GetQuantity(std::string_view Name) const override
    {
        const auto it = FQuantities.find(std::string(Name));
        return it == FQuantities.end() ? 1 : it->second;
    }
};

// A project whose figures are the expected values of the tests. The vectors are public so that a
// test can add axis nets or summaries before it builds.
struct TProject : kvld::IExamProject {
    // Names, heights and the numbers each entry covers. "标准层" stands for the floors 2 and 3, and
    // "屋面层" has no number at all.
    std::vector<kvld::TExamFloor> FFloors{{"基础层", 3000, {"0"}}, {"1层", 2900, {"1"}}, {"标准层", 3000, {"2", "3"}},
                                         {"屋面层", 1200, {}}};
    std::vector<kvld::TExamAxisNet> FNets;
    // Neither sorted nor unique on purpose: the build has to order the floors and count the two
    // columns of "1层" as one entry.
    std::vector<kvld::TExamComponent> FComponents{{"2层", "框架柱"}, {"1层", "框架柱"}, {"基础层", "独立基础"},
                                                 {"1层", "框架柱"}, {"B2层", "直形墙"}, {"1层", "有梁板"}};
    std::vector<TSummary> FSummaries;

    std::string GetName() const override { return "办公楼"; }
    double GetDesignElevation() const override { return -0.45; }
    double GetNaturalElevation() const override { return -0.3; }
    double GetEavesHeight() const override { return 12.6; }
    double GetBaseTopElevation() const override { return -1.5; }
    int GetInterFloorCount() const override { return 4; }
    std::vector<kvld::TExamFloor> GetFloors() const override { return FFloors; }
    int GetWorkAreaCount() const override { return 2; }
    std::vector<kvld::TExamAxisNet> GetAxisNets() const override { return FNets; }
    std::vector<kvld::TExamComponent> GetSummaryComponents() const override { return FComponents; }
    // The pointers lead into FSummaries and hold only as long as that vector is not changed.
    std::vector<const kvld::IExamSummary*> GetSecondarySummaries() const override
    {
        std::vector<const kvld::IExamSummary*> list;
        for (const auto& s : FSummaries)
            list.push_back(&s);
        return list;
    }
};

// Tells a missing attribute, "(none)", from an empty one. This relies on GetAttribute leaving the
// value alone when the attribute is not there.
std::string Attr(const TXmlNode& Node, std::string_view Name)
{
    std::string value = "(none)";
    Node.GetAttribute(Name, value);
    return value;
}

// Lists the direct children only, by element name or, if an attribute is named, by its value.
std::vector<std::string> Names(const TXmlNode& Node, std::string_view AttrName = {})
{
    std::vector<std::string> names;
    for (const TXmlNode& child : Node.Children())
        names.push_back(AttrName.empty() ? child.Name() : Attr(child, AttrName));
    return names;
}

// Every element below and including node.
void Collect(const TXmlNode& Node, std::vector<TXmlNode>& All)
{
    All.push_back(Node);
    for (const TXmlNode& child : Node.Children())
        Collect(child, All);
}

// Searches the whole document, at any depth. With Nm given, the element's NM must match too, which
// is needed for names such as QS that occur once per floor.
TXmlNode Find(const TCaLoadOrSavePrjResultData& Data, std::string_view Name, std::string_view Nm = {})
{
    return Data.FindNode({}, Name, true, Nm, Nm.empty() ? std::string_view() : "NM");
}

} // namespace

TEST(GradeContent, TemplateModeWritesEveryFigureWithTheDefaultScores)
{
    TProject project;
    TCaLoadOrSavePrjResultData data;
    data.SetWritePoints(true);
    // Template mode must replace this by its default list of degrees, as the last check of the
    // test shows.
    data.Degrees = "1%";
    ASSERT_EQ(BuildGradeContent(&data, true, true, project, nullptr), 1);
    EXPECT_TRUE(data.WriteNDC && data.Template);
    EXPECT_EQ(data.PrjType, "办公楼");

    const TXmlNode root = data.Document().Root();
    EXPECT_EQ(root.Name(), "GradeContent");
    EXPECT_EQ(Attr(root, "NM"), "标准答案");
    EXPECT_EQ(Attr(root, "PrjType"), "办公楼");
    EXPECT_EQ(Attr(root, "StudentID"), "(none)");
    EXPECT_EQ(Names(root),
              (std::vector<std::string>{"FloorSetting", "WorkSpace", "AxisNetDefine", "CompSumList", "FarCompSumList"}));
    // The five sections in document order; 10 + 10 + 20 + 40 + 20 gives the 100 of the root.
    EXPECT_EQ(Names(root, "Point"), (std::vector<std::string>{"10", "10", "20", "40", "20"}));
    EXPECT_EQ(Attr(root, "Point"), "100");

    std::vector<TXmlNode> all;
    Collect(root, all);
    for (const TXmlNode& node : all) {
        EXPECT_EQ(Attr(node, "NDC"), "T") << node.Name();
        // Leaves out the root, which has no parent, and the five sections, whose scores were
        // checked above. Whatever lies deeper scores 1.
        if (node.Parent() && node.Parent() != root) {
            EXPECT_EQ(Attr(node, "Point"), "1") << node.Name();
        }
    }

    // Comes from GetInterFloorCount and not from the length of the floor list, which has five
    // entries here.
    EXPECT_EQ(Attr(Find(data, "LCS"), "Value"), "4");
    EXPECT_EQ(Attr(Find(data, "SWSJDPBG"), "Value"), "-0.45");
    EXPECT_EQ(Attr(Find(data, "JCDBG"), "Value"), "-1.5");
    // A floor entry is written once per number it covers, as number plus "层", so "标准层" turns into
    // "2层" and "3层", both with its height of 3000. An entry without numbers keeps its own name.
    EXPECT_EQ(Names(Find(data, "FloorList"), "NM"), (std::vector<std::string>{"0层", "1层", "2层", "3层", "屋面层"}));
    EXPECT_EQ(Attr(Find(data, "QS", "3层"), "Value"), "3000");
    EXPECT_EQ(Attr(Find(data, "WorkSpace"), "Value"), "2");
    EXPECT_TRUE(Find(data, "AxisNetDefine").Children().empty()) << "a project without axis nets";

    const TXmlNode comps = Find(data, "CompSumList");
    // Sorted as FloorOrder ranks them: -1000 for the foundation, then -2, 1 and 2.
    EXPECT_EQ(Names(comps, "NM"), (std::vector<std::string>{"基础层", "B2层", "1层", "2层"}));
    const TXmlNode floor1 = data.FindNode(comps, "Floor", false, "1层", "NM");
    EXPECT_EQ(Names(floor1, "NM"), (std::vector<std::string>{"框架柱", "有梁板"}));
    EXPECT_EQ(Names(floor1, "Value"), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(Attr(Find(data, "FarCompSumList"), "Degree"), "3%;5%;10%;15%");
}

TEST(GradeContent, TheGradingTemplateDecidesWhatAStandardAnswerKeeps)
{
    TCaLoadOrSavePrjResultData grading;
    // "框架柱" stands under both floors with different scores, 4 and 9, so that a match on the wrong
    // floor would show. "B2层" and the axis nets are absent and have to be treated as new.
    kvld::test::TTempFile file(R"(<GradeContent NM="标准答案">
        <FloorSetting NM="楼层设置" Point="15" NDC="F"/>
        <WorkSpace NM="工作区域" Point="5" NDC="T"/>
        <CompSumList NM="构件小计" Point="30" NDC="T">
          <Floor NM="1层" Point="2" NDC="T"><Comp NM="框架柱" Point="4" NDC="T"/><Comp NM="有梁板" NDC="F"/></Floor>
          <Floor NM="2层" Point="2" NDC="T"><Comp NM="框架柱" Point="9" NDC="T"/></Floor>
        </CompSumList>
        <FarCompSumList NM="构件汇总" Point="1" NDC="F"/>
      </GradeContent>)");
    grading.LoadFromFile(file.Path());

    TProject project;
    TCaLoadOrSavePrjResultData data;
    data.SetWritePoints(true);
    data.Degrees = "2%;4%";
    BuildGradeContent(&data, false, false, project, &grading);
    const TXmlNode root = data.Document().Root();
    // FloorSetting and FarCompSumList are ungraded and left out with their content;
    // AxisNetDefine is new to the template and scores 1.
    EXPECT_EQ(Names(root), (std::vector<std::string>{"WorkSpace", "AxisNetDefine", "CompSumList"}));
    EXPECT_EQ(Names(root, "Point"), (std::vector<std::string>{"5", "1", "30"}));
    // The sum of the sections that were kept: 5 + 1 + 30.
    EXPECT_EQ(Attr(root, "Point"), "36");
    EXPECT_EQ(Attr(root, "NDC"), "(none)") << "no NDC without WriteNDC";

    // A Comp is matched inside its own floor first.
    const TXmlNode comps = Find(data, "CompSumList");
    const TXmlNode floor2 = data.FindNode(comps, "Floor", false, "2层", "NM");
    // A search by name alone would meet the column of "1层" first and give 4.
    EXPECT_EQ(Attr(floor2.Children().at(0), "Point"), "9");
    const TXmlNode floor1 = data.FindNode(comps, "Floor", false, "1层", "NM");
    EXPECT_EQ(Names(floor1, "NM"), (std::vector<std::string>{"框架柱"})) << "有梁板 is ungraded";
    EXPECT_EQ(Attr(floor1.Children().at(0), "Point"), "4");
    EXPECT_EQ(Attr(data.FindNode(comps, "Floor", false, "B2层", "NM"), "Point"), "1") << "new to the template";

    // With WriteNDC everything is kept; an element new to the template marks its ancestors.
    BuildGradeContent(&data, true, false, project, &grading);
    // The second build replaces the tree in the same data object, so the root and the nodes are
    // looked up again and not reused from above.
    const TXmlNode rebuilt = data.Document().Root();
    EXPECT_EQ(Names(rebuilt).size(), 5u);
    EXPECT_EQ(Attr(Find(data, "FloorSetting"), "NDC"), "T") << "its new children mark it";
    // This project has no summaries, so the section has no new child that could change the "F" of
    // the template.
    EXPECT_EQ(Attr(Find(data, "FarCompSumList"), "NDC"), "F");
    EXPECT_EQ(Attr(Find(data, "FarCompSumList"), "Degree"), "2%;4%");
}

TEST(GradeContent, AnExamineeAnswerCarriesTheIdentityAndNoScores)
{
    TProject project;
    // An angle of 30 and the axis positions of the four sides in the order down, left, up, right.
    // The leading 0 of a side gets no element: {0, 3600, 4200} gives two distances, and an empty
    // side an element without children.
    project.FNets.push_back({30, {{{0, 3600, 4200}, {0, 6000}, {}, {0, 6000, 2100}}}});
    project.FNets.push_back({});
    project.FSummaries = {
        {"有砖基础的砖墙", "砖墙", {{"砖墙清单实体", 12.5}, {"砖基础清单实体", 3.25}}},
        {"内墙", "砖墙", {{"砖墙清单实体", 7}, {"砖基础清单实体", 3}}},
        {"M1", "连窗门", {{"清单门面积", 2.4}}},
        {"C1", "窗", {{"清单窗面积", 1.8}}},
        {"洞1", "洞", {{"清单墙洞面积", 0.6}}},
        {"KZ1", "柱", {}},
    };
    TCaLoadOrSavePrjResultData data;
    data.StudentID = "2013-07";
    // Content of an earlier document, which the build must remove and not add to.
    data.Document().CreateRoot("Old").AddChild("Leftover");
    BuildGradeContent(&data, false, false, project, nullptr);

    const TXmlNode root = data.Document().Root();
    EXPECT_EQ(Attr(root, "NM"), "考生答案");
    EXPECT_EQ(Attr(root, "StudentID"), "2013-07");
    EXPECT_EQ(Attr(root, "PrjType"), "");
    // The time of the run cannot be known beforehand, so only its form is checked: one or two
    // digits for month, day and hour, always two for minutes and seconds.
    EXPECT_TRUE(std::regex_match(Attr(root, "SubMissionDate"), std::regex(R"(\d{4}/\d{1,2}/\d{1,2} \d{1,2}:\d\d:\d\d)")));
    EXPECT_EQ(Names(root).size(), 5u);
    std::vector<TXmlNode> all;
    Collect(root, all);
    for (const TXmlNode& node : all)
        EXPECT_FALSE(node.HasAttribute("Point") || node.HasAttribute("NDC")) << node.Name();
    EXPECT_EQ(Attr(Find(data, "FarCompSumList"), "Degree"), "(none)");

    EXPECT_EQ(Attr(Find(data, "ANC"), "Value"), "2");
    EXPECT_EQ(Attr(Find(data, "TA"), "Value"), "30");
    EXPECT_EQ(Names(Find(data, "AT")), (std::vector<std::string>{"ADown", "ALeft", "AUp", "ARight"}));
    EXPECT_EQ(Names(Find(data, "ADown"), "NM"), (std::vector<std::string>{"轴距1", "轴距2"}));
    EXPECT_EQ(Names(Find(data, "ADown"), "Value"), (std::vector<std::string>{"3600", "4200"}));
    EXPECT_TRUE(Find(data, "AUp").Children().empty());

    // The first wall adds both its quantities, 12.5 + 3.25 = 15.75. The second is of the same kind
    // and also has both, yet gives only 7, so the kind alone does not settle the sum. The column
    // has no listed quantity and gives 1.
    EXPECT_EQ(Names(Find(data, "FarCompSumList"), "Value"),
              (std::vector<std::string>{"15.75", "7", "2.4", "1.8", "0.6", "1"}));
}

TEST(GradeContent, FloorOrderAndANilData)
{
    struct TCase {
        const char* FName;
        int FOrder;
    };
    // Basement floors count downwards and the "B" may be in either case. A name without a number,
    // or a number without "层", ranks 0.
    for (const TCase c : {TCase{"基础层", -1000}, {"B2层", -2}, {"b1层", -1}, {"1层", 1}, {"12层", 12}, {"屋面层", 0},
                          {"3", 0}, {"", 0}})
        EXPECT_EQ(FloorOrder(c.FName), c.FOrder) << c.FName;

    TProject project;
    EXPECT_EQ(BuildGradeContent(nullptr, true, true, project, nullptr), 0);
    EXPECT_TRUE(FindGradingNode(nullptr, TXmlNode()).IsNull());
}

TEST(GradeContent, TheWrittenAnswerReadsBack)
{
    TProject project;
    TCaLoadOrSavePrjResultData data;
    data.SetWritePoints(true);
    BuildGradeContent(&data, true, true, project, nullptr);
    kvld::test::TTempFile file;
    data.Document().SaveToFile(file.Path());

    TCaLoadOrSavePrjResultData read;
    // A value that loading has to overwrite with the degrees stored in the file; if it were left,
    // the check below would fail.
    read.Degrees = "x";
    read.LoadFromFile(file.Path());
    EXPECT_EQ(read.PrjType, "办公楼");
    EXPECT_EQ(read.Degrees, "3%;5%;10%;15%");
    // Comparing the saved texts covers every element and attribute, including those not checked by
    // name.
    EXPECT_EQ(read.Document().SaveToText(), data.Document().SaveToText());
}
