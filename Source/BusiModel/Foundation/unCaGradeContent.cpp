/*
 * Writes a project's floors, work areas, axis net and component figures as an XML tree, either as
 * the standard answer with points or as a student's answer. BuildGradeContent stores its flags in
 * the data object and runs TGradeWriter, whose section methods add their nodes through Element.
 * Element hands a new node to Keep, which looks for its counterpart in the grading data with
 * FindGradingNode and decides whether it stays and what points it carries. A dropped section ends
 * its own branch. The root is handled last because its points are the sum of its children's.
 */
#include "BusiModel/Foundation/unCaGradeContent.h"

#include "BusiModel/Foundation/kvldExamProject.h"
#include "BusiModel/Foundation/unCaLoadOrSavePrjResultData.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProgress.h"

#include <cstdio>
#include <ctime>

using kvld::TXmlNode;

namespace {

// Completes floor names in WriteFloorSetting and marks where the number ends in FloorOrder.
constexpr std::string_view kFloorSuffix = "层";

std::string Attr(const TXmlNode& Node, std::string_view Name)
{
    std::string value;
    Node.GetAttribute(Name, value);
    return value;
}

// The current date and time in the system's short date and long time format.
std::string Now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[80];
    // tm counts years from 1900 and months from 0, hence the additions. Month, day and hour get no
    // leading zero.
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// The default score of an element in template mode.
const char* TemplatePoint(std::string_view Name)
{
    // The five sections add up to 10 + 10 + 20 + 20 + 40 = 100, which Keep then writes as the
    // root's points in a standard answer.
    if (Name == "FloorSetting" || Name == "WorkSpace")
        return "10";
    if (Name == "AxisNetDefine" || Name == "FarCompSumList")
        return "20";
    if (Name == "CompSumList")
        return "40";
    return "1";
}

// The first child with this element name and NM, no node when none.
TXmlNode ChildWithNM(const TXmlNode& Parent, std::string_view Name, std::string_view NM)
{
    for (const TXmlNode& child : Parent.Children())
        if (child.Name() == Name && Attr(child, "NM") == NM)
            return child;
    return {};
}

// Lives for one Write. FStandard is fixed from WritePoints at construction, while WriteNDC and
// Template are read from the data object as nodes are kept, so they must be set before Write.
class TGradeWriter {
public:
    TGradeWriter(TCaLoadOrSavePrjResultData& Data, const kvld::IExamProject& Project,
                 const TCaLoadOrSavePrjResultData* Grading)
        : FData(Data), FProject(Project), FGrading(Grading), FStandard(Data.WritePoints)
    {
    }

    void Write()
    {
        TXmlNode root = FData.Document().Root();
        // An existing root is emptied and reused, so building twice does not pile up sections.
        if (root) {
            root.Clear();
            root.SetName("GradeContent");
        } else {
            root = FData.Document().CreateRoot("GradeContent");
        }
        if (FStandard) {
            root.SetAttribute("NM", "标准答案");
            FData.PrjType = FProject.GetName();
            root.SetAttribute("PrjType", FData.PrjType);
        } else {
            root.SetAttribute("NM", "考生答案");
            root.SetAttribute("StudentID", FData.StudentID);
            root.SetAttribute("SubMissionDate", Now());
            root.SetAttribute("PrjType", "");
        }
        WriteFloorSetting(root);
        kvld::Progress().StepProgress(1);
        WriteWorkSpace(root);
        WriteAxisNetDefine(root);
        WriteCompSumList(root);
        WriteFarCompSumList(root);
        // Must follow the sections, whose Point attributes it sums. The answer is ignored: the
        // root stays in any case.
        Keep(root);
    }

private:
    // A new element with its NM, passed to Keep; removed again (no node) when
    // it is not kept.
    TXmlNode Element(TXmlNode Parent, std::string_view Name, std::string_view NM)
    {
        // The node must hang under its parent and carry its NM before Keep runs, because the
        // search for a counterpart reads name, NM and parent.
        TXmlNode element = Parent.AddChild(Name);
        element.SetAttribute("NM", NM);
        if (!Keep(element))
            element.Remove();
        return element;
    }

