// The drawing board's find window "CAD文字查找": made with the board, opened
// by the board's action and Ctrl+F on a CAD sheet, shown again after the user
// drew its region, told to search anew after every visibility change, closed
// when the board resets its view.
#include "Forms/MainWindow/kvldMainLookupText.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "Forms/BoardDialogs/fmLookupText.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/kvldImageBoardInputModes.h"

#include <QObject>
#include <QWidget>
#include <QPointer>

#include <algorithm>

namespace {

// The board as the find window sees it; the board may go first when the main
// window frees its forms.
class TLookupBoard : public QObject, public kvld::ILookupOper {
public:
    TLookupBoard(TfrmImage& Image, QObject* Owner) : QObject(Owner), FImage(&Image) {}

    void FindTexts(std::string_view Text, std::vector<kvld::TLookupHit>& Hits, bool WholeDrawing) override
    {
        if (!FImage)
            return;
        kvld::TImageBoard& board = FImage->Board();
        std::vector<std::size_t> found;
        board.FindCadText(Text, found, WholeDrawing);
        const TCaCadGraphic* graphic = board.ShownCadGraphic();
        if (!graphic)
            return;
        for (const std::size_t entity : found)
            Hits.push_back({entity, graphic->GetDocument().Entities[entity].Text, graphic->GetGeneration()});
    }
    bool LocateEntity(const kvld::TLookupHit& Hit) override
    {
        const TCaCadGraphic* graphic = FImage ? FImage->Board().ShownCadGraphic() : nullptr;
        if (!graphic || graphic->GetGeneration() != Hit.Generation)
            return false;
        kvld::cad::TCadBox box;
        FImage->Board().ZoomToEntity(Hit.Entity, box);
        return true;
    }
    void ClearRegion() override
    {
        if (FImage)
            FImage->Board().EndCadPick();
    }
    void BeginRegion() override
    {
        if (FImage)
            FImage->Board().StartCadPick();
    }
    void RefreshBoard() override
    {
        if (FImage)
            FImage->Board().RefreshView();
    }

private:
    QPointer<TfrmImage> FImage;
};

} // namespace

namespace kvld {

TfrmLookupText* CreateLookupTextForm(QWidget& Owner, TfrmImage& Image)
{
    if (auto* made = Owner.findChild<TfrmLookupText*>())
        return made;
    auto* form = new TfrmLookupText(&Owner);
    form->hide();
    auto* lookup = new TLookupBoard(Image, form);
    kvld::TImageBoard& board = Image.Board();
    QPointer<TfrmLookupText> window(form);
    QPointer<TfrmImage> shown(&Image);
    board.CadFloorHooks.ShowLookupText = [window, shown, lookup](const std::vector<kvld::TImagePoint>&,
                                                                  const std::string& SearchText) {
        if (!window || !shown)
            return;
        kvld::TImageBoard& board = shown->Board();
        // The region the user finished brings the window back as it was.
        if (window->Logic().IsDrawingRegion() &&
            board.GetMediator().GetInteractionMode() == kvld::input::kPolygonPicked) {
            window->Logic().RegionDrawn();
            window->show();
            window->raise();
            return;
        }
        board.EndCadPick();
        window->ResetSearch();
        const QPoint bottomLeft = shown->mapToGlobal(QPoint(0, shown->height()));
        window->move(bottomLeft.x(), std::max(0, bottomLeft.y() - window->height()));
        window->BindBoard(lookup, SearchText);
        window->show();
        window->raise();
    };
    board.CadFloorHooks.LookupTextVisible = [window] { return window && window->isVisible(); };
    board.CadFloorHooks.RefreshLookupText = [window] {
        if (window)
            window->SetSearchNeeded();
    };
    board.CadFloorHooks.CloseLookupText = [window] {
        if (window)
            window->close();
    };
    return form;
}

void CloseLookupTextForm(QWidget& Owner)
{
    if (auto* form = Owner.findChild<TfrmLookupText*>())
        form->close();
}

} // namespace kvld
