#pragma once
// The base of the commands that recognise irregular pillars and of the
// sloped-slab commands: it may finish except while a recognition runs, it
// remembers the project that was current when it started, and it turns the
// matched outlines of an imported drawing (drawing units) into pillars on the
// current sheet (model millimetres): the pillar's kind from its label, its
// definition and its placed instance.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/CadRecognition/unCaMatchedEntity.h"
#include "BusiModel/Commands/PillarConversion/unCaCovertPillarDisposeBaseCommand.h"

#include <string>
#include <string_view>

class TCaBluePrint;
class TCaCadImage;
class TCaComponentSetList;
class TCaProject;

class TCaDistinguishAbnormityPillarBaseCommand : public TCaCovertPillarDisposeBaseCommand {
    KVLD_CLASS(TCaDistinguishAbnormityPillarBaseCommand, TCaCovertPillarDisposeBaseCommand)

public:
    bool DoStart() override;
    bool CanFinish() override { return FCanFinish; }
    // "柱", or "墙" for hidden and end pillars, whose sections are kept there.
    std::string GetShapeCategory() override;
    // The label stays as read; only an unrecognised one without sizes ("*")
    // is made unique over the project.
    std::string MakeSetName(std::string_view Name) override;
    // The project current at the last start; nullptr before.
    TCaProject* GetStartProject() const { return FProject; }

    // The outlines the commands work on; they stay the starter's.
    void SetMatchedEntities(const TCaMatchedEntityList* Entities) { FMatchedEntities = Entities; }
    const TCaMatchedEntityList* GetMatchedEntities() const { return FMatchedEntities; }

    // The kind of the current label (the pillar name): what the recognition
    // options of "柱" give it, else "砼柱" when it holds "KZ" in any case, else "暗柱".
    std::string GetSubClassName() const;
    // Every character a digit; true for an empty text.
    static bool IsAllDigits(std::string_view Text);
    // A text the recognition may take as a label: not only digits and not
    // opening with a formatting code ("\").
    static bool IsUsableLabel(std::string_view Text);
    // The definition's floor path is the path of the sheet's floor mapping.
    static bool IsOnSheetFloor(const TObject* Definition, TCaBluePrint* Sheet);
    // A single-line or multi-line text.
    static bool IsTextEntity(const kvld::cad::TCadEntity& Entity)
    {
        return Entity.Kind == kvld::cad::TCadEntityKind::Text;
    }
    // The box holds the point, edges included.
    static bool BoxHolds(const kvld::cad::TCadBox& Box, const GPointF& P)
    {
        return !Box.IsEmpty() && P.X >= Box.Left && P.X <= Box.Right && P.Y >= Box.Bottom && P.Y <= Box.Top;
    }
    static void ShowWarning(std::string_view Text);
    // The first definition of the name (letter case ignored) on the sheet's floor.
    static TCaComponentSet* FindSetByNameAndFloor(TCaComponentSetList* Definitions, TCaBluePrint* Sheet,
                                                  std::string_view Name);

    // The same over the project's definitions and the view's sheet.
    TCaComponentSet* FindSetOnSheetFloor(std::string_view Name) const;

    // The backdrop of the view when it is a drawing; nullptr otherwise.
    TCaCadImage* GetCadImage() const;
    // Drawing, image and model points; without a drawing or a sheet the
    // conversions answer false and leave the point.
    bool CadToImagePoint(const GPointF& Cad, GPointF& Image) const;
    bool ImageToCadPoint(const GPointF& Image, GPointF& Cad) const;
    bool ImageToModelPoint(const GPointF& Image, GPointF& Model) const;
    bool CadToModelPoint(const GPointF& Cad, GPointF& Model) const;
    // In place; false (points partly converted) when a conversion fails.
    bool CadToModelPoints(TArrayGPointF& Points) const;

    // One matched outline (drawing units, more than three points) with its
    // label becomes a pillar: the label names it and gives its kind, the
    // outline its section; the definition used (nullptr when none could be
    // made or placed).
    TCaComponentSet* RecognizeOutline(const TArrayGPointF& CadOutline, std::string_view Label);
    // Lets waiting events run, calculates the project and tells its views.
    void RecalculateProject();

    // The drawing box framed in opaque red on the view's bitmap.
    void DrawEntityBox(kvld::TBitmap32& Buffer, const kvld::cad::TCadBox& Box) const;

protected:
    void SetCanFinish(bool Value) { FCanFinish = Value; }
    // Ends the command as Esc does when it is the view's current one.
    void EndSelf();

    // The drag box of the box recognitions: a left press and release each
    // pick a corner (a third starts a new box); a right click where it was
    // pressed ends the command without corners, drops a box begun, and with
    // both corners runs one execution and waits for the next box.
    void BoxMouseDown(TCaMouseButton Button, int X, int Y, TCaImagePoint ImagePoint);
    void BoxMouseMove(TCaImagePoint ImagePoint) { FBoxCursor = {ImagePoint.X, ImagePoint.Y}; }
    void BoxMouseUp(TCaMouseButton Button, int X, int Y, TCaImagePoint ImagePoint);
    // Both corners in model units; false before the second corner.
    bool GetBoxModelCorners(GPointF& A, GPointF& B);
    // With both corners: every model point lies in their box, edges included.
    bool AllInBox(const TArrayGPointF& Model);
    // The box dragged to the cursor, or fixed once both corners are picked.
    void PaintBox(kvld::TBitmap32& Buffer);

private:
    void AddBoxCorner(int X, int Y, TCaImagePoint ImagePoint);

    bool FCanFinish = true;
    GPointF FBoxRightPress;
    GPointF FBoxCursor;
    TCaProject* FProject = nullptr;
    const TCaMatchedEntityList* FMatchedEntities = nullptr;
};
