#pragma once
// The picker "其他构件参数" of the component store: the system component the
// edited one belongs to and its members, and a reference relative to the
// edited component.
#include "Forms/Settings/fmOtherPartSelect.h"

class TfrmCompStoreOtherPartSelect : public TfrmPartParamPicker {
    Q_OBJECT

public:
    explicit TfrmCompStoreOtherPartSelect(QWidget* Parent = nullptr);
    // A system component is kept and its top component listed with the
    // members of its expanded components; always true.
    bool SetComponent(TCaBaseComponent* Component);
    // The reference relative to the edited component, in brackets.
    std::string GetReference() const override;

protected:
    std::string MakeReference(TCaBaseComponent& Component, std::string_view Code) const override;

private:
    TCaBaseComponent* FComponent = nullptr;
};
