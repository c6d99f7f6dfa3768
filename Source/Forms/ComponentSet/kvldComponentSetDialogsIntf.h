#pragma once
// The dialogs the project component panel opens whose forms live elsewhere:
// the panel's widget installs them, the panel decides when to open them and
// what to do with their answers. Dialogs not built yet answer NotLoaded.
#include "Forms/DrawingBoard/kvldBoardDialogsIntf.h"

#include <cstdint>
#include <string>

class TCaBaseShape;
class TCaImageMediator;
class TCaComponent;
class TCaComponentSet;
class TCaProject;

namespace unCaCompSetPageView {
class TCaBasePageViewItem;
}

namespace kvld {

class IComponentSetDialogs {
public:
    virtual ~IComponentSetDialogs() = default;
    // The colour dialog over Colour (BGR); true for OK with Colour the choice.
    virtual bool ChooseColour(std::uint32_t& Colour) = 0;
    // "构件属性" of a placed component, loaded with its first row.
    virtual TLoadedDialogAnswer ShowComponentProperties(TCaComponent& Component) = 0;
    // "便签构件属性" of a note component.
    virtual TLoadedDialogAnswer ShowNoteComponentProperties(TCaComponent& Component, TCaProject& Project,
                                                            TCaBaseShape* CurrentShape) = 0;
    // The class property dialog of a definition.
    virtual TLoadedDialogAnswer ShowClassProperties(TCaComponentSet& Definition) = 0;
    // The quick-add form: whether one is set; set up and shown (not modally).
    virtual bool HasQuickAdd() const = 0;
    virtual void ShowQuickAdd(TCaProject& Project, TObject* SelectedRow, const std::string& FloorText) = 0;
    // "批量删除构件类" with Preselected: true when it closed with OK.
    virtual bool ShowBulkDelete(TCaProject& Project, TCaComponentSet* Preselected) = 0;
    // "复制构件类到其他图纸" ticked from the selected row (nullptr: none).
    virtual void ShowCopyToOtherBluePrints(TCaProject& Project,
                                           const unCaCompSetPageView::TCaBasePageViewItem* Row) = 0;
    // "跨楼层复制工程构件" set up with the board's mediator and the selected row
    // (nullptr: none), shown when its set-up allows.
    virtual void ShowCopyBetweenFloors(TCaImageMediator& Mediator,
                                       const unCaCompSetPageView::TCaBasePageViewItem* Row) = 0;
};

} // namespace kvld
