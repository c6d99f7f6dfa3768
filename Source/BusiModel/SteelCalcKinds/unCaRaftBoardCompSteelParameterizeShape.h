#pragma once
// The shapes of the three raft bar kinds drawn on a raft ("筏板主筋",
// "筏板负筋", "跨筏板主筋"): no outline, only the steel parameters a bar
// component of that kind starts with (its notation, label lengths, bends,
// anchorage and lap values), offered to components of category "基础工程"
// whose sub-class is the kind word.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <string>

class TCaRaftBoardCompSteelParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaRaftBoardCompSteelParameterizeShape, TCaListParameterizeShape)

public:
    TCaRaftBoardCompSteelParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitSteelParams() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};

class TCaRaftBoardCompBearingSteelParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaRaftBoardCompBearingSteelParameterizeShape, TCaListParameterizeShape)

public:
    TCaRaftBoardCompBearingSteelParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitSteelParams() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};

class TCaSpanRaftBoardCompSteelParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaSpanRaftBoardCompSteelParameterizeShape, TCaListParameterizeShape)

public:
    TCaSpanRaftBoardCompSteelParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitSteelParams() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};

// The three shapes in the parameterized shape factory (again is harmless).
void RegisterRaftBoardSteelShapeClasses();
void UnregisterRaftBoardSteelShapeClasses();
