#pragma once
// What "批量删除图纸" decides, without its widgets: the tree of drawings by
// kind under "所有图纸", and the deletion of the ticked ones with their files
// (once no drawing uses them and the project was saved), which cannot be undone.
#include <functional>
#include <string>
#include <vector>

class TCaBluePrint;
class TCaProject;

namespace kvld {

class TDeleteBatchOfBluePrints {
public:
    struct TKindNode {
        std::string FText;
        std::vector<TCaBluePrint*> FDrawings;
    };

    // False without a project or without drawings; else the tree is filled.
    bool LoadProject(TCaProject* Project);
    // The level-1 nodes under "所有图纸", in order of first appearance.
    const std::vector<TKindNode>& Kinds() const { return FKinds; }
    // A deleted drawing shared its file with the current one.
    bool GetRedisplayCurrent() const { return FRedisplayCurrent; }

    // "确定" with the ticked drawings: true when the dialog closes.
    bool Delete(const std::vector<TCaBluePrint*>& Ticked);

    // Each drawing before it goes: the board forgets it when it shows it.
    std::function<void(TCaBluePrint*)> OnForgetDrawing;

private:
    TCaProject* FProject = nullptr;
    std::vector<TKindNode> FKinds;
    bool FRedisplayCurrent = false;
};

} // namespace kvld
