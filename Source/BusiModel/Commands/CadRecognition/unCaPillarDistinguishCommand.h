#pragma once
// Rectangular pillar recognition on a CAD drawing sheet. The user picks one
// sample of each kind (an outline polyline, an outline line, a label); every
// pick takes the like entities of the sample's layer inside the work area and
// hides that layer. The right click pairs each outline with its nearest label
// and makes, per pair, a definition named by the label on the sheet's floor
// (found again, taken over from column-detail recognition, or made from the
// system library) sized by the outline, and an instance at its centre turned
// to the axis net.
#include "BusiModel/Commands/CadRecognition/unCaDistinguishBaseCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TCaComponentSet;
class TCaComponentSetList;
class TCaPillarDistinguish;
class TCaSysComponentSet;
struct TCaPillarRect;

class TCaPillarDistinguishCommand : public TCaDistinguishBaseCommand {
    KVLD_CLASS(TCaPillarDistinguishCommand, TCaDistinguishBaseCommand)

public:
    static constexpr const char* kHintFirstPick = "请选择CAD图纸上柱边线、柱标注或图层中心位置";
    static constexpr const char* kHintPicking = "左键继续选择CAD图纸上柱边线、柱标注，右键生成柱构件，Esc键退出";
    static constexpr const char* kOnlyCad = "此操作只针对CAD图纸!";
    static constexpr const char* kPickInWorkArea = "请在当前工作区域进行拾取!";
    static constexpr const char* kPickPillarEntity = "请选择CAD图纸上柱边线、柱标注或图层中心位置!";
    static constexpr const char* kPicking = "正在拾取图形，请稍候....";
    static constexpr const char* kCollectingPolylines = "正在拾取柱边线，请稍候....";
    static constexpr const char* kCollectingLabels = "正在拾取柱标识，请稍候....";
    static constexpr const char* kCollectingLines = "正在拾取柱线，请稍候....";
    static constexpr const char* kNoEdgePicked = "当前未拾取柱边线，是否继续拾取？";
    static constexpr const char* kNoLabelPicked = "当前未拾取柱标识，是否继续拾取？";
    static constexpr const char* kCalculating = "正在计算工程，请稍候....";
    // The command that makes definitions from column details.
    static constexpr const char* kDetailRecognition = "TCaPillarSampleDistinguishCommand";

    TCaPillarDistinguishCommand();
    ~TCaPillarDistinguishCommand() override;

    // The inherited binding, then the mediator or the proxy handed to the engine.
    void SetMediator(TCaImageMediator* Mediator) override;
    void SetProxy(TCaImageProxy* Proxy) override;
    bool Start() override;
    bool DoStart() override;
    bool DoExecute() override;
    bool DoFinish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    // The label distance and the maximum length, read as drawing units and
    // handed to the engine.
    void ReadSettings();
    // A left click: the sample at the image point and its layer's like entities.
    bool PickAt(TCaImagePoint ImagePoint);
    void CollectLayerEntities(const kvld::cad::TCadEntityHandle& Sample);
    bool IsInWorkArea(const kvld::cad::TCadEntityHandle& Entity) const;
    // The turn of the axis net at the outline spanned by P1 and P2 (model
    // points), in radians; none when no crossing is inside or near enough.
    std::optional<double> GetAxisAngle(const GPointF& P1, const GPointF& P2) const;
    // One matched outline (its box corners in drawing units, its angle in
    // degrees) and its label; whether a pillar was placed.
    bool CreatePillar(const TCaPillarRect& Match, std::string_view Label);
    TCaComponentSet* FindOrCreatePillarSet(std::string_view Label, int B, int H);
    std::string GetPillarKind(std::string_view Label) const;
    TCaComponentSet* CreatePillarSet(TCaSysComponentSet& SystemSet, std::string_view Label, int B, int H);
    // An instance of the definition of section B x H at the model point C,
    // turned by Angle radians.
    bool PlacePillar(TCaComponentSet& Definition, const GPointF& C, int B, int H, double Angle);
    static int SnapOffset(int Value);

    TCaPillarDistinguish& GetEngine() const { return *FEngine; }
    int GetLabelDistance() const { return FLabelDistance; }
    int GetMaxLength() const { return FMaxLength; }
    // The result text of the last run.
    const std::string& GetResultText() const { return FResultText; }

private:
    TCaBluePrint* Sheet() const;
    // The project's definition list, taken anew.
    TCaComponentSetList* Definitions();
    std::string FloorPath() const;
    TCaComponentSet* FindPillarSet(std::string_view Kind, std::string_view Name) const;
    void ApplyPillarTable(TCaComponentSet& Definition, std::string_view Label) const;
    // Yes keeps collecting; No ends the command.
    void AskToContinue(const char* Question);
    void Tell(const std::string& Text) const;

    std::unique_ptr<TCaPillarDistinguish> FEngine;
    int FLabelDistance = 0;
    int FMaxLength = 1500;
    TCaComponentSetList* FDefinitions = nullptr;
    TCaImagePoint FLastPoint{};
    std::string FResultText;
};
