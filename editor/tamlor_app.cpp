#include "editor/tamlor_app.h"

#include <QFile>
#include <QIcon>
#include <filesystem>

#include "editor/child_view.h"
#include "editor/language.h"
#include "editor/logic/startup_files.h"
#include "editor/main_frame.h"
#include "editor/string_table.h"

CTamlorApp::CTamlorApp(int& argc, char** argv) : QApplication(argc, argv) {
    // The settings area's name; the editor keeps its recent sequences there.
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

CMainFrame& CTamlorApp::init_instance(const QString& batch_file, const QString& sequence_file) {
    // A batch reads its templates where it runs, as it always has.
    QString data_folder;
    if (batch_file.isEmpty()) {
        const STARTUP_FILES files =
            choose_startup_files(std::filesystem::current_path(),
                                 QFile::encodeName(sequence_file).toStdString(), TAMLOR_DATA_DIR);
        data_folder = QFile::decodeName(files.folder.c_str());
    }
    frame_ = std::make_unique<CMainFrame>(batch_file, nullptr, data_folder);
    if (batch_file.isEmpty()) {
        frame_->showNormal();  // whatever show mode the starter asked for
        frame_->repaint();
        if (!sequence_file.isEmpty()) frame_->view()->open_sequence(sequence_file);
    }
    return *frame_;
}
