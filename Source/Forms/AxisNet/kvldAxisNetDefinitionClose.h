#pragma once
// What closing "轴网定义" does with the nets as they stood when it loaded a
// sheet: the first net keeps its insertion offset (a move of it made in the
// dialog ends as a move of the sheet's axis origin), and when the nets or that
// offset changed the project is recalculated once.
#include <memory>

class TCaAxisNetList;
class TCaBaseAxisNetListMemenTo;
class TCaBluePrint;
class TCaProject;

namespace kvld {

class TAxisNetDefinitionSnapshot {
public:
    TAxisNetDefinitionSnapshot();
    ~TAxisNetDefinitionSnapshot();
    TAxisNetDefinitionSnapshot(const TAxisNetDefinitionSnapshot&) = delete;
    TAxisNetDefinitionSnapshot& operator=(const TAxisNetDefinitionSnapshot&) = delete;

    // The list's state now, kept outside the undo pages.
    void Take(TCaAxisNetList& List);
    void Forget() { FTaken = false; }
    bool Taken() const { return FTaken; }

    // The count of nets, or a net's intersection points, differ from the
    // snapshot's.
    bool NetsChanged(TCaAxisNetList& List) const;
    // The first net back at its snapshot's insertion offset, every other net
    // and the list's insertion point shifted with it, the sheet's axis origin
    // moved against it; true when the first net had moved.
    bool KeepFirstNetInPlace(TCaAxisNetList& List, TCaBluePrint* Sheet) const;
    // Both of the above in one step, then, when anything changed, the
    // project's recalculation under "正在计算工程，请稍候....". The snapshot is
    // used up; true when the project was recalculated.
    bool Close(TCaProject& Project, TCaAxisNetList& List, TCaBluePrint* Sheet);

private:
    std::unique_ptr<TCaBaseAxisNetListMemenTo> FSnapshot;
    bool FTaken = false;
};

} // namespace kvld
