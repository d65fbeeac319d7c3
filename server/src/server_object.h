// The component's root object ("Tessra.R300"): opens models and offers the
// identifier and time services.
#ifndef TESSRA_SERVER_SERVER_OBJECT_H
#define TESSRA_SERVER_SERVER_OBJECT_H

#include "tessra/automation.h"

namespace tessra::server {

// Creates a server object and answers the interface `riid` of it.
HRESULT create_server_object(REFIID riid, void** ppv);

}  // namespace tessra::server

#endif  // TESSRA_SERVER_SERVER_OBJECT_H
