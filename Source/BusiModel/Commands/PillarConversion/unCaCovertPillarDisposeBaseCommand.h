#pragma once
// The base of the commands that turn a closed outline on a drawing sheet (a
// pillar outline of an imported drawing, the outline wall arms enclose at a
// node, an outline a command works out) into a placed pillar: it tells the
// outline's section kind, finds or makes the definition the pillar belongs to
// and places an instance of it exactly over the outline. It is interactive
// in nothing; the recognition commands, the adaptive pillar placement and the
// sloped-slab commands derive from it and call its operations. Outlines are
// model millimetres of the sheet, y downwards, in order round the outline,
// not closed.
#include "BusiModel/Commands/Framework/unCaBaseDrawShapeCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Foundation/unCaCustomList.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseParameterizeShape;
class TCaComponentSet;
class TCaCustomParameterizeShape;
class TCaParameterizeShapeStore;
class TCaProject;
class TCaSysComponentSet;
class TCaWallSegLineList;

class TCaCovertPillarDisposeBaseCommand : public TCaBaseDrawShapeCommand {
    KVLD_CLASS(TCaCovertPillarDisposeBaseCommand, TCaBaseDrawShapeCommand)

public:
    TCaCovertPillarDisposeBaseCommand();
    ~TCaCovertPillarDisposeBaseCommand() override;

    // The inherited start with the picked points cleared.
    bool DoStart() override;
    // The inherited step, then ChoosePillarSubClass, whose answer it gives.
    bool DoExecute() override;

    // ---- Hooks of the subclasses ----
    // The library definition new definitions are filled from: the first of
    // the component library of the command's sub class; nullptr when none.
    virtual TCaSysComponentSet* GetSysComponentSet();
    // The project's definition list takes the new definition, named uniquely
    // on its floor, announced and calculated.
    virtual void AddSetToProject(TCaComponentSet* Set);
    // The category stored sections are looked up under: "墙", where hidden
    // and end pillars keep theirs.
    virtual std::string GetShapeCategory();
    // The name a new definition receives: unique over the project.
    virtual std::string MakeSetName(std::string_view Name);
    // The name it bears once added to the list: unique on its floor.
    virtual std::string MakeFloorSetName(std::string_view Name, std::string_view FloorPath) const;

    // ---- Operations ----
    // The sub class and pillar name from the project's current definition:
    // "暗柱"/"AZ", "端柱"/"DZ", or for a wall the user's choice; false for any
    // other definition or when the choice is cancelled.
    bool ChoosePillarSubClass();
    // An instance of the definition started on the current sheet.
    bool StartDrawSet(TCaComponentSet* Set);
    // The definition a pillar over the outline belongs to: a new one (added to
    // the project), an existing one, or a candidate kept apart from the
    // project whose section the placement may take (see GetMatchedSet).
    TCaComponentSet* CreateSetForOutline(const TArrayGPointF& Outline);
    // An instance placed with its centre on the outline's bounding-box centre.
    bool PlacePillarAtOutline(TCaComponentSet* Set, const TArrayGPointF& Outline);
    // The outline the wall arms enclose becomes a pillar; the current
    // definition stays current. False, nothing made, below 4 outline points.
    bool ConvertWallSegOutline(TCaWallSegLineList& WallSegLines);
    void GetWallSegOutline(const TCaWallSegLineList& WallSegLines, TArrayGPointF& Outline) const;
    // "UNKNOWN SHAPE!" for an empty outline or a Z; an L refined by its
    // variant (empty when none fits); else the recogniser's name.
    void RecognizeOutlineShape(const TArrayGPointF& Outline, std::string& ShapeName) const;
    // The stored section of the command's category, sub class and the name.
    bool FindStoredSection(std::string_view ShapeName, TCaBaseParameterizeShape*& Section);
    // The code=value lines measured from the outline for the shape name;
    // Pairs untouched when no measuring serves the name.
    void MeasureSection(std::string_view ShapeName, const TArrayGPointF& Outline, std::vector<std::string>& Pairs);
    // "未识别" + name + "柱", then, from two lines on, the values joined by "*".
    static std::string MakeUnrecognisedName(std::string_view ShapeName, const std::vector<std::string>& Pairs);
    // A new definition with a copy of the section holding the pairs; nullptr
    // when anything fails (the half-built definition freed).
    std::unique_ptr<TCaComponentSet> CreateSetWithSection(std::string_view Name, TCaBaseParameterizeShape* Section,
                                                          const std::vector<std::string>& Pairs);
    // A user-defined section traced from the outline about its bounding-box
    // centre, shrunk by Factor (0 keeps the points).
    static std::unique_ptr<TCaCustomParameterizeShape> CreateCustomSection(std::string_view Name,
                                                                           const TArrayGPointF& Outline,
                                                                           double Factor);
    // A new definition taking the section itself; nullptr on failure.
    std::unique_ptr<TCaComponentSet> CreateSetWithCustomSection(std::string_view Name,
                                                                std::unique_ptr<TCaCustomParameterizeShape> Section);
    // The first project definition of the same name and floor path.
    bool FindSameSet(TCaComponentSet* Set, TCaComponentSet*& Found);
    // The drawing command of the like definitions of the project.
    void InheritDrawCommand(TCaComponentSet* Set);
    TCaProject* GetProject() const;

