#pragma once
// Atlas drawings and atlases of the parametric input's tests: a DXF whose
// texts carry handles on named layers, and atlas parameters and steel entries
// bound to such handles.
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Params/unCaBaseAtlas.h"
#include "BusiModel/Params/unCaInputCompSteelInfo.h"
#include "Platform/Core/kvldClassInfo.h"
#include "Platform/Core/kvldEncoding.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kvld::test {

struct TAtlasText {
    std::uint64_t Handle;
    std::string Layer;
    std::string Text;
    double X;
    double Y;
};

// A drawing of AutoCAD 2000 (GBK texts and layer names): the texts, 10 high,
// and a frame line from (0, 0) to (400, 300) on layer "框".
inline std::string AtlasDrawing(const std::vector<TAtlasText>& Texts)
{
    cad::test::TDxfWriter w;
    w(0, "SECTION")(2, "HEADER")(9, "$ACADVER")(1, "AC1015")(9, "$DWGCODEPAGE")(3, "ANSI_936")(0, "ENDSEC");
    w(0, "SECTION")(2, "ENTITIES");
    w.Line(Utf8ToGbk("框"), 0, 0, 400, 300);
    for (const TAtlasText& t : Texts) {
        char handle[24];
        std::snprintf(handle, sizeof handle, "%llX", static_cast<unsigned long long>(t.Handle));
        w(0, "TEXT")(5, handle)(8, Utf8ToGbk(t.Layer))(10, t.X)(20, t.Y)(30, 0.0)(40, 10.0)(1, Utf8ToGbk(t.Text));
    }
    w(0, "ENDSEC")(0, "EOF");
    return w.Text();
}

inline TCaAtlasParam& AddAtlasParam(TCaBaseAtlas& Atlas, const char* Name, const char* Value, int Handle)
{
    auto param = MakeObject<TCaAtlasParam>();
    param->SetOwner(&Atlas.GetAtlasParamList());
    param->SetName(Name);
    param->SetValueText(Value);
    param->SetCadHandle(Handle);
    TCaAtlasParam& added = *param;
    Atlas.GetAtlasParamList().Add(param.release());
    return added;
}

inline TCaInputCompSteelInfo& AddAtlasSteel(TCaBaseAtlas& Atlas, const char* Code, const char* Value,
                                            const char* Handle)
{
    auto row = MakeObject<TCaInputCompSteelInfo>();
    row->SetOwner(&Atlas.GetSteelInfoList());
    row->SetSteelCode(Code);
    row->SetSteelInfo(Value);
    row->SetCadHandle(Handle);
    TCaInputCompSteelInfo& added = *row;
    Atlas.GetSteelInfoList().Add(row.release());
    return added;
}

} // namespace kvld::test
