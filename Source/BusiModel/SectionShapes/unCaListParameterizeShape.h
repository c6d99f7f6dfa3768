#pragma once
// A parameterized shape with its lists: input parameters, results, digitizer-
// shape, steel and hoop parameters, outline and peg points as expressions, the
// sketch, categories and extend areas. It evaluates all of them once per change,
// resolves the scopes of their expressions (JD the base point, pm its
// parameters, gj the owning component) and is stored as the element "PS".
//
// It owns its lists on the ordinary heap, so it does not live in the undo
// pages: a page image would not hold what it owns.
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Expression/unCaExprTransHandlerIntf.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Foundation/unCaStorageOper.h"
#include "BusiModel/Geometry/unCaBaseShape.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/ParamShapes/unCaSectionSteelParamsIntf.h"
#include "BusiModel/Params/unCaParameterizeShapeIntf.h"
#include "BusiModel/Params/unCaSyncParamListsIntf.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"
#include "Platform/Graphics/kvldColorConvert.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaParameterizeShapeParamList;
class TCaParameterizeShapeParam;
class TCaParameterizePointList;
class TCaCompDigShapeParamList;
class TCaCompSteelParamList;
class TCaCompHoopSteelParamList;
class TCaParamDrawingList;
class TCaBaseParamDrawing;
class TCaParameterizeCategoryList;
class TCaParamExtendAreaList;
class TCaCustomLabelLineList;
class TCaCustomLabelLine;
class TCaComponent;
class TCaPointList;
class ICaBluePrint;
namespace kvld {
struct TShapePointDef;
class TBitmap32;
struct TViewTransform;
struct TGPointF;
}

// Bounds of an outline in single precision.
struct TCaShapeBounds {
    float MinX = 0;
    float MinY = 0;
    float MaxX = 0;
    float MaxY = 0;
};

