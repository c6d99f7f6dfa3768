#pragma once
// What the page "节点设置" decides, without its widgets: the project's node
// settings of one component kind at a time, each node's construction chosen
// from the variants of the node settings database ("选择节点构造图"), and the
// restore of a kind from the shipped defaults. Also the logic of the picture
// dialog: which variant is current and what its choice writes.
#include "Forms/Settings/kvldSteelSettingPages.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaNodeDataItem;
class TCaNodeSettingList;
class TCaNodeSettingParam;

namespace kvld {

class TBitmap32;

// A component kind of the toolbar: radio button, action, caption, kind code.
struct TNodeKind {
    const char* FRadio;
    const char* FAction;
    const char* FCaption;
    const char* FCode;
};
const std::array<TNodeKind, 9>& NodeKinds();

using TNodeVariants = std::vector<std::unique_ptr<TCaNodeDataItem>>;

// What a chosen variant writes into the node setting.
struct TChosenNode {
    std::string FNodeIndex;
    std::string FNodeFormula;
    std::string FNodeName;
    std::string FPicNo;
    std::string FIsAnchor;
    std::string FIsBlended;
    // Whether a variant has the current number: "确定" pressed before any
    // picture was picked (a setting whose number no variant has) matches none.
    bool FFound = false;
};

// "选择节点构造图": the variants in list order, one of them current by its number.
class TSelNodePicture {
public:
    // Keeps the list (it must outlive the dialog's use) and makes Number current.
    void ShowPictures(const TNodeVariants& Variants, int Number);
    // The pictures handed to the picture grid, in list order.
    const std::vector<TBitmap32*>& Pictures() const { return FPictures; }
    int Number() const { return FNumber; }
    // The 0-based position the grid selects.
    int SelectedPosition() const { return FNumber - 1; }
    // A click on the picture at Position (0-based).
    void Click(int Position) { FNumber = Position + 1; }
    // The description of the variant whose number is current; empty when none.
    std::string Description() const;
    // The variant whose number is current; empty formula and name when none.
    TChosenNode GetChosenNode() const;

private:
    const TCaNodeDataItem* Current() const;

    const TNodeVariants* FVariants = nullptr;
    std::vector<TBitmap32*> FPictures;
    int FNumber = 1;
};

// The modal choice among a node's variants: true with the choice on OK.
class INodePictureChooser {
public:
    virtual bool Choose(const TNodeVariants& Variants, int Number, TChosenNode& Chosen) = 0;

protected:
    ~INodePictureChooser() = default;
};

class TNodeSettingPage : public TSteelSettingPage {
public:
    TNodeSettingPage();

    void BindList(const std::filesystem::path& File, TCaNodeSettingList* List);
    TCaNodeSettingList* List() const;
    // The kind code shown, one value for every page of the run; "QZ" first.
    static const std::string& KindCode();
    void SetKindCode(std::string_view Code);
    TCaNodeSettingParam* GetRowSetting(int Row) const;

    // Only the picture cell opens, and only on a node that may change.
    bool CanEdit(int Row, std::string_view Field) const;
    // The node cannot be changed (IsEnable "F"): its picture cell is grey.
    bool IsDisabled(int Row) const;
    // The chosen construction differs from the default (shown blue).
    bool IsChanged(int Row) const;

    // Every variant of the node from the node settings database, in its order.
    static void LoadNodePictures(std::string_view NodeName, TNodeVariants& List);
    // The ellipsis of a row's picture cell: the node's variants offered; the
    // choice written into the setting. False when nothing changed.
    bool ChooseNodePicture(int Row, INodePictureChooser& Chooser);
    // Asked; the rows of the current kind replaced by the shipped ones.
    bool RestoreDefaults(const std::filesystem::path& DefaultFile);
};

} // namespace kvld
