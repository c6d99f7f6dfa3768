// The position text of a plan shape among the axis nets of its sheet.
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Shapes/unCaDigitizerShapeGraphic.h"
#include "BusiModel/Shapes/unCaShapePositionIntf.h"

std::string TCaDigitizerShapeGraphic::GetLocationText()
{
    ICaBluePrint* sheet = GetBluePrint();
    TObject* link = sheet ? sheet->GetAxisNetListLink() : nullptr;
    ICaComponentDrawing* component = GetComponentColorSource();
    ICaShapePositionTexts* service = kvld::ShapePositionService().Texts;
    std::string text;
    // Axis net link, component and service are needed together; if one is absent, the text stays
    // empty. The service writes its result into the last argument and learns the component's
    // subclass, category and digitizer type from the call.
    if (link && component && service)
        service->BuildPositionText(this, link, component->GetCompSubClass(), component->GetCompCategory(),
                                   component->GetDrawingDigitizerType(), text);
    return text;
}
