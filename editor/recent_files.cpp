/*
 * Keeps File > Recent sequences in QSettings under one key. remember_recent_file and
 * forget_recent_file read the stored list, convert it to byte strings with the file-name encoding,
 * let the list logic add or remove the path, then store the result and return it for the menu.
 * Each call reads the settings afresh, so the stored list is the only state they share.
 */
#include "editor/recent_files.h"

#include <QFile>
#include <QSettings>
#include <string>
#include <vector>

#include "editor/logic/recent_list.h"

namespace {

const char kRecentKey[] = "recent_sequences";

// The list logic works on std::string, so paths pass through the file-name encoding on the way in,
// and decodeName turns them back on the way out.
std::vector<std::string> to_list(const QStringList& files) {
    std::vector<std::string> list;
    for (const QString& f : files) list.push_back(QFile::encodeName(f).toStdString());
    return list;
}

QStringList from_list(const std::vector<std::string>& list) {
    QStringList files;
    for (const std::string& f : list) files.append(QFile::decodeName(f.c_str()));
    return files;
}

}  // namespace

QStringList load_recent_files() {
    // A list edited by hand is trimmed to the menu's length.
    QStringList files = QSettings().value(kRecentKey).toStringList();
    // Empty entries are dropped before trimming, so they do not use up places in the menu.
    files.removeAll(QString());
    // This keeps at most kMaxRecentFiles entries and leaves shorter lists as they are.
    return files.mid(0, static_cast<qsizetype>(kMaxRecentFiles));
}

void store_recent_files(const QStringList& files) {
    QSettings().setValue(kRecentKey, files);
}

QStringList remember_recent_file(const QString& path) {
    std::vector<std::string> list = to_list(load_recent_files());
    add_recent_file(list, QFile::encodeName(path).toStdString());
    const QStringList files = from_list(list);
    store_recent_files(files);
    return files;
}

QStringList forget_recent_file(const QString& path) {
    std::vector<std::string> list = to_list(load_recent_files());
    remove_recent_file(list, QFile::encodeName(path).toStdString());
    const QStringList files = from_list(list);
    store_recent_files(files);
    return files;
}
