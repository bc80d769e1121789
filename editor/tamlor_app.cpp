#include "editor/tamlor_app.h"

#include <QIcon>

#include "editor/language.h"
#include "editor/main_frame.h"
#include "editor/string_table.h"

CTamlorApp::CTamlorApp(int& argc, char** argv) : QApplication(argc, argv) {
    // The settings area's name; the editor stores nothing there.
    setOrganizationName("Local AppWizard-Generated Applications");
    setApplicationName("tamlor");
    install_language(editor_language(qEnvironmentVariable("TAMLOR_LANG"), QLocale::system()));
    setApplicationDisplayName(load_string(IDS_APP_TITLE));
    setWindowIcon(QIcon(":/icons/app.png"));
}

CTamlorApp::~CTamlorApp() = default;

CTamlorApp* CTamlorApp::instance() {
    return qobject_cast<CTamlorApp*>(QCoreApplication::instance());
}

CMainFrame& CTamlorApp::init_instance(const QString& batch_file) {
    frame_ = std::make_unique<CMainFrame>(batch_file);
    if (batch_file.isEmpty()) {
        frame_->showNormal();  // whatever show mode the starter asked for
        frame_->repaint();
    }
    return *frame_;
}
