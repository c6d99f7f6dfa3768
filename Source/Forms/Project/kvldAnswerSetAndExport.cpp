/*
 * Keeps five check trees in step with one grading document: Show loads or builds the document and
 * fills the trees from it, edits change only the tree nodes, and Confirm writes scores and ticks
 * back and saves. Each node holds its element, so the trees are valid only for the document they
 * were filled from. In the two component sections a group's score is the sum of its ticked items,
 * kept up to date by adding differences to the ancestors; in the other three the root has a score
 * of its own. Export runs Confirm first, then builds the answer from the updated document.
 */
#include "Forms/Project/kvldAnswerSetAndExport.h"

#include "BusiModel/Foundation/kvldExamProject.h"
#include "BusiModel/Foundation/unCaGradeContent.h"
#include "BusiModel/Foundation/unCaLoadOrSavePrjResultData.h"
#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldTypedNumber.h"

#include <cmath>
#include <system_error>

namespace kvld {

namespace {

// Node texts read name, two spaces, this mark, score. SetScore looks for the mark to replace what
// follows it, so FillNode and SetScore must use the same one.
constexpr std::string_view kScoreMark = "分值";
// The section element has depth 0 and nodes below depth 3 are not added, so a tree shows the
// section and up to three levels under it.
constexpr int kShownLevels = 3;

std::string Attr(const TXmlNode& Node, std::string_view Name)
{
    std::string value;
    Node.GetAttribute(Name, value);
    return value;
}

// The score of an element whose Point is empty.
double DefaultScore(std::string_view Name)
{
    // The defaults of the five sections add up to 100: 10 + 10 + 20 + 20 + 40. Any other element
    // counts 1.
    if (Name == "FloorSetting" || Name == "WorkSpace")
        return 10;
    if (Name == "AxisNetDefine" || Name == "FarCompSumList")
        return 20;
    if (Name == "CompSumList")
        return 40;
    return 1;
}

// A partly ticked node counts as ticked, both in the totals and in the saved file.
bool Ticked(TScoreCheckState State) { return State != TScoreCheckState::Unchecked; }

// A plain file name: no folder part, nothing that leaves the project folder.
bool IsPlainFileName(std::string_view Name)
{
    return Name.find_first_of("/\\:") == std::string_view::npos && Name != "." && Name != "..";
}

} // namespace

int TScoreTree::Add(int Parent, std::string Text, TScoreCheckState State, TXmlNode Element)
{
    // A parent must be added before its children, so a child's index is always larger than its
    // parent's; SetNodeState relies on this. Adding can move the nodes in memory, so hold indices,
    // not references, across this call.
    const int index = Count();
    FNodes.push_back({std::move(Text), State, {0, Element}, Parent, {}});
    if (Parent >= 0)
        Node(Parent).FChildren.push_back(index);
    return index;
}

double TScoreTree::TickedLeafScore() const
{
    double sum = 0;
    // Groups are left out, as their scores would count their items twice. A leaf set to Partial is
    // left out as well.
    for (const TNode& node : FNodes)
        if (node.FChildren.empty() && node.FState == TScoreCheckState::Checked)
            sum += node.FData.Score;
    return sum;
}

const std::array<const char*, TAnswerSetAndExport::kSectionCount>& TAnswerSetAndExport::SectionNames()
{
    static const std::array<const char*, kSectionCount> names{"FloorSetting", "WorkSpace", "AxisNetDefine",
                                                              "CompSumList", "FarCompSumList"};
    return names;
}

const std::array<const char*, TAnswerSetAndExport::kSectionCount>& TAnswerSetAndExport::SectionCaptions()
{
    static const std::array<const char*, kSectionCount> captions{"楼层设置", "工作区域", "轴网定义", "构件小计",
                                                                 "构件汇总"};
    return captions;
}

TAnswerSetAndExport::TAnswerSetAndExport() : FScoreData(std::make_unique<TCaLoadOrSavePrjResultData>())
{
    FScoreData->SetWritePoints(true);
}

// Defined here because the header only declares the type that FScoreData points to, and deleting
// it needs the full definition.
TAnswerSetAndExport::~TAnswerSetAndExport() = default;

std::string TAnswerSetAndExport::ScoreText(double Score) { return FloatToStr(Score) + "分"; }

std::string TAnswerSetAndExport::TotalText(double Value) { return FloatToStr(Value) + "分"; }

void TAnswerSetAndExport::Show(const IExamProject& Project, const std::filesystem::path& ProjectFolder)
{
    // The project and folder must be set before LoadScoreFile, which uses both. The trees are
    // emptied before filling because FillNode appends.
    FProject = &Project;
    FProjectFolder = ProjectFolder;
    LoadScoreFile();
    for (TScoreTree& tree : FTrees)
        tree.Clear();
    FSelectedSection = FSelectedNode = -1;
    FillTrees();
}

void TAnswerSetAndExport::Close()
{
    // Texts, states and scores' places in the trees remain, but the elements are dropped. With
    // FProject null, Export does nothing until the next Show.
    for (TScoreTree& tree : FTrees)
        for (int i = 0; i < tree.Count(); ++i)
            tree.Node(i).FData = {};
    FProject = nullptr;
}

void TAnswerSetAndExport::LoadScoreFile()
{
    TCaLoadOrSavePrjResultData& data = *FScoreData;
    data.StudentID.clear();
    data.PrjType.clear();
    data.Degrees = TCaLoadOrSavePrjResultData::kDefaultDegrees;
    std::error_code error;
    if (!std::filesystem::exists(ScoreFile(), error)) {
        // Without a scoring file the document is built from the project alone, and the project's
        // name serves as its type.
        data.PrjType = FProject->GetName();
        BuildGradeContent(&data, true, true, *FProject, nullptr);
        return;
    }
    data.LoadFromFile(ScoreFile());
    // The project as it is now, with the ticks and scores of the file: items
    // added since the file was saved appear, items gone disappear.
    TCaLoadOrSavePrjResultData current;
    current.SetWritePoints(true);
    current.StudentID = data.StudentID;
    current.PrjType = data.PrjType;
    current.Degrees = data.Degrees;
    BuildGradeContent(&current, true, false, *FProject, &data);
    // The root attributes are copied out before the document is replaced below. NM and StudentID
    // are put back only if the file had them, so that no empty attributes appear; PrjType is
    // always written.
    const TXmlNode oldRoot = data.Document().Root();
    const bool hasNM = oldRoot.HasAttribute("NM");
    const bool hasStudent = oldRoot.HasAttribute("StudentID");
    const std::string nm = Attr(oldRoot, "NM");
    const std::string student = Attr(oldRoot, "StudentID");
    const std::string prjType = Attr(oldRoot, "PrjType");
    data.Document().LoadFromText(current.Document().SaveToText());
    TXmlNode root = data.Document().Root();
    if (hasNM)
        root.SetAttribute("NM", nm);
    if (hasStudent)
        root.SetAttribute("StudentID", student);
    root.SetAttribute("PrjType", prjType);
}

void TAnswerSetAndExport::FillTrees()
{
    const auto& names = SectionNames();
    for (const TXmlNode& child : FScoreData->Document().Root().Children()) {
        const std::string name = child.Name();
        for (int section = 0; section < kSectionCount; ++section) {
            if (name != names[static_cast<std::size_t>(section)])
                continue;
            std::string degree;
            // Only the two component sections supply the deviation grades. If they differ, the
            // section read last wins; if neither has any, FDegreeText keeps its former text.
            if (section >= kCompSumTab && child.GetAttribute("Degree", degree) && !SameText(degree, FDegreeText))
                FDegreeText = degree;
            FillTree(section, child);
        }
    }
    SetActiveTab(FActiveTab);
}

void TAnswerSetAndExport::FillTree(int Section, TXmlNode SectionElement)
{
    FSelectedSection = Section;
    // Each section filled moves the selection to its root, so after loading, the root of the last
    // section filled is selected.
    FSelectedNode = FillNode(Section, -1, SectionElement, 0);
}

int TAnswerSetAndExport::FillNode(int Section, int Parent, TXmlNode Element, int Depth)
{
    TScoreTree& tree = Tree(Section);
    const TScoreCheckState state = Attr(Element, "NDC") == "T" ? TScoreCheckState::Checked : TScoreCheckState::Unchecked;
    const int node = tree.Add(Parent, Attr(Element, "NM") + "  " + std::string(kScoreMark), state, Element);
    // The children are added before this node's score is set, because InitNodeScore sums up their
    // states and Point values.
    if (Depth < kShownLevels)
        for (const TXmlNode& child : Element.Children())
            FillNode(Section, node, child, Depth + 1);
    InitNodeScore(tree, node);
    return node;
}

void TAnswerSetAndExport::InitNodeScore(TScoreTree& Tree, int Node)
{
    TScoreTree::TNode& node = Tree.Node(Node);
    TXmlNode element = node.FData.Element;
    const std::string point = Attr(element, "Point");
    double score = point.empty() ? DefaultScore(element.Name()) : StrToFloat(point);
    const std::vector<TXmlNode> children = element.Children();
    // A component group takes the sum of its ticked children: with 5 ticked, 3 unticked and 2
    // ticked it gets 7. Writing the sum to Point lets the group above read it in turn. When the
    // sum is about zero, as for a group whose children lie below the shown depth, the group's own
    // or default score stays.
    if (InCompSection(element) && !children.empty()) {
        double sum = 0;
        for (std::size_t i = 0; i < children.size() && i < node.FChildren.size(); ++i) {
            double value = 0;
            if (Tree.Node(node.FChildren[i]).FState == TScoreCheckState::Checked &&
                TryStrToFloat(Attr(children[i], "Point"), value))
                sum += value;
        }
        if (std::abs(sum) > 0.001)
            score = sum;
        element.SetAttribute("Point", FloatToStr(score));
    }
    node.FData.Score = score;
    node.FText += ScoreText(score);
}

bool TAnswerSetAndExport::InCompSection(TXmlNode Element) const
{
    const std::string name = FScoreData->TopLevelNode(Element).Name();
    return name == "CompSumList" || name == "FarCompSumList";
}

void TAnswerSetAndExport::UpdateTotals()
{
    double given = 0;
    // The first three sections give the score of their root if it is ticked or partly ticked,
    // whatever their leaves hold. The component sections give the sum of their ticked leaves. The
    // tab total below uses the leaf sum for any tab.
    for (int section = 0; section < kSectionCount; ++section) {
        const TScoreTree& tree = Tree(section);
        if (section >= kCompSumTab)
            given += tree.TickedLeafScore();
        else if (tree.Count() > 0 && Ticked(tree.Node(0).FState))
            given += tree.Node(0).FData.Score;
    }
    FGivenTotal = given;
    FTabTotal = Tree(FActiveTab).TickedLeafScore();
}

void TAnswerSetAndExport::SetActiveTab(int Tab)
{
    // A tab out of range leaves the active one in place, but the totals are still recomputed.
    if (Tab >= 0 && Tab < kSectionCount)
        FActiveTab = Tab;
    UpdateTotals();
}

void TAnswerSetAndExport::Select(int Section, int Node)
{
    if (Section < 0 || Section >= kSectionCount || Node < 0 || Node >= Tree(Section).Count())
        return;
    FSelectedSection = Section;
    FSelectedNode = Node;
}

void TAnswerSetAndExport::SetScore(TScoreNodeData& Data, std::string& Text, double Score)
{
    Data.Score = Score;
    // The text up to and including the mark is kept, so "X  分值5分" with a new score of 8 becomes "X
    // 分值8分".
    const auto at = Text.find(kScoreMark);
    if (at != std::string::npos)
        Text = Text.substr(0, at + kScoreMark.size()) + ScoreText(Score);
}

void TAnswerSetAndExport::AddToAncestors(TScoreTree& Tree, int Node, bool StopAtUnticked, double Amount)
{
    // Amount is a difference, not a new score. With StopAtUnticked the climb ends at the first
    // unticked ancestor, leaving it and those above unchanged.
    for (int up = Tree.Node(Node).FParent; up >= 0; up = Tree.Node(up).FParent) {
        TScoreTree::TNode& ancestor = Tree.Node(up);
        if (StopAtUnticked && !Ticked(ancestor.FState))
            break;
        SetScore(ancestor.FData, ancestor.FText, ancestor.FData.Score + Amount);
    }
}

void TAnswerSetAndExport::ChangeState(int Section, int Node, TScoreCheckState State)
{
    TScoreTree& tree = Tree(Section);
    TScoreTree::TNode& node = tree.Node(Node);
    // Leaving early on an equal state keeps a score from being added twice. Only leaves move
    // scores: ticking an item of 5 under a group of 7 makes the group 12. A ticked group moves
    // nothing itself, since SetNodeState changes its items one by one.
    if (node.FState == State)
        return;
    if (Section >= kCompSumTab && node.FChildren.empty() && InCompSection(node.FData.Element) &&
        Ticked(node.FState) != Ticked(State))
        AddToAncestors(tree, Node, false, Ticked(State) ? node.FData.Score : -node.FData.Score);
    tree.Node(Node).FState = State;
}

void TAnswerSetAndExport::FollowChildren(TScoreTree& Tree, int Node)
{
    const auto& children = Tree.Node(Node).FChildren;
    if (children.empty())
        return;
    // A single partly ticked child rules out both all and none, so the parent becomes Partial. The
    // state is set directly, without ChangeState, because the leaves have already moved the
    // scores.
    bool all = true, none = true;
    for (const int child : children) {
        const TScoreCheckState state = Tree.Node(child).FState;
        all = all && state == TScoreCheckState::Checked;
        none = none && state == TScoreCheckState::Unchecked;
    }
    Tree.Node(Node).FState = all ? TScoreCheckState::Checked
                                 : (none ? TScoreCheckState::Unchecked : TScoreCheckState::Partial);
}

void TAnswerSetAndExport::ToggleNode(int Section, int Node)
{
    const bool checked = Tree(Section).Node(Node).FState == TScoreCheckState::Checked;
    SetNodeState(Section, Node, checked ? TScoreCheckState::Unchecked : TScoreCheckState::Checked);
}

void TAnswerSetAndExport::SetNodeState(int Section, int Node, TScoreCheckState State)
{
    TScoreTree& tree = Tree(Section);
    if (Node < 0 || Node >= tree.Count())
        return;
    // The node's subtree follows it: its nodes lie right after it in document
    // order, up to the first node that is not below it.
    ChangeState(Section, Node, State);
    if (State != TScoreCheckState::Partial)
        for (int i = Node + 1; i < tree.Count(); ++i) {
            // Climbs from node i until the index is no longer above Node. If 2 lies under 1, and 1
            // and 3 under 0, then for Node 1 the climb from 2 ends at 1 and is taken, while the
            // one from 3 ends at 0 and stops the loop.
            int up = tree.Node(i).FParent;
            while (up > Node)
                up = tree.Node(up).FParent;
            if (up != Node)
                break;
            ChangeState(Section, i, State);
        }
    // Going backwards settles children before their parents, so one pass is enough. A Partial set
    // on a group is replaced here by what its children say.
    for (int i = tree.Count() - 1; i >= 0; --i)
        FollowChildren(tree, i);
    UpdateTotals();
}

void TAnswerSetAndExport::EnterScore(std::string_view Text)
{
    double value = 0;
    if (!ReadTypedNumber(TrimText(Text), value))
        return;
    if (FSelectedSection >= 0 && FSelectedNode >= 0 && FSelectedNode < Tree(FSelectedSection).Count()) {
        TScoreTree& tree = Tree(FSelectedSection);
        TScoreTree::TNode& node = tree.Node(FSelectedNode);
        const bool inComp = InCompSection(node.FData.Element);
        // The document's children decide, not the tree's, so a component node whose children lie
        // below the shown depth also refuses a typed score.
        const bool group = !node.FData.Element.Children().empty();
        if (!(inComp && group)) {
            const double old = node.FData.Score;
            SetScore(node.FData, node.FText, value);
            // Ancestors get only the change: from 5 to 8 adds 3. An unticked item changes just
            // itself, and its score reaches the ancestors when it is ticked.
            if (inComp && Ticked(node.FState))
                AddToAncestors(tree, FSelectedNode, true, value - old);
        }
    }
    UpdateTotals();
}

std::string TAnswerSetAndExport::CheckDegrees(std::string_view Text)
{
    const std::string_view degrees = TrimText(Text);
    if (degrees.empty())
        return "误差等级不能为空!";
    // Each grade needs its percent sign and no semicolon may end the list: "3%;5.5%" passes, "3%;"
    // and "3" do not.
    static const TRegexMatch kPattern(R"(^(\d+(\.\d+)?\%)(\;\d+(\.\d+)?\%)*$)");
    if (!kPattern.Matches(degrees))
        return "误差等级设置有误,正确格式如：3%;5%;10%;15%";
    std::vector<std::string> items;
    SplitTextToList(degrees, ";", items);
    // Grades are compared as text, pair by pair, so "3%;5%;3%" is refused at its first and third
    // items.
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (SameText(items[i], items[j]))
                return "存在相同的误差范围,请重新设置!";
    return {};
}

void TAnswerSetAndExport::WriteScores()
{
    const std::string degrees(TrimText(FDegreeText));
    FScoreData->Degrees = degrees;
    for (TScoreTree& tree : FTrees)
        for (int i = 0; i < tree.Count(); ++i) {
            // Only elements shown in the trees are updated; deeper ones keep their attributes. A
            // partly ticked node is saved as "T" and so loads as Checked. Degree is replaced only
            // where the element already has one.
            const TScoreTree::TNode& node = tree.Node(i);
            TXmlNode element = node.FData.Element;
            element.SetAttribute("Point", FloatToStr(node.FData.Score));
            element.SetAttribute("NDC", Ticked(node.FState) ? "T" : "F");
            if (!Attr(element, "Degree").empty())
                element.SetAttribute("Degree", degrees);
        }
}

bool TAnswerSetAndExport::Confirm()
{
    std::error_code error;
    if (FProjectFolder.empty() || !std::filesystem::is_directory(FProjectFolder, error)) {
        ShowInformation("当前路径有误，请重新打开工程再尝试！");
        return false;
    }
    // The folder and the grades are checked before WriteScores, so a refusal leaves the document
    // and the file as they were.
    if (const std::string message = CheckDegrees(FDegreeText); !message.empty()) {
        ShowInformation(message);
        return false;
    }
    WriteScores();
    FScoreData->Document().Root().SetAttribute("NM", "评分内容");
    FScoreData->Document().SaveToFile(ScoreFile());
    return true;
}

bool TAnswerSetAndExport::Export()
{
    if (!FProject || FProjectFolder.empty())
        return false;
    std::error_code error;
    // The folder is created first because Confirm refuses one that does not exist.
    std::filesystem::create_directories(FProjectFolder, error);
    const std::string name = FExportName.empty() ? std::string("标准答案") : FExportName;
    // A bad name is refused before Confirm, so the scoring file is not saved for an export that
    // cannot go ahead.
    if (!IsPlainFileName(name)) {
        ShowInformation("导出文件名有误，请重新设置！");
        return false;
    }
    if (const std::string message = CheckDegrees(FDegreeText); !message.empty()) {
        ShowInformation(message);
        return false;
    }
    // Confirm has to come before the build below, which reads the scores and ticks from
    // FScoreData.
    if (!Confirm())
        return false;
    TCaLoadOrSavePrjResultData answer;
    answer.SetWritePoints(true);
    answer.Degrees = std::string(TrimText(FDegreeText));
    BuildGradeContent(&answer, false, false, *FProject, FScoreData.get());
    answer.Document().SaveToFile(FProjectFolder / (name + ".xml"));
    ShowInformation("答案导出成功！");
    return true;
}

} // namespace kvld
