#pragma once
// The hoop steel rows a steel arrangement contributes: name, length and count
// formulas and the steel code ("外侧箍筋", ..., "8002").
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <string>
#include <string_view>
#include <vector>

struct TCaParamShapeSteelRow {
    std::string Name;
    std::string LengthFormula;
    std::string CountFormula;
    std::string Code;
    friend bool operator==(const TCaParamShapeSteelRow&, const TCaParamShapeSteelRow&) = default;
};

class TCaParamShapeSteelList : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaParamShapeSteelList, TCaPersistentBaseItem)

public:
    void AddSteel(std::string_view Name, std::string_view LengthFormula, std::string_view CountFormula,
                  std::string_view Code);
    // The rows of First, then those of Second.
    void TakeRowsOf(const TCaParamShapeSteelList& First, const TCaParamShapeSteelList& Second);
    void Clear() { FRows.clear(); }
    void Assign(TObject* Source) override;
    int Count() const { return static_cast<int>(FRows.size()); }
    const TCaParamShapeSteelRow& Row(int Index) const { return FRows.at(Index); }

    // <ShapeSteelList><SSR NM LF CF CD/>...</ShapeSteelList>
    std::string GetElementName() override { return "ShapeSteelList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    std::vector<TCaParamShapeSteelRow> FRows;
};
