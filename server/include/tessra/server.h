// The model server component: an Automation object model over the IFC reader.
#ifndef TESSRA_SERVER_H
#define TESSRA_SERVER_H

#include "tessra/automation.h"

// Registers the component in this process's class registry under the ProgID
// "Tessra.R300" (what an installer's registry entry does for a COM server).
// Safe to call more than once.
HRESULT TessraServerRegister();

// The component's class id.
extern const CLSID CLSID_TessraR300;

#endif  // TESSRA_SERVER_H
