#pragma once
// A sheet over a picture mapped to new floors of the project (named after
// their numbers followed by "层"), made the project's current sheet.
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/SheetFiles.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace kvld::test {

inline TCaBluePrint* AddMappedSheet(TCaProject& Project, const std::filesystem::path& Folder, const char* Range,
                                    std::initializer_list<const char*> Numbers, std::vector<TCaFloor*>& Floors)
{
    for (const char* number : Numbers) {
        TCaFloor* floor = Project.GetCompTypeList().GetFloorList().AddNewFloor();
        floor->SetFloorNo(number);
        floor->SetName(std::string(number) + "层");
        Floors.push_back(floor);
    }
    TCaBluePrint* sheet = AddFloorSheet(Project, Range);
    for (TCaFloor* floor : Floors)
        sheet->GetMapToFloor()->AddFloor(*floor);
    sheet->SetImageFileName(WritePicture(Folder, "plan.png", 400, 300).string());
    Project.GetBluePrintList()->SetCurrentBluePrintID(sheet->GetID());
    return sheet;
}

} // namespace kvld::test
