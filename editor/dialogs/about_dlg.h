#pragma once

#include <QDialog>

// Help > About: the program's name and version, with who made it and where
// to turn for help, and the template set in use.
class CAboutDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent = nullptr, const QString& template_path = QString());
};
