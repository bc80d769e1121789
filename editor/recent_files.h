#pragma once

#include <QString>
#include <QStringList>

// File > Recent sequences as kept in the user's settings between sessions:
// the sequence files last opened or saved, newest first.
QStringList load_recent_files();
void store_recent_files(const QStringList& files);
// Puts path first in the stored list (see add_recent_file); returns the list.
QStringList remember_recent_file(const QString& path);
// Takes path out of the stored list; returns the list.
QStringList forget_recent_file(const QString& path);
