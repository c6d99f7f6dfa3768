#pragma once
// "识别板受力筋" on an imported CAD slab plan: the user picks a main-bar
// polyline and a label (each pick takes the entity's whole layer), a right
// click asks whether to generate, and every recognised bar becomes a
// "板受力筋" shape over the outline of the placed slabs it lies in, a span
// bar a "跨板受力筋" shape over the slab it spans.
#include "BusiModel/Commands/SlabSteel/unCaBoardCompSteelBaseCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBoardSupportSteelDistinguish;
class TCaComponentSet;
class TCaDigitizerShape;
class TCaMultiPolygonList;
class TCaSysComponentSet;

class TCaBoardSupporSteelDistinguishCommand : public TCaBoardCompSteelBaseCommand {
    KVLD_CLASS(TCaBoardSupporSteelDistinguishCommand, TCaBoardCompSteelBaseCommand)

public:
    static constexpr const char* kBarSubClass = "板受力筋";
    static constexpr const char* kSpanSubClass = "跨板受力筋";
    static constexpr const char* kBarShapeClass = "TCaBoardCompSteelParameterizeShape";
    static constexpr const char* kSpanShapeClass = "TCaSpanBoardCompSteelParameterizeShape";
    static constexpr const char* kHintFirst = "请选择CAD图纸上板受力筋线及标注";
    static constexpr const char* kHintMore = "左键继续选择CAD图纸上板受力筋线及标注/右键生成板受力筋";
    static constexpr const char* kNoSlab = "您好，本图纸还未布置板；请先布置板！";
    static constexpr const char* kPickInWorkArea = "请在当前工作区域进行拾取！";
    static constexpr const char* kPickBarAndTexts = "请选择板受力筋线及标注！";
    static constexpr const char* kIncompleteTable = "请先输入完整的受力筋未注明信息！";
    static constexpr const char* kNothingPicked = "当前未拾取板受力筋线及标识，是否继续拾取？";
    static constexpr const char* kNoLabelPicked = "当前未拾取板受力筋标识，是否继续拾取？";
    static constexpr const char* kGenerate = "是否自动生成已识别的板受力筋？";
    static constexpr const char* kGenerating = "正在生成板受力筋，请稍候....";

    TCaBoardSupporSteelDistinguishCommand();
    ~TCaBoardSupporSteelDistinguishCommand() override;

    bool DoExecute() override;
    bool DoStart() override;
    bool DoFinish() override;
    std::string GetPickHint() override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void LoadInfoRows() override;
    TCaCADDistinguishBase* GetEngine() override;
    TCaBoardSupportSteelDistinguish& Engine() const { return *FEngine; }

    static bool IsTableCode(std::string_view Text);
    bool PickBar(const TCaImagePoint& ImagePoint) override;
    // Whether a sheet of the current sheet's floor holds a placed slab.
    bool HasSlabs() const;
    // The placed slabs the model segment touches; with Span only those out of
    // which one of its ends reaches more than 50 and less than 1100.
    bool CollectTouchedSlabs(const GLineSeg& Segment, bool Span);
    // The touched slabs' polygons joined; true when they make one region.
    bool MergeTouchedSlabs(const GLineSeg& Segment, TCaMultiPolygonList& Region, bool Span);
    const std::vector<TCaDigitizerShape*>& GetSlabShapes() const { return FSlabShapes; }
    GLineSeg ToModelSegment(const GLineSeg& Cad) const;
    GLineEquation ModelLineOf(const GLineSeg& Cad) const;
    // 0: the first polygons' outer loops are the same loop; 1: a vertex of
    // the cross loop lies outside the main one; -1: all lie inside or on it.
    static int SlabRelation(const TCaMultiPolygonList& Cross, const TCaMultiPolygonList& Main);
    TCaComponentSet* FindOrCreateSet(const char* SubClass, const char* ShapeClass, const std::string* Category,
                                     const std::string& Notation);
    bool CreateBar(const GLineEquation& Line, const std::string& Notation, const TCaMultiPolygonList& Region,
                   const char* ShapeClass, const std::string& Category);
    bool CreateSpanBar(const GLineEquation& Line, const std::string& Notation, const TCaMultiPolygonList& Region,
                       const char* ShapeClass, const std::string& RightLabel, const std::string& LeftLabel);

protected:
    std::string HiddenScope() const override { return "F"; }

private:
    void GenerateResults();
    // A new shape of the set on the current sheet with the region's
    // vertices; nullptr when none came.
    TCaDigitizerShape* StartShapeOver(TCaComponentSet& Set, const TCaMultiPolygonList& Region);

    std::unique_ptr<TCaBoardSupportSteelDistinguish> FEngine;
    std::vector<TCaDigitizerShape*> FSlabShapes;
};
