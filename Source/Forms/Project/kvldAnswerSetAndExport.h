#pragma once
// What the dialog "标准答案设置与导出" does without its widgets: the five check
// trees of the grading document with their scores, the totals given out, the
// deviation grades, and saving the scoring file "评分内容.xml" and exporting the
// standard answer.
#include "Library/Xml/kvldXmlNode.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {
class IExamProject;
}

class TCaLoadOrSavePrjResultData;

// The record of one tree node: its score and the element it shows.
struct TScoreNodeData {
    double Score = 0;
    kvld::TXmlNode Element;
};

namespace kvld {

enum class TScoreCheckState { Unchecked, Checked, Partial };

// One three-state check tree of the dialog: nodes in document order (a parent
// before its children), each with its text, state and record.
class TScoreTree {
public:
    struct TNode {
        std::string FText;
        TScoreCheckState FState = TScoreCheckState::Unchecked;
        TScoreNodeData FData;
        int FParent = -1;
        std::vector<int> FChildren;
    };

    int Add(int Parent, std::string Text, TScoreCheckState State, kvld::TXmlNode Element);
    void Clear() { FNodes.clear(); }
    int Count() const { return static_cast<int>(FNodes.size()); }
    TNode& Node(int Index) { return FNodes.at(static_cast<std::size_t>(Index)); }
    const TNode& Node(int Index) const { return FNodes.at(static_cast<std::size_t>(Index)); }
    bool IsLeaf(int Index) const { return Node(Index).FChildren.empty(); }
    // The sum of the scores of the leaves in the ticked state.
    double TickedLeafScore() const;

private:
    std::vector<TNode> FNodes;
};

class TAnswerSetAndExport {
public:
    static constexpr int kSectionCount = 5;
    static constexpr int kCompSumTab = 3;
    // The section element shown in each tree, in tab order.
    static const std::array<const char*, kSectionCount>& SectionNames();
    static const std::array<const char*, kSectionCount>& SectionCaptions();
    static const char* ScoreFileName() { return "评分内容.xml"; }

    TAnswerSetAndExport();
    ~TAnswerSetAndExport();
    TAnswerSetAndExport(const TAnswerSetAndExport&) = delete;
    TAnswerSetAndExport& operator=(const TAnswerSetAndExport&) = delete;

    TCaLoadOrSavePrjResultData& ScoreData() { return *FScoreData; }

    // Rebuilds everything from the project and its scoring file (the project
    // folder's "评分内容.xml"): loads the file, fills the five trees and
    // recomputes the totals. Project must outlive the next Close. Raises
    // EConvertError for a score in the file that is no number.
    void Show(const IExamProject& Project, const std::filesystem::path& ProjectFolder);
    // Releases the node records (the dialog closes).
    void Close();

    TScoreTree& Tree(int Section) { return FTrees.at(static_cast<std::size_t>(Section)); }
    const TScoreTree& Tree(int Section) const { return FTrees.at(static_cast<std::size_t>(Section)); }

    int ActiveTab() const { return FActiveTab; }
    void SetActiveTab(int Tab);
    void Select(int Section, int Node);
    int SelectedSection() const { return FSelectedSection; }
    int SelectedNode() const { return FSelectedNode; }

    // A click on a node's check box: the node and everything below it take the
    // new state (a partly ticked node becomes ticked), the ancestors follow
    // their children, the component sections move their items' scores into the
    // ancestors, and the totals are recomputed.
    void ToggleNode(int Section, int Node);
    void SetNodeState(int Section, int Node, TScoreCheckState State);

    // Enter in the score box: the selected node takes the number (a component
    // group keeps the sum of its items). A text that is no number is reported
    // and changes nothing.
    void EnterScore(std::string_view Text);

    double GivenTotal() const { return FGivenTotal; }
    double TabTotal() const { return FTabTotal; }
    // A total as the labels show it: the number followed by "分".
    static std::string TotalText(double Value);
    // The score as a node shows it: shortest general form, then "分".
    static std::string ScoreText(double Score);

    // The deviation-grade box and the export file name box.
    std::string FDegreeText;
    std::string FExportName;
    // The message for bad deviation grades; empty when they are valid.
    static std::string CheckDegrees(std::string_view Text);

    // "确定": writes the scores and saves the scoring file; false (the dialog
    // stays) after a message.
    bool Confirm();
    // "导出": saves the scoring file as "确定" does, then writes the standard
    // answer (the export name + ".xml", "标准答案.xml" without one) into the
    // project folder. True when the dialog is to close.
    bool Export();

private:
    void LoadScoreFile();
    void FillTrees();
    void FillTree(int Section, kvld::TXmlNode SectionElement);
    int FillNode(int Section, int Parent, kvld::TXmlNode Element, int Depth);
    void InitNodeScore(TScoreTree& Tree, int Node);
    void UpdateTotals();
    void AddToAncestors(TScoreTree& Tree, int Node, bool StopAtUnticked, double Amount);
    void SetScore(TScoreNodeData& Data, std::string& Text, double Score);
    void ChangeState(int Section, int Node, TScoreCheckState State);
    void FollowChildren(TScoreTree& Tree, int Node);
    bool InCompSection(kvld::TXmlNode Element) const;
    void WriteScores();
    std::filesystem::path ScoreFile() const { return FProjectFolder / ScoreFileName(); }

    std::unique_ptr<TCaLoadOrSavePrjResultData> FScoreData;
    std::array<TScoreTree, kSectionCount> FTrees;
    const IExamProject* FProject = nullptr;
    std::filesystem::path FProjectFolder;
    int FActiveTab = kCompSumTab;
    int FSelectedSection = -1;
    int FSelectedNode = -1;
    double FGivenTotal = 0;
    double FTabTotal = 0;
};

} // namespace kvld
