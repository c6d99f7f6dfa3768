#pragma once
// What the atlas chooser "图集" does without its widgets: the tree of the
// atlases of a hand-entered component's sub-class, the picture of the atlas
// clicked, and copying the chosen atlas into the component.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TCaAtlasStore;
class TCaBaseAtlas;
class TCaManualInputComp;

namespace kvld {

class TAtlasChooser {
public:
    struct TNode {
        std::string FText;
        // nullptr for the sub-class node.
        TCaBaseAtlas* FAtlas = nullptr;
        int FParent = -1;
    };

    // Remembers the component and lists the atlases of Store (none: an empty
    // tree) whose category is the component's sub-class, in store order, below
    // one node named after the sub-class.
    void LoadAtlases(TCaManualInputComp* Component, const TCaAtlasStore* Store);
    const std::vector<TNode>& Nodes() const { return FNodes; }
    // The children of a node (-1: the root nodes), in order.
    std::vector<int> Children(int Parent) const;
    // The first node in tree order whose text is Text exactly; -1 when none.
    int FindNode(std::string_view Text) const;

    // A click on a node (-1: none): an atlas node's atlas becomes the chosen
    // one and its picture file is answered; a missing file is reported
    // ("图形文件丢失") and answers an empty path, the atlas staying chosen. Any
    // other node chooses none.
    std::filesystem::path Click(int Node);
    // The picture file of an atlas: "系统数据\图集\图形文件\" + its file name,
    // a DWG name read as the DXF of the same name.
    static std::filesystem::path PictureFile(const TCaBaseAtlas& Atlas);

    // "确定": with a component and a chosen atlas, the component's atlas takes
    // over the chosen one and its steel takes the atlas's category.
    void Confirm();

    TCaBaseAtlas* GetChosenAtlas() const { return FChosenAtlas; }
    TCaManualInputComp* GetComponent() const { return FComponent; }

private:
    int FindBelow(int Parent, std::string_view Text) const;

    TCaBaseAtlas* FChosenAtlas = nullptr;
    TCaManualInputComp* FComponent = nullptr;
    std::vector<TNode> FNodes;
};

} // namespace kvld
