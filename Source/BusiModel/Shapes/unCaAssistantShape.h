#pragma once
// Auxiliary figures drawn on a sheet as aids (rulers, scale lines, construction
// lines): drawing shapes with a graphic of any registered kind, which offer
// their end points to the snap. A sheet keeps them in its assistant shape list.
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"

class TCaAssistantShape : public TCaDrawingShape {
    KVLD_CLASS(TCaAssistantShape, TCaDrawingShape)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaAssistantShape() = default;

    TObject* GetNextRelative(TObject*) override { return nullptr; }
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;
    // With end-point snapping on: the nearest vertex within Tolerance (the later
    // of equal ones), of kind "TCaSnapDrawingRect_Assistant".
    bool SnapPoint(double& Tolerance, double& X, double& Y, std::string& SnapName, double CursorX, double CursorY,
                   const kvld::TShapeSnapSettings& Settings) override;

    std::string GetElementName() override { return "Shape"; }
    // <Shape ID ShapeType Name><ShapeData .../><ShapeGraphic .../></Shape>
    int SaveToStream(kvld::TStream* Stream) override;
    // ID and Name required.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
};

// The sheet's assistant shapes, owned in order. Temporary scale lines are not
// saved.
class TCaAssistantShapeList : public TCaShapeList {
    KVLD_CLASS(TCaAssistantShapeList, TCaShapeList)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaAssistantShapeList() = default;
    ~TCaAssistantShapeList() override;

    TCaAssistantShape* GetShape(int Index) const;
    std::string GetElementName() override;
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
};

namespace kvld {
// Reads the shape data or the graphic (of its GraphicType, required) of a
// drawing shape's element.
void ReadDrawingShapeChild(TCaDrawingShape& Shape, std::string_view Name, const TCaSAXAttributes& Attributes,
                           TObject*& Child);
} // namespace kvld
