#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Project/unCaProject.h"

namespace {
constexpr int kGeometryChanged = 6;
} // namespace

void TCaProject::NotifyCurrentBluePrintChanged(bool Force)
{
    if (!Force)
        return;
    if (TCaBluePrint* sheet = GetCurBluePrint())
        ForwardChangeNotify(sheet, sheet, cdUpward, sheet, kGeometryChanged);
}