    // ---- State ----
    const std::string& GetSubClass() const { return FSubClass; }
    void SetSubClass(std::string_view Value) { FSubClass = Value; }
    const std::string& GetPillarName() const { return FPillarName; }
    void SetPillarName(std::string_view Value) { FPillarName = Value; }
    // The project definition the last outline matched; nullptr when none.
    TCaComponentSet* GetMatchedSet() const { return FMatchedSet; }
    TCaComponentSet* GetSavedCurrentSet() const { return FSavedCurrentSet; }
    TObjectList& GetObjects() { return FObjects; }
    // Where stored sections come from; none given, every outline becomes a
    // user-defined section.
    void SetShapeStore(TCaParameterizeShapeStore* Store) { FShapeStore = Store; }
    // The store set for the command, else the program's.
    TCaParameterizeShapeStore* GetShapeStore() const;

protected:
    // The dialog "询问" for a wall definition: 0 "暗柱", 1 "端柱"; false when
    // closed without "确定" or when none is installed.
    virtual bool AskWallPillarKind(int& Choice);
    // The rotation a stored section takes for the shape name and reference
    // edge angle (degrees); Keep is set when the section keeps its own.
    static double SectionRotation(std::string_view ShapeName, double Angle, bool& Keep);
    // The reference edge's direction in degrees in [0, 360).
    static double ReferenceEdgeAngle(std::string_view ShapeName, const TArrayGPointF& Outline);

private:
    bool IsClass(std::string_view Name) const;
    // Both creations' filling from the library and the sheet's floor mapping;
    // the name as MakeSetName gives it when there is a mapping.
    std::unique_ptr<TCaComponentSet> NewDefinition(std::string& Name);

    TCaComponentSet* FSavedCurrentSet = nullptr;
    TCaComponentSet* FMatchedSet = nullptr;
    std::string FSubClass;
    std::string FPillarName;
    TObjectList FObjects{true};
    TCaParameterizeShapeStore* FShapeStore = nullptr;
    // A candidate left out of the project: alive until the placement is done.
    std::unique_ptr<TCaComponentSet> FCandidate;
};

namespace kvld {
// The modal form "询问" asking which pillars walls get: true on "确定" with
// Choice 0 ("暗柱") or 1 ("端柱"). The program installs it; without one the
// question counts as cancelled.
using TWallPillarDistConfirmDialog = std::function<bool(int& Choice)>;
void SetWallPillarDistConfirmDialog(TWallPillarDistConfirmDialog Dialog);
} // namespace kvld
