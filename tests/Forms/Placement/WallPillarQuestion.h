#pragma once
// The answer the tests give the pillar conversion's question "询问": end
// pillars, then the concrete wall (which keeps the kind), then "确定" or a
// plain close.
#include "Forms/Placement/fmWallPillarDistConfirmForm.h"

#include <QPushButton>
#include <QRadioButton>

namespace kvld::test {

inline void AnswerEndPillarsThenConcrete(TfrmWallPillarDistConfirmForm& Form, bool Confirm)
{
    Form.rbDZ->click();
    Form.rbConcrete->click();
    if (Confirm)
        Form.btnYes->click();
    else
        Form.reject();
}

} // namespace kvld::test
