// The JSON state files of the platform layer, read and written one way.
//
// API: readJsonState / updateJsonState, on top of base/statedir.h: one size
// cap (kMaxStateFile), only regular files, atomic writes under the folder's
// lock. A missing, oversized, special or unparsable file reads as a null
// document, and an update starts from an empty one.
#pragma once

#include <QJsonDocument>
#include <QString>

#include <functional>

namespace qv::platform {

// The document in the state file `name`; null when there is none to read.
QJsonDocument readJsonState(const char* name);
// Reads the document (null when missing or damaged), lets `edit` change it
// and, when `edit` returns true, writes it back; all under one hold of the
// lock. False when the folder or the write failed, with the file's path in
// `error`; true when `edit` declined to change anything.
bool updateJsonState(const char* name, const std::function<bool(QJsonDocument&)>& edit,
                     QString* error = nullptr);

}  // namespace qv::platform
