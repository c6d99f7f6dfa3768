#pragma once
// What the vertical deduction run asks of the project: its drawing sheets in
// list order, each with its placed shapes in list order, and the flagging of
// every component as calculated once the run is done. The project and the
// sheets implement these, as their classes lie above the rules.
class TObject;

namespace kvld {

class IVerticalDeductionSheet {
public:
    // The placed shapes (each offering IDeductionShape); nullptr for an entry
    // that cannot be resolved.
    virtual int GetShapeCount() = 0;
    virtual TObject* GetShape(int Index) = 0;

protected:
    ~IVerticalDeductionSheet() = default;
};

class IVerticalDeductionProject {
public:
    // The sheets (each offering IVerticalDeductionSheet).
    virtual int GetBluePrintCount() = 0;
    virtual TObject* GetBluePrint(int Index) = 0;
    // Every component of the component list gets its calculation flags set,
    // and every sheet component is flagged as calculated, which also sets its
    // vertical-deduction flag.
    virtual void SetAllComponentsCalculated() = 0;

protected:
    ~IVerticalDeductionProject() = default;
};

} // namespace kvld
