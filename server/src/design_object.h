// The design object: one opened model file.
#ifndef TESSRA_SERVER_DESIGN_OBJECT_H
#define TESSRA_SERVER_DESIGN_OBJECT_H

#include <atomic>
#include <string>

#include "tessra/automation.h"

namespace tessra::server {

// Opens `path` (UTF-8) with the reader; strict refuses files with instances
// that cannot be read. On success *out is a new design object; on failure
// `error` describes the cause and `scode` classifies it (E_ABORT when
// `cancel` was set during the open).
bool open_design(const std::string& path, bool strict, const std::atomic<bool>* cancel,
                 IDispatch** out, std::string* error, SCODE* scode);

}  // namespace tessra::server

#endif  // TESSRA_SERVER_DESIGN_OBJECT_H
