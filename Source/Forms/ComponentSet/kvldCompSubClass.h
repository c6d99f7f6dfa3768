#pragma once
// What the chooser "选择宿主构件小类" decides: the tick tree of disciplines,
// categories and sub-classes of the system library's catalogue, narrowed by a
// filter, ticked with the hosts a parasitic library component records, and
// the host list "确定" writes back (discipline, category, sub-class per host). The
// widget (TfrmCompSubClass) shows it.
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaSimpleCompBusiType;

namespace kvld {

class TCompSubClass {
public:
    struct TNode {
        std::string Text;
        bool Checked = false;
        std::vector<TNode> Children;
    };

    // False for a missing component or catalogue; else the tree without a
    // filter, and true when it has a node (the caller shows the dialog only then).
    bool Setup(TCaBaseComponent* Component, const TCaSimpleCompBusiType* Kinds);
    // Rebuilt from the recorded hosts: ticks since the last "确定" are lost.
    void Build(std::string_view Filter);
    std::vector<TNode>& Tree() { return FTree; }
    // "确定": the host list becomes the ticked sub-classes in tree order.
    void Ok();

private:
    TCaBaseComponent* FComponent = nullptr;
    const TCaSimpleCompBusiType* FKinds = nullptr;
    std::vector<TNode> FTree;
};

} // namespace kvld