    void Value(TXmlNode Parent, std::string_view Name, std::string_view NM, std::string_view Value)
    {
        if (TXmlNode element = Element(Parent, Name, NM))
            element.SetAttribute("Value", Value);
    }

    // Decides whether a node stays and, in a standard answer, writes its Point and NDC. Template
    // mode gives "T" and default points; a counterpart passes on its own values; a node without
    // one counts as new and gets "T" and 1 point.
    bool Keep(TXmlNode Element)
    {
        const std::string name = Element.Name();
        // A student's answer keeps everything, and so does a standard answer with WriteNDC.
        // Without WriteNDC, a standard answer loses the nodes whose counterpart has an NDC other
        // than "T".
        bool keep = FData.WriteNDC || !FStandard;
        bool isNew = false;
        std::string ndc, point;
        if (FData.Template) {
            ndc = "T";
            point = TemplatePoint(name);
            keep = true;
        } else if (const TXmlNode counterpart = FindGradingNode(FGrading, Element)) {
            ndc = Attr(counterpart, "NDC");
            point = Attr(counterpart, "Point");
            if (ndc == "T")
                keep = true;
        } else {
            ndc = "T";
            point = "1";
            keep = true;
            isNew = true;
        }
        if (name == "GradeContent" && !Element.Parent()) {
            // Replaces whatever points were chosen above for the root; a child without a readable
            // Point counts as 0.
            double sum = 0;
            for (const TXmlNode& child : Element.Children())
                sum += kvld::StrToFloatDef(Attr(child, "Point"), 0);
            point = kvld::FloatToStr(sum);
        }
        if (keep && FStandard) {
            Element.SetAttribute("Point", point);
            if (FData.WriteNDC) {
                Element.SetAttribute("NDC", ndc);
                // Ancestors were written earlier, perhaps with another NDC from their
                // counterparts. They are raised to "T" along with the new node, since a dropped
                // ancestor would take the node with it.
                if (isNew)
                    for (TXmlNode up = Element.Parent(); up; up = up.Parent())
                        up.SetAttribute("NDC", ndc);
            }
        }
        return keep;
    }

    void WriteFloorSetting(TXmlNode Root)
    {
        TXmlNode section = Element(Root, "FloorSetting", "楼层设置");
        if (!section)
            return;
        Value(section, "LCS", "楼层数", std::to_string(FProject.GetInterFloorCount()));
        Value(section, "SWSJDPBG", "室外设计地坪标高", kvld::FloatToStr(FProject.GetDesignElevation()));
        Value(section, "ZRDPBG", "自然地坪标高", kvld::FloatToStr(FProject.GetNaturalElevation()));
        Value(section, "YG", "檐高", kvld::FloatToStr(FProject.GetEavesHeight()));
        Value(section, "JCDBG", "默认基础顶标高", kvld::FloatToStr(FProject.GetBaseTopElevation()));
        TXmlNode list = Element(section, "FloorList", "楼层列表");
        if (!list)
            return;
        for (const kvld::TExamFloor& floor : FProject.GetFloors()) {
            // A floor entry standing for several storeys yields one QS per number, all with the
            // same height; without numbers its name is used.
            std::vector<std::string> entries = floor.FFloorNumbers;
            if (entries.empty())
                entries.push_back(floor.FName);
            for (std::string& entry : entries) {
                // "3" becomes "3层", while "基础层" already has the suffix and stays as it is.
                if (entry.find(kFloorSuffix) == std::string::npos)
                    entry += kFloorSuffix;
                Value(list, "QS", entry, kvld::FloatToStr(floor.FHeight));
            }
        }
    }

