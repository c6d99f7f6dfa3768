#pragma once
// The print preview "打印预览" of a project's reports. The report pages come
// with the report views; until then it shows the project it was given.
#include <QDialog>

class QLabel;
class TCaProject;

class TfrmReportPreview : public QDialog {
    Q_OBJECT

public:
    explicit TfrmReportPreview(QWidget* Parent = nullptr);

    void SetProject(TCaProject* Project);
    TCaProject* GetProject() const { return FProject; }

private:
    TCaProject* FProject = nullptr;
    QLabel* FTitle;
};
