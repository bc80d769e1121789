#pragma once

#include <QApplication>
#include <memory>

class CMainFrame;

// The application object: starts the editor with its main window.
class CTamlorApp : public QApplication {
    Q_OBJECT

  public:
    CTamlorApp(int& argc, char** argv);
    ~CTamlorApp() override;

    static CTamlorApp* instance();

    // Builds the main window.  Without a batch file it is shown, opening
    // sequence_file when one is named; with one the batch runs while the
    // window is built, and the window stays hidden.
    CMainFrame& init_instance(const QString& batch_file, const QString& sequence_file = QString());
    CMainFrame* main_frame() const { return frame_.get(); }

  private:
    std::unique_ptr<CMainFrame> frame_;
};
