#pragma once
// The steps by which drawings enter a project: a sheet made for a drawing file
// of the project's drawing folder, and a blank white page made at a size and
// resolution. Stateless: class operations only.
#include <filesystem>
#include <string_view>

class TCaBluePrint;
class TCaProject;

class TCaBluePrintMediator {
public:
    TCaBluePrintMediator() = delete;

    // A sheet of the project for File (a file of the drawing folder), named
    // Name, its type taken from the name and its scale given; the file is
    // registered in the drawing-file list (an entry of equal contents is
    // reused) and the sheet names it by the plain name that entry gives.
    static TCaBluePrint* CreateBluePrint(TCaProject& Project, const std::filesystem::path& File, std::string_view Name,
                                         std::string_view ScaleText, double ScaleValue);
    // A white JPEG page of Width x Height (centimetres at DPI when
    // InCentimetres, else pixels) in the project's drawing folder, File its
    // path. True on failure, each told by its message; a file of equal
    // contents already in the list is taken instead of a copy.
    static bool CreateBlankImage(TCaProject* Project, int DPI, std::string_view Name, float Width, float Height,
                                 std::filesystem::path& File, bool InCentimetres);
    // The sheet shows File from now on, whose drawing took the place of one
    // that is gone: a copy of File in the project's drawing folder (an equal
    // stored copy is reused, a different file of the same name is not
    // overwritten), registered in the drawing-file list; the sheet's kind
    // follows the file and it opens fitted. False, with the sheet untouched,
    // when File cannot be copied.
    static bool RelinkBluePrint(TCaProject& Project, TCaBluePrint& Sheet, const std::filesystem::path& File);
    // The project's drawing folder, made when missing.
    static void GetBluePrintFolder(const TCaProject& Project, std::filesystem::path& Folder);
    // Reads the sheet's drawing file once: a CAD drawing gives a sheet with
    // neither scale set its own scale factor as the horizontal scale. True
    // when the file loaded; false for none or a file that does not load.
    static bool ImportCADScale(TCaBluePrint* Drawing);
    // The progress message of adding drawings, the other windows disabled
    // while it shows.
    static void BeginProgress();
    static void EndProgress();
};
