// The CAD text search of the drawing board: the lookup window and the
// component-parameter panel find the drawing's texts by a part of them, in the
// whole drawing or inside a polygon the user clicked on the view.
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Forms/DrawingBoard/kvldImageBoardInputModes.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <vector>

namespace kvld {

namespace {

// On an edge counts as inside.
bool InsidePolygon(const std::vector<GPointF>& Polygon, const cad::TCadPoint& Point)
{
    return PointInPolygon(Polygon.data(), static_cast<int>(Polygon.size()), GPointF{Point.X, Point.Y}) != 2;
}

} // namespace

TCaCadGraphic* TImageBoard::ShownCadGraphic() const
{
    TCaBluePrint* sheet = CurrentSheet();
    auto* cad = dynamic_cast<TCaCadImage*>(FProxy->GetImage());
    if (!sheet || !cad || !cad->GetCadGraphic().IsLoaded() ||
        !sheet->IsCadFile())
        return nullptr;
    return &cad->GetCadGraphic();
}

void TImageBoard::FindCadText(std::string_view Text, std::vector<std::size_t>& List, bool WholeDrawing)
{
    CadSearchText = Text;
    const TCaCadGraphic* graphic = ShownCadGraphic();
    // An empty text is found nowhere.
    if (!graphic || Text.empty())
        return;
    const std::string wanted = LowerCase(Text);
    std::vector<GPointF> polygon;
    if (!WholeDrawing && CadOper().PickPolygon.size() > 2)
        for (const TImagePoint& point : CadOper().PickPolygon)
            polygon.push_back({point.X, point.Y});
    const std::vector<cad::TCadEntity>& entities = graphic->GetDocument().Entities;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        const cad::TCadEntity& entity = entities[i];
        // A multi-line text arrives as one text of its parts joined.
        if (entity.Kind != cad::TCadEntityKind::Text || !graphic->IsEntityVisible(i))
            continue;
        if (!polygon.empty()) {
            const cad::TCadBox& box = entity.Extents;
            if (box.IsEmpty() || !InsidePolygon(polygon, graphic->CadToImage(box.Left, box.Top)) ||
                !InsidePolygon(polygon, graphic->CadToImage(box.Right, box.Bottom)))
                continue;
        }
        if (LowerCase(entity.Text).find(wanted) != std::string::npos)
            List.push_back(i);
    }
}

void TImageBoard::StartCadPick() { FMediator->SetInteractionMode(input::kPickPolygon); }

void TImageBoard::EndCadPick()
{
    FMediator->SetInteractionMode(0);
    TCaImageCADOper::ReleaseBlocks(FCadOper->PickPolygon);
}

} // namespace kvld