    void WriteWorkSpace(TXmlNode Root)
    {
        if (TXmlNode section = Element(Root, "WorkSpace", "工作区域"))
            section.SetAttribute("Value", std::to_string(FProject.GetWorkAreaCount()));
    }

    void WriteAxisNetDefine(TXmlNode Root)
    {
        // The section is created before the test for nets, so a project without any still gets an
        // empty section, whose points count in the root's sum.
        TXmlNode section = Element(Root, "AxisNetDefine", "轴网定义");
        const std::vector<kvld::TExamAxisNet> nets = FProject.GetAxisNets();
        if (!section || nets.empty())
            return;
        // Angle and intervals come from the first net alone; the others show only in the count.
        const kvld::TExamAxisNet& net = nets.front();
        Value(section, "ANC", "轴网个数", std::to_string(nets.size()));
        Value(section, "TA", "旋转角度", kvld::FloatToStr(net.FRotateAngle));
        TXmlNode types = Element(section, "AT", "轴线类型");
        if (!types)
            return;
        // The order must match that of FIntervals, as the same index picks the element here and
        // the distances there.
        static constexpr std::array<std::pair<const char*, const char*>, 4> kSides{{
            {"ADown", "下开间"},
            {"ALeft", "左进深"},
            {"AUp", "上开间"},
            {"ARight", "右进深"},
        }};
        for (std::size_t side = 0; side < kSides.size(); ++side) {
            TXmlNode sideElement = Element(types, kSides[side].first, kSides[side].second);
            if (!sideElement)
                continue;
            const std::vector<double>& intervals = net.FIntervals[side];
            // Entry 0 is skipped, and the index becomes the name: 0, 3600, 4200 gives "轴距1" with
            // 3600 and "轴距2" with 4200. An empty list adds nothing.
            for (std::size_t i = 1; i < intervals.size(); ++i)
                Value(sideElement, "ZJ", "轴距" + std::to_string(i), kvld::FloatToStr(intervals[i]));
        }
    }

    // Counts components by floor and sub-class, using the tree itself as the tally: the Value of a
    // Comp starts at "0" and rises by 1 per component, so three alike on one floor end at 3.
    void WriteCompSumList(TXmlNode Root)
    {
        TXmlNode section = Element(Root, "CompSumList", "构件小计");
        if (!section)
            return;
        for (const kvld::TExamComponent& component : FProject.GetSummaryComponents()) {
            TXmlNode floor = ChildWithNM(section, "Floor", component.FFloorName);
            if (!floor) {
                floor = Element(section, "Floor", component.FFloorName);
                if (!floor)
                    continue;
                // Needed just once per floor, when it is created; later components find it in
                // place by its NM.
                PlaceFloor(section, floor);
            }
            TXmlNode comp = ChildWithNM(floor, "Comp", component.FSubClass);
            if (!comp) {
                comp = Element(floor, "Comp", component.FSubClass);
                if (!comp)
                    continue;
                comp.SetAttribute("Value", "0");
            }
            comp.SetAttribute("Value", std::to_string(kvld::StrToIntDef(Attr(comp, "Value"), 0) + 1));
        }
    }

    // Keeps the floors sorted by FloorOrder: the new floor goes before the first
    // other floor with a greater order, else stays at the end.
    static void PlaceFloor(TXmlNode Section, TXmlNode Floor)
    {
        // With "1层" and "5层" present, a new "3层" goes before "5层". Floors of equal order are not
        // passed, so they stay in order of arrival.
        const int order = FloorOrder(Attr(Floor, "NM"));
        for (const TXmlNode& other : Section.Children())
            if (other != Floor && FloorOrder(Attr(other, "NM")) > order) {
                Floor.MoveBefore(other);
                return;
            }
    }