class TCaListParameterizeShape : public TCaBaseParameterizeShape,
                                 public ICaScript,
                                 public ICaShapeCategory,
                                 public ICaParameterizeShape,
                                 public ICaStorageItem,
                                 public ICaExprTransHandler,
                                 public ICaComponentParameterizeShape,
                                 public ICaCustomParamPointsOwner,
                                 public ICaSectionSteelParams,
                                 public ICaShapeParamSection,
                                 public ICaSyncParamLists {
    KVLD_CLASS(TCaListParameterizeShape, TCaBaseParameterizeShape)
    KVLD_NEED_UNDO_REDO(false)

public:
    TCaListParameterizeShape();
    ~TCaListParameterizeShape() override;

    TObject* GetSelfObject() override { return this; }

    // Run once after construction by the factory function: InitSteelParams.
    void AfterConstruction();
    // A fresh shape that is not read from a file: InitParams, InitDrawing,
    // InitCategories, in that order.
    void InitNewShape();

    // ---- Declaring (what the concrete shapes fill) ----
    virtual bool InitParams() { return true; }
    virtual bool InitSteelParams() { return true; }
    virtual bool InitDrawing() { return true; }
    virtual void InitCategories() {}
    // Draws the example sketch onto the picture; the base draws nothing.
    virtual bool DrawExample(kvld::TBitmap32& /*Picture*/) { return true; }
    virtual void SetStepCount(int /*Count*/) {}
    std::string GetSizeText() const override { return {}; }
    // The compact section text ("300*500") by which two spans are found to
    // have the same section; empty in the base.
    virtual std::string GetSectionKeyText() const { return {}; }
    // The file name in a shape folder: the GUID of the storage data followed by
    // the shape-file extension in the base.
    virtual std::string GetStorageFileName() const;
    // A component definition that takes the shape hands it its category,
    // sub-class and special code; nothing in the base.
    virtual void AdaptToCategory(std::string_view /*Category*/, std::string_view /*SubClass*/,
                                 std::string_view /*Code*/)
    {
    }
    void SetCategory(std::string_view Category, std::string_view SubClass, std::string_view Code) override
    {
        AdaptToCategory(Category, SubClass, Code);
    }
    virtual void AfterLoad() {}
    // The bar pairs of a section's line hoops from its long-bar layout, asked by
    // the steel shape manager; nothing in the base.
    virtual void DeriveLongSteelTexts(TObject* /*Steel*/, std::vector<std::string>& /*Texts*/) {}

    // ---- Fields ----
    const std::string& GetStretchSteelExpr() const { return FStretchSteelExpr; }
    void SetStretchSteelExpr(std::string_view Value) { FStretchSteelExpr = Value; }
    // "系统", "自定义", "无", or empty for any other kind.
    std::string GetTypeName() const;
    double GetBasePointX() const { return FBasePointX; }
    double GetBasePointY() const { return FBasePointY; }
    void SetBasePoint(double X, double Y);
    // The base point := insertion point + offset.
    void SetInsertPoint(double X, double Y);
    void GetInsertPoint(double& X, double& Y) const;
    double GetAngle() const { return FAngle; }
    void SetAngle(double Value) { FAngle = Value; }
    bool GetIWWW() const { return FIWWW; }
    void SetIWWW(bool Value) { FIWWW = Value; }
    double GetOffsetX() const { return FOffsetX; }
    double GetOffsetY() const { return FOffsetY; }
    bool GetInCalculation() const { return FInCalculation; }
    void SetCalculated(bool Value) { FCalculated = Value; }

    TCaParameterizeShapeParamList* GetShapeParamList() const { return FShapeParamList.get(); }
    TCaCompDigShapeParamList* GetDigShapeParamList() const { return FDigShapeParamList.get(); }
    TCaCompSteelParamList* GetSteelParamList() const { return FSteelParamList.get(); }
    // ICaSyncParamLists (unCaListParameterizeShapeSync.cpp).
    TCaCompParam* FindSameKindParam(const TCaCompParam& Param) override;
    TCaParameterizeShapeParam* FindSameKindShapeParam(const TCaParameterizeShapeParam& Param) override;
    // ICaSectionSteelParams: the bars of the component read them.
    TCaCompSteelParamList* GetSectionSteelParams() const override { return FSteelParamList.get(); }
    TCaCompHoopSteelParamList* GetHoopSteelParamList() const { return FHoopSteelParamList.get(); }
    TCaCompHoopSteelParamList* GetSectionHoopSteelParams() const override { return FHoopSteelParamList.get(); }
    TCaParameterizeShapeParamList* GetShapeResultList() override { return FShapeResultList.get(); }
    TCaParameterizePointList* GetOutlinePointList() const { return FOutlinePointList.get(); }
    TCaParameterizePointList* GetPegPointList() const { return FPegPointList.get(); }
    TCaParamDrawingList* GetDrawingList() const { return FDrawingList.get(); }
    TCaParameterizeCategoryList* GetCategoryList() const { return FCategoryList.get(); }
    TCaParamExtendAreaList* GetExtendAreaList() const { return FExtendAreaList.get(); }
    // The editable vertices made from the outline (stored as PLFSS).
    TCaCustomParamPointList* GetCustomPointList() override { return FCustomPointList.get(); }

    // True when no result's code contains "体积".
    bool IsSectionOnly() const;
    // The first category's code, empty without one.
    std::string GetCategoryText() const;
    bool MatchesCategory(std::string_view Category, std::string_view SubClass) override;
    // The category list := that one category with that one sub-class.
    void SetCategoryValue(std::string_view Category, std::string_view SubClass);

    // ---- Evaluation ----
    // Once until the next change: every list in order; answers 0.
    int Calculate() override;
    bool IsCalculated() const { return FCalculated; }
    // Clears Calculated; the input list forgets its evaluation and every input
    // parameter hears of the change.
    virtual int NotifyShapeParams();
    void MarkAllParamsChanged(bool Flag) override;
    virtual bool AnyParamChanged() const;
    bool AnySteelParamChanged() const;
    bool AnyDigParamChanged() const;

    // ---- ICaScript ----
    // 1 with the value (and units) of a name the shape knows; 0 otherwise.
    virtual int GetVariableValue(std::string_view Name, double& Value, std::string& Units);
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        return GetVariableValue(Name, Value, Unit) == 1;
    }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    // JD/基点 and pm/参数: the shape; gj/构件: the owner's resolver; sz/宿主:
    // the host component's; others nil.
    ICaScript* GetNamespaceObject(std::string_view Scope) override;

    // ---- ICaExprTransHandler ----
    // The input parameters' display text of Name; when that leaves Name as it
    // is, the results'.
    void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                      bool WithValue, std::string_view Unit, bool Expand) override;

    // ---- ICaParameterizeShape ----
    void BuildStepOutline(int StepCount) override { SetStepCount(StepCount); }
    void OnSteelParamChanged(TMessage& Message) override { HandleParamChanged(Message); }
    bool IsCustomShape() override { return GetShapeType() == pstCustom; }

    // ---- ICaComponentParameterizeShape (what its component's parameters ask) ----
    // The result "高" in mm; 0 without it.
    double GetSectionHeight() override;
    // A component parameter changed: the inputs and results whose formula
    // names it are worked out again ("板厚1"/"板厚2" arrive as "板厚").
    void CompParamChanged(std::string_view Name) override;

    // ---- ICaShapeParamSection (unCaListParameterizeShapePlanSection.cpp) ----
    // What a plan shape drawn from the section asks of it.
    void PlaceSectionAt(double X, double Y) override;
    bool IsRoundSection() override;
    double GetSectionRadius() override;
    double GetSectionOffX() override { return FOffsetX; }
    double GetSectionOffY() override { return FOffsetY; }
    double GetSectionAngle() override { return FAngle; }
    int GetSectionPointCount() override;
    bool GetSectionPoint(int Index, double& X, double& Y, bool& Arc) override;
    int GetSectionPegPointCount() override;
    bool GetSectionPegPoint(int Index, double& X, double& Y) override;
    // The result "宽"; 0 without it.
    double GetSectionWidth() override;
    std::string GetSectionName() override { return GetName(); }
    // Its extend areas at the base point last placed (Outline.cpp).
    int GetSectionExtendAreaCount() override;
    bool GetSectionExtendArea(int Index, TArrayGPointF& Points, double& EL) override;
    bool GetSectionMergedOutline(TArrayGPointF& Points) override;
    // Its digitizer-shape parameter with that code, in any case.
    TCaCompParam* FindDigShapeParam(std::string_view Code) override;
    std::string GetShapeParamExpr(std::string_view Code) override;
    bool GetSteelParamExpr(std::string_view Code, std::string& Text) override;
    bool AnyShapeParamChanged() override { return AnyParamChanged(); }
    std::string GetSteelParamText(std::string_view Code) override;
    double GetSteelParamValue(std::string_view Code) override;
    TCaCompParamState GetSteelParamState(std::string_view Code) override;
    bool SetSteelParamText(std::string_view Code, std::string_view Expr) override;
    double GetSectionA() override { return GetA(); }
    double GetSectionB() override { return GetB(); }
    double GetOutlineMaxExtent() override;

    // ---- Offsets and sizes ----
    // The base sends change message 2026 downwards, kind 3.
    virtual void ApplyOffset(double DX, double DY);
    // The results "宽", "高", "门宽": 1.0 and false without them.
    virtual bool GetWidth(double& Value);
    bool GetHeight(double& Value);
    virtual bool GetDoorWidth(double& Value);
    virtual double GetA();
    virtual double GetB();
    virtual void SetA(double Value);
    virtual void SetB(double Value);
    virtual void SetD(double Value);
    virtual void GetOutlineBounds(TCaShapeBounds& Bounds);
    // The evaluated outline with its centre, rounded to whole millimetres, at
    // the origin; the base point and the outline's values are left as found.
    std::vector<TFloatPoint> GetCenteredOutline();
    // ---- Custom points and their label lines ----
    // The centred outline as custom points running clockwise from the point on
    // the left edge nearest the lower-left corner, each keeping its outline
    // index, collinear middle points dropped; unchanged when there is no such
    // point.
    void BuildOutlinePoints();
    // The custom points by side: right when X > 0 else left, top when Y >= 0
    // else bottom; left and right by Y descending, bottom and top by X
    // ascending (0.1 apart counts as equal).
    void SortCustomPoints();
    // The dimension lines of the sorted sides, the label gap + 12.5 outside the
    // custom points' bounds: left kind 0, right 1, bottom 2, top 3.
    void LayoutCustomLabelLines();
    // Sorts, lays out and draws the label lines.
    void DrawCustomLabelLines(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View);
    // The custom points joined in white (closed from three points on), their
    // label lines and the extend areas; nothing without custom points.
    void DrawCustomOutline(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View);
    // The segment P1-P2 mapped by View, Width pixels wide in the platform
    // colour Color at alpha 200.
    static void DrawViewLine(kvld::TBitmap32& Bitmap, int Width, kvld::TColor Color, const GPointF& P1,
                             const GPointF& P2, const kvld::TViewTransform& View);
    TCaCustomLabelLineList* GetLabelLineList() const { return FLabelLineList.get(); }
    const std::vector<TCaCustomParamPoint*>& GetLeftPoints() const { return FLeftPoints; }
    const std::vector<TCaCustomParamPoint*>& GetRightPoints() const { return FRightPoints; }
    const std::vector<TCaCustomParamPoint*>& GetBottomPoints() const { return FBottomPoints; }
    const std::vector<TCaCustomParamPoint*>& GetTopPoints() const { return FTopPoints; }
    void GetCustomPointBounds(TCaShapeBounds& Bounds) const;
    TCaCustomLabelLine* FindLabelLineAt(double X, double Y, double& TextX, double& TextY) const;
    // The extend areas (moved by the outline's centre less the base point) and
    // the outline united into one polygon whose outer loop is appended to
    // Output; false, appending nothing, when they do not make one polygon.
    bool GetMergedOutline(TCaPointList& Output);
    // What the corners of an extend area are moved by to stand with the
    // outline: the outline's centre less the base point.
    GPointF ExtendAreaShift();
    // The merged outline evaluated with the base point at the insertion point
    // (X, Y), drawn towards it by the sheet's horizontal and vertical scales
    // (ScaleSource; 1 without one) and turned by -Angle degrees about it,
    // appended to Output. The base point and the point lists are left as found.
    void BuildPlacedOutline(ICaBluePrint* ScaleSource, TCaPointList& Output, double X, double Y);
    // Fills the placed outline, mapped by View, in the platform colour Color
    // made opaque. True.
    virtual bool DrawOutline(kvld::TBitmap32& Bitmap, ICaBluePrint* ScaleSource, const kvld::TViewTransform& View,
                             double X, double Y, kvld::TColor Color);
    // The component the "sz"/"宿主" scope names: the host of the owning
    // component, found up the owner chain; nullptr when there is none.
    TCaComponent* FindHostComponent();
    // The host component's resolver; nullptr without a host.
    ICaScript* GetHostScript();
    // The first sketch element the hit test accepts whose text is the code of
    // an input parameter, with that parameter evaluated; else nullptr.
    TCaBaseParamDrawing* FindParamAtDrawing(int A, int B, int ProbeX, int ProbeY, TCaParameterizeShapeParam*& Param);
    // Of the peg points when there are at least 2, else of the outline.
    virtual void GetPegOutlineBounds(TCaShapeBounds& Bounds);

    // ---- Copying and comparing ----
    // From any shape of this kind; the steel text and flags are not copied.
    void Assign(TObject* Source) override;
    // Same class, then input, dig-shape, steel and hoop lists, angle, results
    // and extend areas; base point, offsets, outline and sketch do not count.
    bool Equals(TObject* Other) override;
    // From a shape of the same class: the parameters and points the user
    // changed there, the sketch and the extend areas.
    void CopyParamValuesFrom(TObject* Source);
    // From a shape of the same class: the input and dig-shape expressions, and
    // the steel ones when the owner is a top drawing-sheet component.
    void MergeParamExprsFrom(TObject* Source);
    // Equals, except that steel parameters of the local codes (bends,
    // anchorage, lap, distribution bars, label side) count only when either
    // side changed them.
    bool SameAs(TObject* Other);

    // ---- Storage in a file of its own (the file holds one "PS" element) ----
    bool GetModified() override { return FModified; }
    void SetModified(bool Value) override { FModified = Value; }
    std::string GetFileName() override { return GetStorageFileName(); }
    // Writes Folder / GetStorageFileName; -1 when that name is empty or writing fails.
    int SaveToFolder(const std::filesystem::path& Folder) override;
    int LoadFromFile(const std::filesystem::path& FileName) override;
    void BackupFiles(const std::filesystem::path& Folder) override;
    void RestoreBackupFiles(const std::filesystem::path& Folder) override;

    // ---- Persistence ----
    std::string GetElementName() override { return "PS"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // NM, PT, BPX and BPY are required; IWWW reads True, OffX/OffY and Ang 0
    // when they cannot be read.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // Screen points filled in the platform colour Color made opaque, through
    // the buffered layer with its visibility and overflow tests on.
    static void FillOutlinePolygon(kvld::TBitmap32& Bitmap, const std::vector<kvld::TGPointF>& Points,
                                   kvld::TColor Color);
    // The outline points of a rectangle w x d centred on the base point, each
    // X expression followed by XTail and each Y expression by YTail.
    void BuildCentredRectangle(std::string_view W, std::string_view D, std::string_view XTail = {},
                               std::string_view YTail = {});
    void AppendOutlinePoint(std::string_view X, std::string_view Y);
    // The example sketch of a rectangle centred in the picture: the filled
    // area, extension lines and arrows of the width above and of the height on
    // the right, with WithCentre both centre lines and the centre point, then
    // the notes W and H and the shape's name below.
    void SketchRectangle(std::string_view W, std::string_view H, double Width = 160, double Height = 160,
                         bool WithCentre = true);
    // Numbers with code = name, edit kind 1, no group.
    void AddInput(std::string_view Code, std::string_view Units, std::string_view Expr);
    void AddResult(std::string_view Code, std::string_view Units, std::string_view Expr);
    void AddDigShapeParam(std::string_view Code, std::string_view Units, std::string_view Expr);
    // A text steel parameter of group "钢筋属性" without units.
    void AddSteelParam(std::string_view Code, int EditKind, std::string_view Expr = {});
    // Inputs W and D (Default mm each), the results "断面面积", "断面周长", "宽"
    // and "高", and the W x D rectangle outline: the b x h sections.
    void DeclareRectangle(std::string_view W, std::string_view D, std::string_view Default);
    // W's text + "mm X " + D's text + "mm", and W's text + "*" + D's text.
    std::string RectangleSizeText(std::string_view W, std::string_view D) const;
    std::string RectangleSectionKeyText(std::string_view W, std::string_view D) const;
    // "加强暗梁高度(mm)", "加强暗梁纵筋", "加强暗梁箍筋": edit kind 0, no default.
    void AddOpeningBeamSteel();
    // The result text of an input parameter.
    std::string InputText(std::string_view Code) const;
    // Accumulates the offsets (four decimals); false when both are 0.
    bool AccumulateOffset(double DX, double DY);
    // The offset rule of the fixed sections: accumulates the offset, rebuilds
    // the outline from Outline with the totals subtracted when it moved, then
    // sends the change notice.
    void ApplyOffsetToOutline(double DX, double DY, const std::vector<kvld::TShapePointDef>& Outline);
    // Writes the attributes and children of the PS element; the custom shape
    // appends its own children before the end tag.
    virtual void WriteExtraChildren(kvld::TStream* /*Stream*/) {}
    bool DispatchMessage(TMessage& Message) override;
    void HandleParamChanged(TMessage& Message);
    TCaParameterizeShapeParam* FindInput(std::string_view Code) const;
    double InputNumber(std::string_view Code) const;
    void SetInputNumber(std::string_view Code, double Value);
    bool ResultValue(std::string_view Code, double& Value);
    // The other shape when it is of exactly this class, else nullptr.
    TCaListParameterizeShape* OfSameClass(TObject* Other) const;
    bool SameSteelIgnoringLocalCodes(TCaListParameterizeShape* Other) const;
    // Drops the side lists and label lines, which refer into the custom
    // points, before those are replaced.
    void ForgetCustomPointSides();

    std::string FStretchSteelExpr;
    double FBasePointX = 150;
    double FBasePointY = 150;
    double FAngle = 0;
    bool FIWWW = false;
    double FOffsetX = 0;
    double FOffsetY = 0;
    bool FInCalculation = false;
    bool FModified = false;

private:
    friend class TCaListParameterizeShapeMemenTo;

    std::unique_ptr<TCaParameterizeShapeParamList> FShapeParamList;
    std::unique_ptr<TCaCompDigShapeParamList> FDigShapeParamList;
    std::unique_ptr<TCaCompSteelParamList> FSteelParamList;
    std::unique_ptr<TCaCompHoopSteelParamList> FHoopSteelParamList;
    std::unique_ptr<TCaParameterizeShapeParamList> FShapeResultList;
    std::unique_ptr<TCaParameterizePointList> FOutlinePointList;
    std::unique_ptr<TCaParameterizePointList> FPegPointList;
    std::unique_ptr<TCaParamDrawingList> FDrawingList;
    std::unique_ptr<TCaCustomParamPointList> FCustomPointList;
    std::unique_ptr<TCaParameterizeCategoryList> FCategoryList;
    std::unique_ptr<TCaParamExtendAreaList> FExtendAreaList;
    // The custom points split by side for the label lines; they refer into
    // the custom point list and are refilled before every layout.
    std::vector<TCaCustomParamPoint*> FLeftPoints;
    std::vector<TCaCustomParamPoint*> FRightPoints;
    std::vector<TCaCustomParamPoint*> FBottomPoints;
    std::vector<TCaCustomParamPoint*> FTopPoints;
    std::unique_ptr<TCaCustomLabelLineList> FLabelLineList;
};

namespace kvld {

// The factory function of the shape classes: the object, then AfterConstruction.
template <class T> TObject* NewParameterizeShape()
{
    T* shape = NewObject<T>();
    shape->AfterConstruction();
    return shape;
}

// "[pm!" + Name + "]", "[JD!X]", "[JD!Y]" with the program's reference separator.
std::string ParamRef(std::string_view Name);
std::string ComponentRef(std::string_view Name);
std::string BasePointXRef();
std::string BasePointYRef();
// The shape-file extension, ".xml".
inline constexpr std::string_view kShapeFileExt = ".xml";

} // namespace kvld
