#pragma once
// Recognition of irregular pillar details (异型柱大样图) on a CAD sheet. The
// user picks one detail edge, one detail label and one steel line, each step
// ended by a right click; the third right click reads every detail and makes
// or updates one pillar definition of the sheet's floor per detail: its
// section is the detail's outline (a stored system section measured from the
// detail's dimensions, else a custom section stored under the detail's name),
// its name, all-long-bars and hoop notations are the detail's texts.
#include "BusiModel/Commands/CadRecognition/kvldPillarSampleStages.h"
#include "BusiModel/Commands/CadRecognition/unCaDistinguishBaseCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaAbnormityPillarSampleDistinguish;
class TCaBaseParameterizeShape;
class TCaComponentSet;
class TCaListParameterizeShape;
class TCaParameterizeShapeStore;
class TCaSysComponentSet;
struct TCaPillarSampeleInfoGroup;

class TCaAbnormityPillarSampleDistinguishCommand : public TCaDistinguishBaseCommand {
    KVLD_CLASS(TCaAbnormityPillarSampleDistinguishCommand, TCaDistinguishBaseCommand)

public:
    static constexpr const char* kHintEdges = kvld::kPillarSampleHintEdges;
    static constexpr const char* kHintLabels = kvld::kPillarSampleHintLabels;
    static constexpr const char* kHintSteelLines = kvld::kPillarSampleHintSteelLines;
    static constexpr const char* kPickInWorkArea = "请在当前工作区域进行拾取！";
    static constexpr const char* kPickEdge = kvld::kPillarSamplePickEdge;
    static constexpr const char* kPickLabel = kvld::kPillarSamplePickLabel;
    static constexpr const char* kPickSteelLine = kvld::kPillarSamplePickSteelLine;
    static constexpr const char* kExtracting = "正在提取CAD底图柱大样信息，请稍候....";
    static constexpr const char* kConverting = "正在转化CAD底图柱大样信息，请稍候....";
    static constexpr const char* kTooManySegments =
        "柱大样的边线多于10000段，超出识别所能处理的数量，未识别出任何柱大样。请缩小工作区域后重新识别。";
    static constexpr const char* kUnknownShape = "UNKNOWN SHAPE!";
    // Where detail sections are stored and looked up.
    static constexpr const char* kShapeCategory = "墙";
    static constexpr const char* kShapeSubClass = "暗柱";

    TCaAbnormityPillarSampleDistinguishCommand();
    ~TCaAbnormityPillarSampleDistinguishCommand() override;

    bool DoStart() override;
    bool DoFinish() override;
    bool DoExecute() override;
    void DoPointAdded() override;
    bool CanStart() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void SetProxy(TCaImageProxy* Proxy) override;

    // The two distances from the options of "柱" (0 when missing), handed to
    // the engine; the engine back at its first stage.
    void ReadSettings();
    void PickAt(TCaImagePoint ImagePoint);
    // One definition per detail group, in the engine's order.
    void ConvertGroups();
    // The section kind of the outline; "UNKNOWN SHAPE!" without a polygon or match.
    std::string GetShapeKind(const TArrayGPointF& Polygon) const;
    // The stored system section of category "墙", sub-class "暗柱" and the kind.
    TCaListParameterizeShape* FindSystemShape(std::string_view Kind) const;
    // A new definition (not in the project) with a copy of the system section
    // holding the parameters; nullptr when anything fails.
    std::unique_ptr<TCaComponentSet> CreateSetFromShape(TCaBaseParameterizeShape* SystemShape,
                                                        const std::vector<std::string>& Params,
                                                        std::string_view Kind, double Rotation,
                                                        const TCaPillarSampeleInfoGroup& Group);
    // The same with a copy of the stored custom section of the name.
    std::unique_ptr<TCaComponentSet> CreateSetFromCustomShape(std::string_view ShapeName, std::string_view Kind,
                                                              double Rotation, const TCaPillarSampeleInfoGroup& Group);
    // Stores the polygon (drawing units, y upwards) as the custom section of
    // the name, scaled by 1 / Scale (0 keeps it), replacing a stored one of the
    // name. A name that is no valid file name is stored under a generated one.
    // The stored shape's name; empty (the old shape and file kept) when the
    // save fails.
    std::string StoreCustomShape(std::string_view Name, const TArrayGPointF& Polygon, double Scale);
    // The project definition of the same name and floor path.
    TCaComponentSet* FindSameSet(const TCaComponentSet& Set) const;
    // The project takes the definition, named uniquely on its floor.
    void AddSet(std::unique_ptr<TCaComponentSet> Set);
    // The existing definition takes the new one's section; instances whose
    // own section is unchanged take it too.
    void UpdateSet(TCaComponentSet& Existing, TCaComponentSet& Made);
    std::string GetPillarKind(std::string_view Name) const;
    TCaSysComponentSet* GetSystemSet(std::string_view Name) const;

    // Where sections come from; none given, the program's store.
    void SetShapeStore(TCaParameterizeShapeStore* Store) { FShapeStore = Store; }
    TCaParameterizeShapeStore& GetShapeStore() const;
    TCaAbnormityPillarSampleDistinguish& GetEngine() const { return *FEngine; }
    int GetNameToSteelDistance() const { return FNameToSteelDistance; }
    int GetShapeTextDistance() const { return FShapeTextDistance; }
    const TCaImagePoint& GetLastPoint() const { return FLastPoint; }

private:
    void ConvertGroup(const TCaPillarSampeleInfoGroup& Group);
    // The definition's name, floor, kind and notations, shared by both creations.
    std::unique_ptr<TCaComponentSet> NewDefinition(const TCaPillarSampeleInfoGroup& Group);
    void FinishDefinition(TCaComponentSet& Set, std::string_view Kind, double Rotation,
                          const TCaPillarSampeleInfoGroup& Group) const;
    std::string GroupName(const TCaPillarSampeleInfoGroup& Group) const;
    // A custom name unused in the store's category "墙".
    std::string GeneratedShapeName() const;
    void Repaint();

    std::unique_ptr<TCaAbnormityPillarSampleDistinguish> FEngine;
    TCaParameterizeShapeStore* FShapeStore = nullptr;
    int FNameToSteelDistance = 0;
    int FShapeTextDistance = 0;
    TCaImagePoint FLastPoint;
};
