#pragma once
// The modal form "自适应布置柱": which kinds of wall nodes get pillars. The
// opening ends are offered but disabled; they filter nothing.
#include "BusiModel/Commands/PillarConversion/unCaCovertPillarDisposeByAutoAdapterCommand.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;

class TfmAutoAdap : public QDialog {
    Q_OBJECT

public:
    explicit TfmAutoAdap(QWidget* Parent = nullptr);

    void Show(const kvld::TAutoAdapKinds& Kinds);
    void Read(kvld::TAutoAdapKinds& Kinds) const;

    QGroupBox* grpRange;
    QCheckBox* chkWallCross;
    QCheckBox* chkWallEnd;
    QCheckBox* chkOpeningEnd;
    QCheckBox* chkAxisCross;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

namespace kvld {
// Makes the form the adaptive placement's question.
void InstallAutoAdapDialog();
} // namespace kvld
