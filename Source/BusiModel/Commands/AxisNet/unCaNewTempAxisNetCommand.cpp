/*
 * Places an orthogonal net whose axis spacings are read from an XML file. Paint and DoExecute both
 * call EnsureExample first, so the file is read on first use and the two spacing lists then serve
 * preview and net alike. The press and release handling is inherited, but DoExecute is replaced
 * because it has to fill in axes and to set the reference point itself.
 */
#include "BusiModel/Commands/AxisNet/unCaNewTempAxisNetCommand.h"

#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <numeric>

KVLD_DEFINE_CLASS(TCaNewTempAxisNetCommand, TCaNewAxisNetCommand, &kvld::NewCommandObject<TCaNewTempAxisNetCommand>,
                  {})

namespace {

constexpr kvld::TColor32 kPreviewColour = 0xFF640000;

// The spacings of the children of every child of Root named Name; false at
// the first that is no number.
bool ReadSpacings(const kvld::TXmlNode& Root, std::string_view Name, std::vector<double>& Spacings)
{
    for (const kvld::TXmlNode& list : Root.Children()) {
        if (list.Name() != Name)
            continue;
        for (const kvld::TXmlNode& entry : list.Children()) {
            std::string text;
            double value = 0;
            // Spacings read before a faulty entry stay in the vector, so a false result can still
            // come with a partly filled list.
            if (!entry.GetAttribute("AxisInterVal", text) || !kvld::TryStrToFloat(text, value))
                return false;
            Spacings.push_back(value);
        }
    }
    return true;
}

} // namespace

std::filesystem::path TCaNewTempAxisNetCommand::ExampleFileName()
{
    return kvld::ProgramDataFolder() / "系统数据" / "示例轴网.xml";
}

void TCaNewTempAxisNetCommand::LoadExample()
{
    FXSpacings.clear();
    FYSpacings.clear();
    const std::filesystem::path file = ExampleFileName();
    // The overload with an error code reports a file system failure as false instead of throwing.
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return;
    kvld::TXmlDocument document;
    if (!document.LoadFromFile(file))
        return;
    const kvld::TXmlNode root = document.Root();
    // The second list is read only when the first had no faulty entry; otherwise the Y spacings
    // stay empty.
    if (ReadSpacings(root, "LeftAxisList", FXSpacings))
        ReadSpacings(root, "DownAxisList", FYSpacings);
}

void TCaNewTempAxisNetCommand::EnsureExample()
{
    // One empty list is enough to load again, and LoadExample empties both first, so spacings are
    // never appended twice. Once both are filled, the file is not read again by this route.
    if (FXSpacings.empty() || FYSpacings.empty())
        LoadExample();
}

void TCaNewTempAxisNetCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint)
{
    EnsureExample();
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    if (!sheet || !FProxy)
        return;
    const double z = FProxy->GetScale();
    const double hs = sheet->GetHorzScale();
    const double vs = sheet->GetVertScale();
    // Both scales are divisors below, so a sheet with a zero scale gets no preview.
    if (hs == 0 || vs == 0)
        return;
    const double width = std::accumulate(FXSpacings.begin(), FXSpacings.end(), 0.0);
    const double height = std::accumulate(FYSpacings.begin(), FYSpacings.end(), 0.0);
    TCaBufferDraw draw;
    const double mx = X;
    const double my = Y;
    double cx = 0;
    for (double spacing : FXSpacings) {
        cx += spacing;
        const kvld::TGPointF line[] = {{mx + z * cx / hs, my - z * height / vs}, {mx + z * cx / hs, my}};
        draw.DrawPolygonOutline(Buffer, line, 2, kPreviewColour);
    }
    double cy = 0;
    for (double spacing : FYSpacings) {
        cy += spacing;
        // Screen Y grows downward, so the distance is subtracted to make the rows rise from the
        // cursor.
        const kvld::TGPointF line[] = {{mx + z * width / hs, my - z * cy / vs}, {mx, my - z * cy / vs}};
        draw.DrawPolygonOutline(Buffer, line, 2, kPreviewColour);
    }
}

std::unique_ptr<TCaBaseAxisNet> TCaNewTempAxisNetCommand::NewNet() const
{
    return kvld::MakeObject<TCaOrthoAxisNet>();
}

bool TCaNewTempAxisNetCommand::DoExecute()
{
    if (FMediator) {
        // The file is read before the undo step opens, and an execution without any earlier
        // painting still gets its spacings.
        EnsureExample();
        BeginStep();
        TCaAxisNetListLink* link = FMediator->GetAxisNetListLink();
        if (TCaAxisNetList* list = FMediator->GetAxisNetList()) {
            if (list->GetCount() == 0) {
                link->SetRefPoint(FPressedPoint->GetX(), FPressedPoint->GetY());
                // FixOrigin is the inherited one and sets the base point from the release point,
                // while the reference point above comes from the press.
                FixOrigin(*list, *link);
            }
            std::unique_ptr<TCaBaseAxisNet> net = NewNet();
            // Placing the example repeatedly asks the list for a fresh name each time, instead of
            // using the name from SetNetInfo.
            net->SetName(list->UniqueName("示例轴网"));
            net->SetRotateAngle(0);
            net->SetOwner(list);
            net->BeginUpdate();
            net->SetInsertPointFromAxisPoint(*FPressedPoint);
            // The X spacings become axes of the down list and the Y spacings those of the left
            // list, each passed as text. They are added between BeginUpdate and EndUpdate, before
            // the net joins the list.
            for (double spacing : FXSpacings)
                net->GetDownAxisList().AddAxis("TCaBeeLineAxis", kvld::FloatToStr(spacing), "", -1);
            for (double spacing : FYSpacings)
                net->GetLeftAxisList().AddAxis("TCaBeeLineAxis", kvld::FloatToStr(spacing), "", -1);
            net->SetSelected(true);
            TCaBaseAxisNet* added = net.get();
            if (list->Add(net.get()) >= 0) {
                // From here the list holds the net, so the rest goes through the plain pointer.
                net.release();
                list->SetCurrentAxisNet(added);
                added->EndUpdate();
            }
        }
        // Stands outside the list block, so the flag is set even when there was no list to add to.
        if (link)
            link->SetHasAxisNet(true);
        CommitStep();
    }
    FinishAndClearSnap();
    return true;
}
