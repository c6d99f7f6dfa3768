#pragma once
// Door and window recognition on a CAD drawing sheet: the user picks one door
// or window label (a text such as M1021 or C1518, or an insert holding one),
// every like label of its layer is gathered, and a right click gives each
// label matched to a wall placed on the sheet a definition of its name (found
// again or made from the system library) and an instance hosted by the
// nearest wall.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/Commands/CadRecognition/kvldSheetWalls.h"
#include "BusiModel/Commands/CadRecognition/unCaDistinguishBaseCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TCaComponentSet;
class TCaDigitizerShape;
class TCaSysComponentSet;

namespace kvld::windoor {

// A gathered label: the entity and how its drawing points are placed in the
// drawing (the identity for a top-level entity, the insert's placement for an
// entity inside a block).
struct TLabelEntity {
    kvld::cad::TCadEntityHandle Entity;
    kvld::cad::TCadMatrix Placement;
};

// What a label gives to its door or window: its text and the centre of its
// box in drawing coordinates.
struct TLabelText {
    std::string Text;
    kvld::cad::TCadPoint Centre;
};

// The class name of the parameterized shape a new definition of the label
// gets: "LCM" a strip window, "C" a window, "M" a door; empty for none.
std::string_view ShapeClassOfLabel(std::string_view Text);
// Whether the text may name a door or a window placed in a wall (letters
// compared exactly): a "C", or an "M" without a "Q".
bool IsWallOpeningText(std::string_view Text);
// Whether a definition's name stands for the label: equal without regard to
// case, or so once the first "-" of each is removed.
bool SameWinDoorName(std::string_view Name, std::string_view Text);

} // namespace kvld::windoor

class TCaWinDoorDistinguishCommand : public TCaDistinguishBaseCommand {
    KVLD_CLASS(TCaWinDoorDistinguishCommand, TCaDistinguishBaseCommand)

public:
    static constexpr const char* kHintPicking = "左键拾取CAD图纸上门窗标注，右键生成门窗构件，Esc键退出";
    static constexpr const char* kHintGoOn = "左键继续选择CAD图纸上门窗标注，右键生成门窗构件，Esc键退出";
    static constexpr const char* kNoWallOnSheet = "当前图纸没有墙构件，请先布置墙构件，才能识别门窗构件！";
    static constexpr const char* kPickLabel = "请拾取门窗标识！";
    static constexpr const char* kPickingLabels = "正在拾取门窗标识，请稍候....";
    static constexpr const char* kNoLabelPicked = "当前未拾取门窗标识，是否继续拾取？";
    static constexpr const char* kNothingMatched = "未拾取到门窗构件。";
    static constexpr const char* kGenerating = "正在生成拾取到的门窗构件，请稍候....";
    static constexpr const char* kImageNotLoaded = "CAD Image Not Loading!";
    // How far from a wall's centre line a label may stand, in model units.
    static constexpr double kWallReach = 450;
    // The pick kinds: the label inside a block, or a top-level entity.
    static constexpr std::uint8_t kPickInBlock = 1;
    static constexpr std::uint8_t kPickTopLevel = 2;

    TCaWinDoorDistinguishCommand() = default;

    bool DoExecute() override;
    bool DoStart() override;
    bool DoFinish() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    // The label at the image point and its layer's like ones gathered, the
    // layer taken; false (with a message) when nothing is there.
    bool PickLabels(TCaImagePoint ImagePoint);
    // The label whose box is the smallest holding the drawing point; none
    // outside the work area or without a loaded drawing (raises when the
    // drawing exists but is not loaded). Sets the pick kind.
    std::optional<kvld::windoor::TLabelEntity> FindLabelAt(double X, double Y);
    void CollectLikeLabels(const kvld::windoor::TLabelEntity& Sample, std::uint8_t PickKind);
    // A text, a paragraph text or an insert whose first entity is a text,
    // reading "C" or "M" in upper case.
    bool IsWinDoorLabel(const kvld::cad::TCadEntity& Entity) const;
    // The wall shape of the sheet nearest the model point within kWallReach
    // (the later of equal ones) and the nearest point of its first segment;
    // counts the match. The sheet's walls are read at the first call of a
    // run and kept until the run ends (placing openings moves no wall).
    TCaDigitizerShape* MatchLabelToWall(std::string_view Text, const GPointF& Point, GPointF& Nearest);
    TCaComponentSet* FindOrCreateWinDoorSet(std::string_view Text);
    // A new definition of the project from the system definition, or nullptr
    // with nothing left behind.
    TCaComponentSet* CreateWinDoorSet(TCaSysComponentSet& SystemSet, std::string_view Text);
    void PlaceWinDoor(TCaComponentSet& Set, const GPointF& Point, TCaDigitizerShape& Wall);
    void AddHostedPoint(TCaDigitizerShape& Shape, const kvld::TClassInfo* PointClass, const GPointF& Point,
                        TCaDigitizerShape& Wall);
    bool SheetHasWall() const;
    void TakeLabelLayer(const kvld::windoor::TLabelEntity& Label);
    void RestoreTakenLayers();

    // The text and box centre of a gathered label; none for entities that
    // carry no label.
    std::optional<kvld::windoor::TLabelText> LabelTextOf(const kvld::windoor::TLabelEntity& Label) const;
    const std::vector<kvld::windoor::TLabelEntity>& GetLabels() const { return FLabels; }
    std::int32_t GetMatchedCount() const { return FMatchedCount; }
    std::uint8_t GetPickKind() const { return FPickKind; }

private:
    const kvld::cad::TCadDocument* Document() const;
    // The entity whose layer stands for the label's: an insert's first entity
    // when picked at the top level, else the label itself.
    kvld::windoor::TLabelEntity LayerSample(const kvld::windoor::TLabelEntity& Label, std::uint8_t PickKind) const;
    std::string LayerNameOf(const kvld::windoor::TLabelEntity& Label, std::uint8_t PickKind) const;

    std::vector<kvld::windoor::TLabelEntity> FLabels;
    std::optional<kvld::windoor::TSheetWalls> FWalls;
    std::int32_t FMatchedCount = 0;
    std::uint8_t FPickKind = kPickTopLevel;
};
