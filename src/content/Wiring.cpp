#include "content/Wiring.h"

// Wiring not written yet; each owner removes its empty definition here when it adds its own.
// (WireCardTemplates lives in content/CardTemplates.cpp.)
namespace content {


}  // namespace content