    void WriteFarCompSumList(TXmlNode Root)
    {
        TXmlNode section = Element(Root, "FarCompSumList", "构件汇总");
        if (!section)
            return;
        // Template mode writes the default degrees and leaves those in the data object unused.
        if (FStandard)
            section.SetAttribute("Degree", FData.Template ? std::string(TCaLoadOrSavePrjResultData::kDefaultDegrees)
                                                          : FData.Degrees);
        for (const kvld::IExamSummary* summary : FProject.GetSecondarySummaries()) {
            const std::string name = summary->GetDisplayName();
            if (TXmlNode element = Element(section, "FarCompSum", name))
                element.SetAttribute("Value", kvld::FloatToStr(MainQuantity(*summary, name)));
        }
    }

    // Chooses the one figure that stands for a summary, by its kind: an area for doors, windows
    // and wall openings, otherwise "清单实体". The display name matters for brick walls alone: if it
    // contains "有砖基础", the foundation is added, so 12.5 of wall and 3 of foundation give 15.5.
    static double MainQuantity(const kvld::IExamSummary& Summary, const std::string& DisplayName)
    {
        const std::string kind = Summary.GetKindName();
        if (kind == "砖墙") {
            double value = Summary.GetQuantity("砖墙清单实体");
            if (DisplayName.find("有砖基础") != std::string::npos)
                value += Summary.GetQuantity("砖基础清单实体");
            return value;
        }
        if (kind == "门" || kind == "连窗门")
            return Summary.GetQuantity("清单门面积");
        if (kind == "窗")
            return Summary.GetQuantity("清单窗面积");
        if (kind == "洞")
            return Summary.GetQuantity("清单墙洞面积");
        return Summary.GetQuantity("清单实体");
    }

    TCaLoadOrSavePrjResultData& FData;
    const kvld::IExamProject& FProject;
    // May be null; nodes outside template mode are then treated as new.
    const TCaLoadOrSavePrjResultData* FGrading;
    const bool FStandard;
};

} // namespace

// Fills the document held by Data and answers 1, or 0 when Data is null. Grading is optional and
// is only read.
int BuildGradeContent(TCaLoadOrSavePrjResultData* Data, bool WriteNDC, bool Template,
                      const kvld::IExamProject& Project, const TCaLoadOrSavePrjResultData* Grading)
{
    if (!Data)
        return 0;
    Data->WriteNDC = WriteNDC;
    Data->Template = Template;
    TGradeWriter(*Data, Project, Grading).Write();
    return 1;
}

// Sort key of a floor name: "3层" gives 3, "B2层" gives -2, and "基础层" goes far below with -1000. A
// name without a number before the suffix, such as "首层", gives 0 and so lands between the
// basements and "1层".
int FloorOrder(std::string_view FloorName)
{
    if (FloorName == "基础层")
        return -1000;
    std::string name = kvld::UpperCase(FloorName);
    // Turns the basement letter into a minus sign so that the number parser reads "B2" as -2; the
    // upper-casing before it covers "b2" too.
    for (char& c : name)
        if (c == 'B')
            c = '-';
    const auto at = name.find(kFloorSuffix);
    std::int32_t value = 0;
    if (at == std::string::npos || !kvld::TryStrToInt(std::string_view(name).substr(0, at), value))
        return 0;
    return value;
}

TXmlNode FindGradingNode(const TCaLoadOrSavePrjResultData* Grading, TXmlNode Node)
{
    if (!Grading || !Node)
        return {};
    const std::string name = Node.Name();
    const std::string nm = Attr(Node, "NM");
    // These names repeat under different parents: "轴距1" can occur on all four sides of the net.
    // The parent's counterpart is therefore found first and searched for the node; if that fails,
    // the search by name and NM alone below decides.
    if (name == "ZJ" || name == "Comp") {
        const TXmlNode parent = Node.Parent();
        if (const TXmlNode group = Grading->FindNode({}, parent.Name(), true, Attr(parent, "NM"), "NM"))
            if (TXmlNode found = Grading->FindNode(group, name, true, nm, "NM"))
                return found;
    }
    return Grading->FindNode({}, name, true, nm, "NM");
}
