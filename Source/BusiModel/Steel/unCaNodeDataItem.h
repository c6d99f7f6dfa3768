#pragma once
// One variant of a reinforcement node as the node settings database holds it:
// its drawing, description and formula, and whether its bars anchor or are
// welded. The node settings page offers these variants for a node.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <string>
#include <string_view>

class TCaNodeDataItem : public TCaBaseItem {
    KVLD_CLASS(TCaNodeDataItem, TCaBaseItem)

public:
    TCaNodeDataItem() = default;

    std::string GetNodeIndex() const { return FNodeIndex; }
    void SetNodeIndex(std::string_view Value) { FNodeIndex = Value; }
    std::string GetNodeName() const { return FNodeName; }
    void SetNodeName(std::string_view Value) { FNodeName = Value; }
    // The drawing; empty until a picture is read into it.
    const kvld::TBitmap32& GetNodePicture() const { return FNodePicture; }
    kvld::TBitmap32& NodePicture() { return FNodePicture; }
    std::string GetNodeDescribe() const { return FNodeDescribe; }
    void SetNodeDescribe(std::string_view Value) { FNodeDescribe = Value; }
    std::string GetNodeFormula() const { return FNodeFormula; }
    void SetNodeFormula(std::string_view Value) { FNodeFormula = Value; }
    bool GetIsAnchor() const { return FIsAnchor; }
    void SetIsAnchor(bool Value) { FIsAnchor = Value; }
    bool GetIsBlended() const { return FIsBlended; }
    void SetIsBlended(bool Value) { FIsBlended = Value; }
    std::string GetPicNo() const { return FPicNo; }
    void SetPicNo(std::string_view Value) { FPicNo = Value; }

private:
    std::string FNodeIndex;
    std::string FNodeName;
    kvld::TBitmap32 FNodePicture;
    std::string FNodeDescribe;
    std::string FNodeFormula;
    bool FIsAnchor = false;
    bool FIsBlended = false;
    std::string FPicNo;
};
