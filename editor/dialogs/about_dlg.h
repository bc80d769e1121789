#pragma once

#include <QDialog>

// Help > About: the program's name and version, with who made it and where
// to turn for help.
class CAboutDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
