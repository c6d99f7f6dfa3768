/*
 * Narrows the inherited listing to owner items that descend from TCaNodeSettingParam.
 */
#include "Forms/Settings/unCaNodeSettingView.h"

#include "BusiModel/Steel/unCaNodeSettingList.h"

KVLD_DEFINE_CLASS(TCaNodeSettingView, TCaSettingsDataView, kvld::NewOnHeap<TCaNodeSettingView>, {})

const kvld::TClassInfo& TCaNodeSettingView::RowClass() const { return TCaNodeSettingParam::StaticClassInfo(); }
