#pragma once
// Beam recognition on a CAD drawing sheet: the user picks beam edge lines and
// beam labels (each pick takes its entity's whole layer) and right-clicks to
// generate. The beam engine pairs the edges into beams; every beam name gets a
// rectangular-beam definition on the sheet's floor (found again or made from
// the system library), every beam a two-point line-area instance fitted to
// the sheet's orthogonal axis net, and the CAD labels are written into the
// placed beams' girder labels.
#include "BusiModel/CadRecognition/unCaBeamDistinguishData.h"
#include "BusiModel/Commands/CadRecognition/unCaDistinguishBaseCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaComponentSet;
class TCaDigitizerShape;
class TCaGirderDistinguish;
class TCaGirderLable;
class TCaGirderLableList;
class TCaOrthoAxisNet;
class TCaSysComponentSet;
class TCaPrjCompSpan;

class TCaGirderDistinguishCommand : public TCaDistinguishBaseCommand {
    KVLD_CLASS(TCaGirderDistinguishCommand, TCaDistinguishBaseCommand)

public:
    static constexpr const char* kHintFirstPick =
        "请选择CAD图纸上梁边线、梁标注（识别梁之前请先识别支座，否则无法正确识别变截面）";
    static constexpr const char* kHintPicking = "左键继续选择CAD图纸上梁边线、梁标注，右键生成梁构件，Esc键退出";
    static constexpr const char* kPickInWorkArea = "请在当前工作区域进行拾取！";
    static constexpr const char* kPickGirderEntity = "请选择梁边线、梁标注！";
    static constexpr const char* kNoLabelPicked = "当前未拾取梁标识，是否继续拾取？";
    static constexpr const char* kNoEdgePicked = "当前未拾取梁边线，是否继续拾取？";
    static constexpr const char* kNoAxisNet = "您好，本图纸还未布置轴网；请先布置图纸轴网,才能添加构件！";
    static constexpr const char* kGeneratingSpans = "正在生成梁跨、变截面信息，请稍候....";
    static constexpr const char* kFrameGirder = "框架梁";
    static constexpr const char* kFoundationGirder = "基础梁";

    TCaGirderDistinguishCommand();
    ~TCaGirderDistinguishCommand() override;

    bool DoExecute() override;
    bool DoStart() override;
    bool DoFinish() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    // The entity at the image point and its layer's like ones; false with a
    // message when nothing was picked.
    bool PickAt(TCaImagePoint ImagePoint);
    // The beam options of the recognition settings, handed to the engine.
    void ReadSettings();
    // The kind of the beam name (by the longest code prefix of the options)
    // and from it the definition class and the foundation flag.
    void ResolveKind(std::string_view Name);
    // The last definition of the name and of the class or kind on the sheet's floor.
    TCaComponentSet* FindFloorSet(std::string_view Name, std::string_view Class) const;
    TCaComponentSet* GetGirderSet(std::string_view Name, std::string_view Notation, TCaGirderLable& Lable,
                                  int Height, int Width);
    // A new definition of the project from the system definition, or nullptr
    // with nothing left behind.
    TCaComponentSet* CreateGirderSet(TCaSysComponentSet& SystemSet, std::string_view Name, TCaGirderLable& Lable,
                                     int Height, int Width, std::string_view Notation);
    void UpdateSetsFromGirderSets();
    void ApplyLabelSteel(TCaComponentSet& Set, TCaGirderLable& Lable) const;
    // The placed shape of the beam, or nullptr.
    TCaDigitizerShape* PlaceGirderShape(TCaComponentSet& Set, kvld::girder::TCaGirderObject& Girder);
    void FitToAxisNet(TCaDigitizerShape& Shape);
    // The foot on the nearest axis of Kind's family that an end Point moves
    // to, when it is within the support extension, off the beam and no
    // support stands there; false otherwise.
    bool SnapEndToAxis(TCaDigitizerShape& Shape, TCaOrthoAxisNet& Net, int Kind, const GPointF& Point,
                       GPointF& Foot) const;

    // ---- labels of the placed beams ----
    void ApplyGirderLabels(kvld::girder::TGirderSuccess& Result);
    static TCaGirderLableList* GetShapeLabelList(TCaDigitizerShape& Shape);
    static void ApplyLabelsToInstances(TCaGirderLableList& List, TCaDigitizerShape& Shape);
    // Upper case, full-width ";", "(" and ")" made plain.
    static std::string NormalizeLabelText(std::string_view Text);
    static bool IsSteelText(std::string_view Text);
    static std::string ExtractLimbs(std::string_view Text);
    void ApplyCollectiveText(const std::string& Text, TCaGirderLable* Lable) const;
    // Where an upper text goes on its span by its projected ends: A from the
    // start, B before the end, on a span Length long. Hoops and side bars are
    // told apart before.
    static const char* TopTextField(std::string_view Text, double A, double B, double Length);
    void ApplyTopText(const std::string& Text, const kvld::cad::TCadBox& Box, TCaDigitizerShape& Shape,
                      TCaGirderLableList& List);
    void ApplyBottomText(const std::string& Text, const kvld::cad::TCadBox& Box, TCaDigitizerShape& Shape,
                         TCaGirderLableList& List);
    // A size text "b x h": whole non-zero numbers, h possibly an expression
    // with "/" (counted by its leading digits).
    struct TSpanSize {
        int Width = 0;
        int Height = 0;
        std::string HeightText;
    };
    static bool ParseSpanSizeText(std::string_view Text, TSpanSize& Size);
    void ApplySpanSections(const kvld::girder::TCaGirderObject& Girder);
    void ApplySpanSizeTexts(const std::vector<kvld::girder::TGirderLabel>& Labels, TCaDigitizerShape& Shape);
    // The span of the current floor nearest to the box's centre.
    TCaPrjCompSpan* FindNearestSpan(const kvld::cad::TCadBox& Box, TCaDigitizerShape& Shape);

    int GetMaxWidth() const { return FMaxWidth; }
    int GetSupportExtend() const { return FSupportExtend; }
    int GetLeaderExtend() const { return FLeaderExtend; }
    int GetBeamExtend() const { return FBeamExtend; }
    const std::string& GetKind() const { return FKind; }
    const std::string& GetKindClass() const { return FKindClass; }
    bool IsFoundation() const { return FFoundation; }
    TCaGirderDistinguish& GetEngine() const { return *FEngine; }
    const std::vector<std::unique_ptr<kvld::girder::TGirderSuccess>>& GetResults() const { return FResults; }

private:
    int ReadInt(std::string_view Key) const;
    bool PassesSteelCheck(std::string_view SteelName, std::string Text) const;
    void SetStepText(TCaGirderLable& Lable, const char* Field, const std::string& Text) const;
    TCaGirderLable* SpanLableOf(const kvld::cad::TCadBox& Box, TCaDigitizerShape& Shape, TCaGirderLableList& List,
                                TCaPrjCompSpan** Span);
    void ApplyInSituTexts(const std::vector<kvld::cad::TCadEntityHandle>& Texts,
                          const kvld::girder::TGirderSuccess& Result, TCaGirderLableList& List);
    bool HasSupportAt(const GPointF& Point) const;

    std::unique_ptr<TCaGirderDistinguish> FEngine;
    std::vector<std::unique_ptr<kvld::girder::TGirderSuccess>> FResults;
    int FMaxWidth = 0;
    int FSupportExtend = 0;
    int FLeaderExtend = 0;
    int FBeamExtend = 0;
    std::string FKind;
    std::string FKindClass;
    bool FFoundation = false;
    TCaImagePoint FLastPoint{};
};
