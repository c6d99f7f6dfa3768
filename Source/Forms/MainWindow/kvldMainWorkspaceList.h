#pragma once
// The workspace list "工作区域列表", which the main window makes with the
// drawing board: the workspace recognition shows it once frames were found.
class QWidget;
class TfrmImage;
class TfrmWorkSpaceList;

namespace kvld {

// Makes the window, owned by Owner, and gives the board its hook: the list is
// bound to the running recognition and shown; a row's locate centres the
// board on that workspace.
TfrmWorkSpaceList* CreateWorkspaceListForm(QWidget& Owner, TfrmImage& Image);
// The project closed: the window lets go of its workspaces and hides.
void CloseWorkspaceListForm(QWidget& Owner);

} // namespace kvld
